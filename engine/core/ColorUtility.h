#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

// The engine's reading of HTML colour notation: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA",
// hexadecimal digits in either case; alpha is 1 when the text gives none.
class ColorUtility {
public:
    ColorUtility() = delete;

    // Leaves color unchanged and returns false when the text is not such a colour.
    static bool TryParseHtmlString(std::string_view html, Color& color);
};

}  // namespace Engine
