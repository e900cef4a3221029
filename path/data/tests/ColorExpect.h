/*
 * Compares colours channel by channel and names two colours the tests expect.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace PathDataTesting {

inline void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
    // EXPECT_FLOAT_EQ tolerates a few rounding steps, as in 1/255.
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

inline constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Engine::Color CLEAR{0, 0, 0, 0};

}  // namespace PathDataTesting
