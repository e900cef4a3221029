#pragma once

#include <string>

namespace Engine {

// RFC 3986 data escaping: letters, digits and "-", "_", ".", "~" stay; every other byte of the
// UTF-8 text becomes %XX with upper-case hex digits.
class Uri {
public:
    static std::string EscapeDataString(const std::string& text);
    // The inverse: every %XX with two hex digits becomes its byte; anything else stays as it is.
    static std::string UnescapeDataString(const std::string& text);
};

}  // namespace Engine
