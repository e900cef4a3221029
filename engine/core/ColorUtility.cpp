/*
 * Turns HTML colour text into a Color by checking the prefix and length, then converting one or
 * two hex digits per channel to a float from 0 to 1, and writes the result only once every digit
 * has passed.
 */
#include "engine/core/ColorUtility.h"

#include <array>

namespace Engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty() || html[0] != '#') return false;
    const std::string_view digits = html.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    std::array<float, 4> values{0, 0, 0, 1};
    for (size_t i = 0; i < channels; ++i) {
        int value;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // Multiplying by 17 repeats the digit in both halves of the byte: 8 becomes 136, the
            // same as 88 in the long form.
            value = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            value = hi * 16 + lo;
        }
        values[i] = static_cast<float>(value) / 255.0f;
    }
    color = Color(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace Engine
