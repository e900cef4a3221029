#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/VevazEdedeEncouragement.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "server/tracking/LeanplumManager.h"
#include "shell/context/AppContent.h"

using Platform::Marketing::MarketingSDKStandIn;
using Vexlo::Common::SDK::LeanplumManager;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Cards::LottoNumberManager;
using Vexlo::Lotto::Cards::VevazEdedeEncouragement;

namespace {

class VevazEdedeEncouragementTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        sdk = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(sdk);
        bridge = Make<Platform::Android::AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
        marketing = Make<LeanplumManager>(true);
        marketing->Init("1.2.3", "app-id", "prod-key", "device-1", "sender", {});
        // The manager gets two frames before the check. A failed assertion ends SetUp here, and
        // gtest then skips the test body.
        Frames(2);
        ASSERT_TRUE(marketing->IsAvailable());
        AppContent::Instance()->LeanplumManager = marketing;
        power = LottoNumberManager::Create(20, 1);
    }
    void TearDown() override {
        // Prompts are disposed before the number manager they were built with.
        for (auto& p : prompts)
            p->Dispose();
        prompts.clear();
        power->Dispose();
        marketing->Dispose();
        power.reset();
        marketing.reset();
        sdk.reset();
        bridge.reset();
        EngineTest::TearDown();
    }

    // The list keeps a reference, so TearDown disposes every prompt a test opens this way.
    std::shared_ptr<VevazEdedeEncouragement> Prompt(std::function<void()> onComplete) {
        prompts.push_back(Make<VevazEdedeEncouragement>(power, nullptr, std::move(onComplete)));
        return prompts.back();
    }
    // Narrows the log to attribute calls, so other SDK calls cannot disturb the counts the tests
    // check.
    std::vector<MarketingSDKStandIn::Call> AttributeCalls() const {
        std::vector<MarketingSDKStandIn::Call> calls;
        for (const auto& c : sdk->Calls())
            if (c.method == "SetUserAttributes") calls.push_back(c);
        return calls;
    }

    std::shared_ptr<MarketingSDKStandIn> sdk;
    std::shared_ptr<Platform::Android::AndroidBridgeStandIn> bridge;
    std::shared_ptr<LeanplumManager> marketing;
    std::shared_ptr<LottoNumberManager> power;
    std::vector<std::shared_ptr<VevazEdedeEncouragement>> prompts;
};

TEST_F(VevazEdedeEncouragementTest, ContinueRecordsThePickedPowerNumberThenRunsTheCompletionOnce) {
    // Index 16 holds the number 17: indices start at 0 and the numbers at 1.
    power->ToggleNumberIsSelected((*power)[16]);
    // The completion inspects the SDK log while it runs, so the string it stores reveals whether
    // the attribute was sent first.
    std::vector<std::string> order;
    auto prompt = Prompt(
        [&] { order.push_back(AttributeCalls().empty() ? "completed before the attribute" : "completed"); });
    EXPECT_TRUE(prompt->ShowsPowerNumber());
    EXPECT_EQ(prompt->VevazEdedeNumber(), 17);

    EXPECT_TRUE(prompt->Continue());
    EXPECT_FALSE(prompt->Continue());
    EXPECT_FALSE(prompt->Continue());
    EXPECT_EQ(order, (std::vector<std::string>{"completed"}));
    const auto calls = AttributeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (MarketingSDKStandIn::Call{
                            "SetUserAttributes", {}, {{"LAST_POWER_NUMBER", std::string("17")}}}));
}

TEST_F(VevazEdedeEncouragementTest, WithoutAPickItShowsNoNumberAndRecordsZero) {
    auto prompt = Prompt(nullptr);  // no completion action: continuing still works
    EXPECT_FALSE(prompt->ShowsPowerNumber());
    EXPECT_EQ(prompt->VevazEdedeNumber(), 0);
    EXPECT_TRUE(prompt->Continue());
    const auto calls = AttributeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Having no pick is still reported, as the text "0", rather than leaving the attribute out.
    EXPECT_EQ(calls[0].table, (Platform::ServiceTable{{"LAST_POWER_NUMBER", std::string("0")}}));
}

TEST_F(VevazEdedeEncouragementTest, TheNumberIsTheOneShownWhenThePromptOpenedAndADisposedPromptDoesNothing) {
    power->ToggleNumberIsSelected((*power)[3]);
    int completed = 0;
    auto prompt = Prompt([&] { ++completed; });
    // The pick moves from 4 to 10 after the prompt is built. Still reading 4 shows that the prompt
    // keeps its own number.
    power->ResetSelectedNumbers();
    power->ToggleNumberIsSelected((*power)[9]);
    EXPECT_EQ(prompt->VevazEdedeNumber(), 4);

    // Adding 10 instead of 1 makes a wrong total show which prompt completed.
    auto gone = Prompt([&] { completed += 10; });
    gone->Dispose();
    EXPECT_FALSE(gone->Continue());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(AttributeCalls().empty());
}

}  // namespace
