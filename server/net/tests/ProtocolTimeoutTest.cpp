/*
 * Checks, for both protocol base classes, that a newly built service reports the static time-out
 * in force and that the engine reset brings the default of 10 seconds back. The parameter pairs
 * the address of a static with a function that builds a service governed by it, so one test body
 * serves both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/BaseLottoService.h"
#include "server/net/services/LoadGuestUserDataService.h"
#include "server/net/services/ValidateAuthTicketService.h"

namespace {

using namespace Vexlo::Lotto::Net;

struct TimeoutCase {
    std::string name;
    // Points at the static itself: what the test writes here is what the next service built must
    // report.
    float* global;
    // The time-out of a call of this protocol built now.
    std::function<float()> builtTimeout;
};

class ProtocolTimeoutTest : public Engine::Testing::EngineTest,
                            public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(ProtocolTimeoutTest, AChangedTimeoutHoldsForNewCallsUntilTheEngineReset) {
    const auto& c = GetParam();
    EXPECT_EQ(*c.global, 10.0f);
    EXPECT_EQ(c.builtTimeout(), 10.0f);
    *c.global = 3.5f;
    EXPECT_EQ(c.builtTimeout(), 3.5f);
    // Nothing else in the test undoes the 3.5, so both checks below rest on the reset restoring
    // the static.
    Engine::Runtime::Reset();
    EXPECT_EQ(*c.global, 10.0f);
    EXPECT_EQ(c.builtTimeout(), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, ProtocolTimeoutTest,
    ::testing::Values(TimeoutCase{"V1", &BaseLottoService::GLOBAL_TIMEOUT_SECONDS,
                                  [] { return Make<ValidateAuthTicketService>("ticket")->TimeoutSeconds(); }},
                      TimeoutCase{
                          "V2", &BaseLotto20Service::GLOBAL_TIMEOUT_SECONDS,
                          [] { return Make<LoadGuestUserDataService>(std::nullopt)->TimeoutSeconds(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
