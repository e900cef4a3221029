/*
 * Checks that colour texts of 3, 4, 6 or 8 hex digits after a # are parsed, and that other texts
 * are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/ColorUtility.h"

using Engine::Color;
using Engine::ColorUtility;

// In the short forms each digit is doubled, so the 8 in #00F8 means 0x88. Without alpha digits,
// alpha is 1.
TEST(ColorUtilityTest, ReadsTheHtmlForms) {
    const std::pair<const char*, Color> cases[] = {
        {"#F2D596", Color(0xF2 / 255.0f, 0xD5 / 255.0f, 0x96 / 255.0f, 1)},
        {"#61ee1c", Color(0x61 / 255.0f, 0xEE / 255.0f, 0x1C / 255.0f, 1)},
        {"#FF000080", Color(1, 0, 0, 0x80 / 255.0f)},
        {"#0F0", Color(0, 1, 0, 1)},
        {"#00F8", Color(0, 0, 1, 0x88 / 255.0f)},
    };
    for (const auto& [text, expected] : cases) {
        Color c;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(text, c)) << text;
        EXPECT_EQ(c, expected) << text;
    }
}

// The colour starts as white so that a parser writing channels before it finds the error is
// caught.
TEST(ColorUtilityTest, RefusesOtherTextsAndKeepsTheColour) {
    for (const char* text : {"", "F2D596", "#F2D59", "#F2D5966", "#GG0000", "0xF2D596", "#"}) {
        Color c = Color::white();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, c)) << text;
        EXPECT_EQ(c, Color::white()) << text;
    }
}
