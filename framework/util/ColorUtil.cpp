#include "framework/util/ColorUtil.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarsil::Util {

namespace {
std::string Channel(float value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double product = std::nearbyint(static_cast<double>(value * 255.0f));
    // A product outside the 32-bit range (or not a number) has no defined conversion; saturate it,
    // with NaN as 0, as the devices' float-to-integer conversion does.
    int32_t rounded = 0;
    if (product >= 2147483647.0)
        rounded = INT32_MAX;
    else if (product <= -2147483648.0)
        rounded = INT32_MIN;
    else if (product == product)
        rounded = static_cast<int32_t>(product);
    return fmt::format("{:02X}", static_cast<uint32_t>(rounded));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("Colour text holds a non-hex digit '") + c + "'");
}

float ByteAt(const std::string& hex, size_t at) {
    return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f;
}

void CheckLength(const std::string& hex, size_t needed) {
    if (hex.size() < needed)
        throw std::out_of_range("Colour text '" + hex + "' is shorter than " + std::to_string(needed) +
                                " characters");
}
}  // namespace

std::string ColorUtil::ColorToHex24(const Engine::Color& color) {
    return "0x" + Channel(color.r) + Channel(color.g) + Channel(color.b);
}

std::string ColorUtil::ColorToHex32(const Engine::Color& color) {
    return ColorToHex24(color) + Channel(color.a);
}

Engine::Color ColorUtil::HexToColor24(const std::string& hex) {
    CheckLength(hex, 8);
    return {ByteAt(hex, 2), ByteAt(hex, 4), ByteAt(hex, 6), 1.0f};
}

Engine::Color ColorUtil::HexToColor32(const std::string& hex) {
    CheckLength(hex, 10);
    return {ByteAt(hex, 2), ByteAt(hex, 4), ByteAt(hex, 6), ByteAt(hex, 8)};
}

}  // namespace Tarsil::Util
