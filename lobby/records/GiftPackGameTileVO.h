#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// One card of a gift pack: the game that its Play button launches.
class GiftPackGameTileVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    int32_t GameId = 0;
    // The card can still be played: its "status" is exactly "available".
    bool Available = false;
    std::string TileImagePath;

    // "[GiftPackGameTileVO] Name='…'".
    std::string ToString() const;

    // The "0x" RRGGBBAA text under the key as a colour; the default for an empty key or a missing
    // or empty text.
    Engine::Color GetColor(std::string_view key, const Engine::Color& defaultColor);
    // The number under the key when it is above 0, else 1 (also for an empty key).
    float GetScale(std::string_view key);

    void DeserializeProperties() override;

private:
    void StoreStatus(const std::string& status) { Available = status == "available"; }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &GiftPackGameTileVO::Name),
                          ReadOnly("gameId", &GiftPackGameTileVO::GameId),
                          ReadOnly("status", &GiftPackGameTileVO::StoreStatus),
                          ReadOnly("thumbnailImagePath", &GiftPackGameTileVO::TileImagePath));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
