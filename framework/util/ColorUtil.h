#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Tarsil::Util {

// Colours to and from "0x" hex text (RRGGBB or RRGGBBAA).
class ColorUtil {
public:
    // "0x" and each channel times 255, rounded half to even, as upper-case hex of at least two digits
    // (a channel outside 0..1 gives more digits; negative ones their 32-bit two's complement).
    static std::string ColorToHex24(const Engine::Color& color);
    static std::string ColorToHex32(const Engine::Color& color);
    // The first two characters are skipped whatever they are; the channels follow as hex pairs.
    // Too short a text throws std::out_of_range, a non-hex digit std::invalid_argument.
    static Engine::Color HexToColor24(const std::string& hex);
    static Engine::Color HexToColor32(const std::string& hex);
};

}  // namespace Tarsil::Util
