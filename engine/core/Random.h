#pragma once

#include <cstdint>

namespace Engine {

// The engine's random generator: seeded from the clock at start, seedable by tests.
class Random {
public:
    static void Seed(uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace Engine
