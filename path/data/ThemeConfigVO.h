#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Base of the theme records: colour keys hold "0x" and eight hex digits RRGGBBAA.
class ThemeConfigVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

    // GetColor(key, grey).
    Engine::Color GetColor(std::string_view key);
    // The default for an empty key or a missing or empty text; else the text as a colour. A text
    // that is no colour text throws Tarsil::Data::SerializationException naming the key.
    Engine::Color GetColor(std::string_view key, const Engine::Color& defaultColor);
    // Writes the colour as "0x" and four upper-case hex pairs, each channel rounded half to even.
    void SaveColor(std::string_view key, const Engine::Color& color);
    // Writes the text only when it is neither none nor empty.
    void SerializeIfNotNull(std::string_view key, const std::optional<std::string>& value);
    static std::string ConvertNullToEmpty(const std::optional<std::string>& value);
};

}  // namespace Vexlo::Lotto::Data
