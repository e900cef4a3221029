/*
 * Reads one gift pack card through its field table and looks up further colours and scales by key.
 * Those lookups go to the serialization helper on each call and store nothing in the card.
 */
#include "lobby/records/GiftPackGameTileVO.h"

#include <exception>
#include <optional>

#include <fmt/format.h>

#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationUtil.h"
#include "framework/util/ColorUtil.h"

namespace Vexlo::Lotto::AppLobby {

std::string GiftPackGameTileVO::ToString() const {
    return "[GiftPackGameTileVO] Name='" + Name + "'";
}

Engine::Color GiftPackGameTileVO::GetColor(std::string_view key, const Engine::Color& defaultColor) {
    if (key.empty()) return defaultColor;
    const auto text = Serialization()->DeserializeElement<std::optional<std::string>>(key);
    if (!text || text->empty()) return defaultColor;
    try {
        return Tarsil::Util::ColorUtil::HexToColor32(*text);
    } catch (const std::exception& e) {
        // Adds the key to the message, so a bad colour text can be traced to its entry.
        throw Tarsil::Data::SerializationException(fmt::format("Key \"{}\": {}", key, e.what()));
    }
}

float GiftPackGameTileVO::GetScale(std::string_view key) {
    if (key.empty()) return 1.0f;
    const auto scale = Serialization()->DeserializeElement<float>(key);
    // A scale of 0.8 is kept, while 0, a negative number or NaN becomes 1, so a card is not shrunk
    // to nothing or mirrored.
    return scale > 0.0f ? scale : 1.0f;
}

void GiftPackGameTileVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
