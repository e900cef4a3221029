#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "framework/util/ColorUtil.h"

using Engine::Color;
using Tarsil::Util::ColorUtil;

TEST(ColorUtilTest, ColoursToHexRoundHalvesToEvenAndWriteUpperCase) {
    struct Case {
        Color color;
        const char *hex24, *hex32;
    };
    for (const Case& c :
         {Case{Color::red(), "0xFF0000", "0xFF0000FF"}, Case{Color::white(), "0xFFFFFF", "0xFFFFFFFF"},
          Case{Color(0, 0, 0, 0), "0x000000", "0x00000000"},
          Case{Color(0.5f, 10.0f / 255, 171.0f / 255, 0.25f), "0x800AAB", "0x800AAB40"},
          // 0.5 * 255 = 127.5 goes to 128; 2.5 / 255 * 255 = 2.5 goes to 2
          Case{Color(2.5f / 255, 3.5f / 255, 1, 1), "0x0204FF", "0x0204FFFF"},
          // out of range: more digits, negatives as 32-bit two's complement
          Case{Color(2, -1.0f / 255, 0, 1), "0x1FEFFFFFFFF00", "0x1FEFFFFFFFF00FF"}}) {
        EXPECT_EQ(ColorUtil::ColorToHex24(c.color), c.hex24);
        EXPECT_EQ(ColorUtil::ColorToHex32(c.color), c.hex32);
    }
}

// Channels far outside 0..1 saturate at the 32-bit limits, and NaN writes 0, instead of an
// undefined float-to-integer conversion.
TEST(ColorUtilTest, ChannelsBeyondTheIntegerRangeSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ColorUtil::ColorToHex24(Color(nan, 1e10f, -1e10f, 1)), "0x007FFFFFFF80000000");
    EXPECT_EQ(ColorUtil::ColorToHex32(Color(0, 0, 0, std::numeric_limits<float>::infinity())),
              "0x0000007FFFFFFF");
}

TEST(ColorUtilTest, HexToColourSkipsTheFirstTwoCharactersWhateverTheyAre) {
    struct Case {
        const char* hex;
        Color expected;
    };
    for (const Case& c :
         {Case{"0x00FF00", Color::green()}, Case{"0xff0000", Color::red()}, Case{"#A0000FF", Color::blue()},
          Case{"xx808080", Color(128.0f / 255, 128.0f / 255, 128.0f / 255)},
          Case{"0x00FF00trailing", Color::green()}}) {
        const Color got = ColorUtil::HexToColor24(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.hex;
        EXPECT_EQ(got.a, 1.0f) << c.hex;
    }
    const Color withAlpha = ColorUtil::HexToColor32("0x11223380");
    EXPECT_FLOAT_EQ(withAlpha.r, 0x11 / 255.0f);
    EXPECT_FLOAT_EQ(withAlpha.a, 0x80 / 255.0f);
    EXPECT_EQ(ColorUtil::ColorToHex32(ColorUtil::HexToColor32("0x1A2B3C4D")), "0x1A2B3C4D");
}

TEST(ColorUtilTest, ShortOrMalformedTextFails) {
    EXPECT_THROW(ColorUtil::HexToColor24("#FF0000"), std::out_of_range);  // colour must follow two characters
    EXPECT_THROW(ColorUtil::HexToColor32("0xFF0000F"), std::out_of_range);
    EXPECT_THROW(ColorUtil::HexToColor24("0xGG0000"), std::invalid_argument);
    EXPECT_THROW(ColorUtil::HexToColor32("0xFF0000 F"), std::invalid_argument);
}
