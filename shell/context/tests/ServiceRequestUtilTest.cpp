/*
 * Checks that request ids start one above a seeded random draw, rise by one from there and do not
 * repeat within a run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"
#include "shell/context/ServiceRequestUtil.h"

using Vexlo::Lotto::ServiceRequestUtil;

namespace {

class ServiceRequestUtilTest : public Engine::Testing::EngineTest {};

TEST_F(ServiceRequestUtilTest, FirstIdIsOneAboveTheRandomStartAndIdsRiseByOne) {
    for (uint32_t seed : {1u, 77u, 123456u}) {
        Engine::Runtime::Reset();
        Engine::Random::Seed(seed);
        const int32_t start = Engine::Random::Range(0, 10000);
        // The second reset and the same seed make the id source repeat the draw just taken into
        // start, so a draw of 41 has to give the ids 42, 43 and 44.
        Engine::Runtime::Reset();
        Engine::Random::Seed(seed);
        const int64_t first = ServiceRequestUtil::GetNextId();
        EXPECT_EQ(first, start + 1) << "seed " << seed;
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 10000);
        EXPECT_EQ(ServiceRequestUtil::GetNextId(), first + 1);
        EXPECT_EQ(ServiceRequestUtil::GetNextId(), first + 2);
    }
}

TEST_F(ServiceRequestUtilTest, IdsNeverRepeatWithinARun) {
    std::set<int64_t> seen;
    for (int i = 0; i < 5000; ++i)
        EXPECT_TRUE(seen.insert(ServiceRequestUtil::GetNextId()).second);
}

}  // namespace
