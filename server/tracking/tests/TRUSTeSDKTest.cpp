/*
 * Checks that the consent wrapper passes its start, preferences and shutdown calls to the Java
 * bridge only when it is enabled and runs on Android. The fixture installs a recording bridge, and
 * the tests pick out the calls made to the wrapper's Java class. Order matters: ShowPreferences
 * does nothing before InitSDK, and a second Dispose sends nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/consent/ConsentBridgeStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "server/tracking/TRUSTeSDK.h"

namespace {

using Platform::OperatingSystem;
using Platform::RuntimePlatform;
using Platform::Android::AndroidBridgeStandIn;
using Vexlo::Common::TRUSTe::TRUSTeSDK;

class TRUSTeSDKTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = Make<AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
    }
    void TearDown() override {
        bridge.reset();
        EngineTest::TearDown();
    }

    // Leaves one optional argument empty and passes a bool, so the test of the recorded call also
    // covers how those two are handed over.
    static void Start(TRUSTeSDK& consent) {
        consent.InitSDK("access-token", "app-id", "refresh-token", std::nullopt, TRUSTeSDK::ENDPOINT_PROD,
                        "client-id", true);
    }
    std::vector<AndroidBridgeStandIn::Call> ConsentCalls() const {
        return bridge->CallsTo(TRUSTeSDK::JAVA_CLASS_NAME);
    }

    std::shared_ptr<AndroidBridgeStandIn> bridge;
};

TEST_F(TRUSTeSDKTest, SwitchedOffOrOffAndroidTheBridgeIsNeverTouched) {
    struct Case {
        bool enabled;
        OperatingSystem os;
    };
    // Each case breaks just one of the two conditions, the switch or the platform, so either alone
    // must be enough to keep the bridge unused.
    for (const Case& c : std::vector<Case>{{false, OperatingSystem::Android},
                                           {true, OperatingSystem::iOS},
                                           {true, OperatingSystem::Other}}) {
        RuntimePlatform::SetCurrent({c.os, false});
        TRUSTeSDK consent(c.enabled);
        Start(consent);
        consent.ShowPreferences();
        consent.Dispose();
        EXPECT_TRUE(ConsentCalls().empty());
        EXPECT_FALSE(consent.IsBridgeBound());
    }
}

TEST_F(TRUSTeSDKTest, OnAndroidItStartsShowsAndShutsDownOnce) {
    RuntimePlatform::SetCurrent({OperatingSystem::Android, false});
    TRUSTeSDK consent(true);
    consent.ShowPreferences();  // before the start: nothing
    EXPECT_TRUE(ConsentCalls().empty());

    Start(consent);
    consent.ShowPreferences();
    consent.Dispose();
    consent.Dispose();

    const auto calls = ConsentCalls();
    // Three calls from five: the early ShowPreferences and the second Dispose leave no trace.
    ASSERT_EQ(calls.size(), 3u);
    // Arguments keep their positions: the missing one stays empty instead of being dropped, and
    // the bool travels as the text "true".
    EXPECT_EQ(calls[0], (AndroidBridgeStandIn::Call{TRUSTeSDK::JAVA_CLASS_NAME,
                                                    "InitSDK",
                                                    {"access-token", "app-id", "refresh-token", std::nullopt,
                                                     "PROD", "client-id", "true"},
                                                    true}));
    EXPECT_EQ(calls[1].methodName, "ShowPreferences");
    EXPECT_TRUE(calls[1].withActivity);
    EXPECT_EQ(calls[2].methodName, "DisposeSDK");
    // Unlike the other two calls, the shutdown is made without an activity.
    EXPECT_FALSE(calls[2].withActivity);
    EXPECT_EQ(bridge->ConsentBridge().PreferencesShown(), 1);
    EXPECT_EQ(bridge->ConsentBridge().Shutdowns(), 1);
    EXPECT_EQ(bridge->HeldActivities(), 0);
}

TEST_F(TRUSTeSDKTest, ABridgeFailureReachesTheCallerWithTheActivityReleased) {
    RuntimePlatform::SetCurrent({OperatingSystem::Android, false});
    bridge->SetFailure(TRUSTeSDK::JAVA_CLASS_NAME, "InitSDK", "bad token");
    TRUSTeSDK consent(true);
    EXPECT_THROW(Start(consent), std::runtime_error);
    // The activity is obtained before the call that throws, so its release must also happen on the
    // exception path.
    EXPECT_EQ(bridge->HeldActivities(), 0);
    EXPECT_FALSE(bridge->ConsentBridge().IsStarted());
}

}  // namespace
