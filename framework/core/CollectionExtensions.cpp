/*
 * Keeps one Mersenne Twister for all callers, seeded from the clock on first use.
 */
#include "framework/core/CollectionExtensions.h"

#include <chrono>

std::mt19937& CollectionExtensions::rng() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}
