#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarsil::Util {

class TextUtil {
public:
    // The text cut to its first `maxCharacters` characters (UTF-8 code points, so a cut never
    // splits one) followed by the ellipsis; a text no longer than that stays as it is.
    static std::string Shortened(const std::string& text, size_t maxCharacters,
                                 std::string_view ellipsis = "...");
};

}  // namespace Tarsil::Util
