#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// One lobby tile. An empty tile (made without arguments) has no texts, zeros, no flags, dates at
// 0001-01-01, a clear loader colour and no pop-out tile; a tile read from the server has empty
// texts where the answer had none (but no orientation), and always a pop-out tile.
class AppLobbyTileDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    using Text = std::optional<std::string>;

    AppLobbyTileDataVO() = default;
    // A copy of the tile with another action type, without its index; its own pop-out tile is empty.
    AppLobbyTileDataVO(const AppLobbyTileDataVO& vo, const Text& actionType);
    AppLobbyTileDataVO(int32_t id, const Text& type, const Text& actionType, const Text& imagePath);

    // Position among the main tiles shown; set by the lobby.
    int32_t Index = 0;
    Text Name;
    Text Type;
    Text ActionType;
    int32_t TileID = 0;
    // "portrait" or "landscape": the orientation of the tile's path.
    Text Orientation;
    Text Copy;
    Engine::Color LoaderBackgroundColor = Engine::Color::clear();
    Text DeepLinkLocation;
    Text LogoImagePath;
    Text IconPath;
    Text ImagePath1x1;
    Text ImagePath2x1;
    Text ImagePath2x2;
    int32_t PowerNumber = 0;
    int32_t UnlockProgressValue = 0;
    int32_t UnlockProgressMax = 0;
    int32_t JackpotAmount = 0;
    bool Completed = false;
    bool Played = false;
    bool Locked = false;
    Tarsil::System::DateTime UnlockDate = Tarsil::System::DateTime::MinValue;
    Tarsil::System::DateTime DateCreated = Tarsil::System::DateTime::MinValue;
    Tarsil::System::DateTime StartTime = Tarsil::System::DateTime::MinValue;
    Tarsil::System::DateTime EndTime = Tarsil::System::DateTime::MinValue;
    bool Unlocked = false;
    // The name used in tracking events: a copy of Name.
    Text TrackingName;
    // The tile shown enlarged when a pop-out tile is pressed; it starts the path directly.
    std::shared_ptr<AppLobbyTileDataVO> PopoutTileVO;

    // Tiles not completed first, then by Index: negative, 0 or positive.
    int32_t CompareTo(const AppLobbyTileDataVO& tile) const;
    // The texts that are none become empty, except Orientation.
    void CheckForNulls();
    // "[AppLobbyTileDataVO] Name='…', Start=…, End=…", for log lines.
    std::string ToString() const;

    // The colour, the four dates and the pop-out tile are read by hand, each after its place here.
    static constexpr auto Fields() {
        return FieldTable(
            Field("name", &AppLobbyTileDataVO::Name), Field("type", &AppLobbyTileDataVO::Type),
            Field("actionType", &AppLobbyTileDataVO::ActionType), Field("id", &AppLobbyTileDataVO::TileID),
            Field("orientation", &AppLobbyTileDataVO::Orientation), Field("copy", &AppLobbyTileDataVO::Copy));
    }
    static constexpr auto LaterFields() {
        return FieldTable(
            Field("deeplinkLocation", &AppLobbyTileDataVO::DeepLinkLocation),
            Field("logoImagePath", &AppLobbyTileDataVO::LogoImagePath),
            Field("iconPath", &AppLobbyTileDataVO::IconPath),
            Field("imagePath1x1", &AppLobbyTileDataVO::ImagePath1x1),
            Field("imagePath2x1", &AppLobbyTileDataVO::ImagePath2x1),
            Field("imagePath2x2", &AppLobbyTileDataVO::ImagePath2x2),
            Field("powerNumber", &AppLobbyTileDataVO::PowerNumber),
            Field("unlockTotal", &AppLobbyTileDataVO::UnlockProgressMax),
            Field("progressTotal", &AppLobbyTileDataVO::UnlockProgressValue),
            Field("jackpotAmount", &AppLobbyTileDataVO::JackpotAmount),
            Field("completed", &AppLobbyTileDataVO::Completed), Field("played", &AppLobbyTileDataVO::Played),
            Field("locked", &AppLobbyTileDataVO::Locked), Field("unlocked", &AppLobbyTileDataVO::Unlocked));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
