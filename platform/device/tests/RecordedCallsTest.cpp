// The stand-ins that an app run left open calls without end (tracking events, pushes) keep the
// newest calls only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/device/RecordedCalls.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "platform/push/NativePushUtilsStandIn.h"

namespace {

class RecordedCallsTest : public Engine::Testing::EngineTest {};

TEST_F(RecordedCallsTest, AStandInCalledWithoutEndKeepsItsNewestCalls) {
    auto marketing = Make<Platform::Marketing::MarketingSDKStandIn>();
    auto attribution = Make<Platform::Attribution::AttributionSDKStandIn>();
    auto push = Make<Platform::Push::NativePushUtilsStandIn>();
    // The function members hide the different record types: push keeps plain strings, while the
    // other two keep structs whose first argument is the event name.
    struct Case {
        const char* name;
        std::function<void(int)> call;
        std::function<size_t()> count;
        std::function<std::string()> newest;
    };
    const Case cases[] = {
        {"marketing", [&](int i) { marketing->Track("EVENT_" + std::to_string(i), {}); },
         [&] { return marketing->Calls().size(); }, [&] { return marketing->Calls().back().args.at(0); }},
        {"attribution", [&](int i) { attribution->TrackRichEvent("EVENT_" + std::to_string(i), {}); },
         [&] { return attribution->Calls().size(); }, [&] { return attribution->Calls().back().args.at(0); }},
        {"push", [&](int i) { push->GetLeanplumPushPayload("EVENT_" + std::to_string(i)); },
         [&] { return push->Calls().size(); }, [&] { return push->Calls().back(); }},
    };
    // Three times the limit is 12288 calls, enough for several trims: a record that uses KeepRoom
    // fills up at 4096, drops 1024 on the next call and does so again after 1024 more.
    constexpr int CALLS = 3 * static_cast<int>(Platform::MAX_RECORDED_CALLS);
    for (const auto& c : cases) {
        for (int i = 0; i < CALLS; ++i)
            c.call(i);
        EXPECT_LE(c.count(), Platform::MAX_RECORDED_CALLS) << c.name;
        // 3072 entries are what a trim leaves, so a smaller record has lost more than its oldest
        // quarter.
        EXPECT_GE(c.count(), Platform::MAX_RECORDED_CALLS * 3 / 4) << c.name;
        // The last name is EVENT_12287; the substring search allows for a record with other text
        // around it.
        EXPECT_NE(c.newest().find("EVENT_" + std::to_string(CALLS - 1)), std::string::npos) << c.name;
    }
}

}  // namespace
