/*
 * Builds a lobby tile from JSON and orders tiles for display. Plain values come through two field
 * tables, while the colour and the dates go through helpers that name the key when a value is bad.
 * The pop-out tile is derived last, as a copy of the finished tile or as an empty one.
 */
#include "lobby/records/AppLobbyTileDataVO.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"
#include "framework/util/ColorUtil.h"
#include "lobby/records/AppLobbyTileConstants.h"

namespace Vexlo::Lotto::Data {

using AppLobby::AppLobbyTileConstants;
using Tarsil::Data::SerializationException;
using Tarsil::System::DateTime;

namespace {
// Gives the fallback for a missing or empty text; a text that is there but cannot be converted is
// an error, not a fallback.
Engine::Color ReadColor(Tarsil::Data::SerializationHelper& s, std::string_view key,
                        const Engine::Color& fallback) {
    const auto text = s.DeserializeElement<std::optional<std::string>>(key);
    if (!text || text->empty()) return fallback;
    try {
        return Tarsil::Util::ColorUtil::HexToColor32(*text);
    } catch (const std::exception& e) {
        // Rethrown with the key, because the conversion sees only the text and cannot tell which
        // field was wrong.
        throw SerializationException(fmt::format("Key \"{}\": {}", key, e.what()));
    }
}

DateTime ReadEpochMilliseconds(Tarsil::Data::SerializationHelper& s, std::string_view key) {
    const int64_t milliseconds = s.DeserializeElement<int64_t>(key);
    try {
        return DateTime::FromUnixTimeMilliseconds(milliseconds);
    } catch (const std::out_of_range& e) {
        throw SerializationException(fmt::format("Key \"{}\": {}", key, e.what()));
    }
}

void EmptyIfNone(AppLobbyTileDataVO::Text& text) {
    if (!text) text = std::string();
}
}  // namespace

// Index is not copied and stays 0. The new tile gets an empty pop-out tile, whose own PopoutTileVO
// is null, so the chain ends there instead of copying itself on and on.
AppLobbyTileDataVO::AppLobbyTileDataVO(const AppLobbyTileDataVO& vo, const Text& actionType)
    : Name(vo.Name),
      Type(vo.Type),
      ActionType(actionType),
      TileID(vo.TileID),
      Orientation(vo.Orientation),
      Copy(vo.Copy),
      LoaderBackgroundColor(vo.LoaderBackgroundColor),
      DeepLinkLocation(vo.DeepLinkLocation),
      LogoImagePath(vo.LogoImagePath),
      IconPath(vo.IconPath),
      ImagePath1x1(vo.ImagePath1x1),
      ImagePath2x1(vo.ImagePath2x1),
      ImagePath2x2(vo.ImagePath2x2),
      PowerNumber(vo.PowerNumber),
      UnlockProgressValue(vo.UnlockProgressValue),
      UnlockProgressMax(vo.UnlockProgressMax),
      JackpotAmount(vo.JackpotAmount),
      Completed(vo.Completed),
      Played(vo.Played),
      Locked(vo.Locked),
      UnlockDate(vo.UnlockDate),
      DateCreated(vo.DateCreated),
      StartTime(vo.StartTime),
      EndTime(vo.EndTime),
      Unlocked(vo.Unlocked),
      TrackingName(vo.TrackingName),
      PopoutTileVO(Make<AppLobbyTileDataVO>()) {}

// The image goes only into the 2x2 path, and PopoutTileVO stays null because nothing is read here.
AppLobbyTileDataVO::AppLobbyTileDataVO(int32_t id, const Text& type, const Text& actionType,
                                       const Text& imagePath)
    : Type(type), ActionType(actionType), TileID(id), ImagePath2x2(imagePath) {}

int32_t AppLobbyTileDataVO::CompareTo(const AppLobbyTileDataVO& tile) const {
    // Completion outweighs position: a completed tile with Index 0 against an open one with Index
    // 5 gives 1, so it sorts after it.
    if (Completed != tile.Completed) return Completed ? 1 : -1;
    // Compared rather than subtracted, so that extreme indexes cannot overflow.
    return Index < tile.Index ? -1 : (Index > tile.Index ? 1 : 0);
}

void AppLobbyTileDataVO::CheckForNulls() {
    for (Text* text : {&Name, &Type, &ActionType, &DeepLinkLocation, &LogoImagePath, &IconPath, &Copy,
                       &ImagePath1x1, &ImagePath2x1, &ImagePath2x2, &TrackingName})
        EmptyIfNone(*text);
}

std::string AppLobbyTileDataVO::ToString() const {
    return fmt::format("[AppLobbyTileDataVO] Name='{}', Start={}, End={}", Name.value_or(""),
                       StartTime.ToString(), EndTime.ToString());
}

void AppLobbyTileDataVO::DeserializeProperties() {
    auto& s = *Serialization();
    Tarsil::Data::ReadFields(*this, Fields());
    // A tile that was read falls back to white here, whereas one made without arguments keeps the
    // clear colour.
    LoaderBackgroundColor = ReadColor(s, "loaderBackgroundColor", Engine::Color::white());
    Tarsil::Data::ReadFields(*this, LaterFields());
    UnlockDate = ReadEpochMilliseconds(s, "unlockDate");
    DateCreated = ReadEpochMilliseconds(s, "dateCreated");
    StartTime = ReadEpochMilliseconds(s, "startTime");
    EndTime = ReadEpochMilliseconds(s, "endTime");
    // Copied before CheckForNulls, so a missing name ends up as an empty text in both fields.
    TrackingName = Name;
    CheckForNulls();
    // Has to stay last: the copy takes the fields as they are now, including the dates, the
    // tracking name and the emptied texts. A "tilePopout" tile gets a twin with "directLink"; a
    // tile with another action gets an empty record.
    PopoutTileVO =
        ActionType == AppLobbyTileConstants::ACTION_TYPE_TILE_POPOUT
            ? Make<AppLobbyTileDataVO>(*this, std::string(AppLobbyTileConstants::ACTION_TYPE_DIRECT_LINK))
            : Make<AppLobbyTileDataVO>();
}

}  // namespace Vexlo::Lotto::Data
