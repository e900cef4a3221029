/*
 * Draws all numbers from one shared generator, so after Seed the results depend on the order of
 * calls across every user of it.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace Engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns without drawing, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int32_t> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // Dividing by the generator's maximum makes 1 reachable.
    return static_cast<float>(Generator()() / static_cast<double>(std::mt19937::max()));
}

}  // namespace Engine
