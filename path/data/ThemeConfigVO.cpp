/*
 * Gives theme records their colour and optional-text helpers on top of the JSON serializer. Absent
 * or empty input falls back to a default or is left out, while a malformed colour is an error.
 */
#include "path/data/ThemeConfigVO.h"

#include <exception>

#include <fmt/format.h>

#include "framework/data/SerializationUtil.h"
#include "framework/util/ColorUtil.h"

namespace Vexlo::Lotto::Data {

Engine::Color ThemeConfigVO::GetColor(std::string_view key) {
    return GetColor(key, GREY);
}

Engine::Color ThemeConfigVO::GetColor(std::string_view key, const Engine::Color& defaultColor) {
    if (key.empty()) return defaultColor;
    // Read outside the try, so an error from the element itself passes on unchanged.
    const auto text = Serialization()->DeserializeElement<std::optional<std::string>>(key);
    if (!text || text->empty()) return defaultColor;
    try {
        return Tarsil::Util::ColorUtil::HexToColor32(*text);
    } catch (const std::exception& e) {
        // The converter sees only the text, so the key is added here to show which entry was bad.
        throw Tarsil::Data::SerializationException(fmt::format("Key \"{}\": {}", key, e.what()));
    }
}

void ThemeConfigVO::SaveColor(std::string_view key, const Engine::Color& color) {
    // GREY's 0.5 times 255 is 127.5, which rounds to 128, so it is written as 0x808080FF.
    Serialization()->SerializeElement(key, Tarsil::Util::ColorUtil::ColorToHex32(color));
}

void ThemeConfigVO::SerializeIfNotNull(std::string_view key, const std::optional<std::string>& value) {
    if (value && !value->empty()) Serialization()->SerializeElement(key, *value);
}

std::string ThemeConfigVO::ConvertNullToEmpty(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

}  // namespace Vexlo::Lotto::Data
