#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "platform/android/NativeMessageChannel.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/AppsFlyerTrackerCallbacks.h"

namespace {

using Platform::OperatingSystem;
using Platform::RuntimePlatform;
using Platform::ScriptedAnswer;
using Platform::Attribution::AttributionSDKStandIn;
using Tarsil::Data::Value;
using Vexlo::Common::SDK::AppsFlyerManager;
using Vexlo::Common::SDK::AppsFlyerTrackerCallbacks;
using Vexlo::Common::Tracking::TrackingParams;

// Searches for the text inside every logged line, so a value is found even in the middle of a
// longer message. The tests use it to prove that something was not logged.
bool LogMentions(const std::string& text) {
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

class AppsFlyerManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = Make<AttributionSDKStandIn>();
        Platform::Attribution::AttributionSDK::SetCurrent(sdk);
    }
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        sdk.reset();
        EngineTest::TearDown();
    }

    // The order matters: the platform is set before the manager is built, and the handler is added
    // before Init so that no answer can be missed. The count isn't reset here, so a test that
    // starts more than once sets it back to 0 itself.
    void Start(bool enabled, OperatingSystem os) {
        RuntimePlatform::SetCurrent({os, false});
        manager = Make<AppsFlyerManager>(enabled);
        manager->OnConversionDataChecked.Add([this](Engine::Object* sender, const Engine::EventArgs&) {
            EXPECT_EQ(sender, manager.get());
            ++checked;
        });
        manager->Init("ios-key", "ios-app", "android-key", "com.vexlo.lotto");
    }

    // The same object is installed as the current service, so what the manager calls shows up in
    // its call list.
    std::shared_ptr<AttributionSDKStandIn> sdk;
    std::shared_ptr<AppsFlyerManager> manager;
    int checked = 0;
};

// Covers both ways of being without the service: switched off on a phone platform, and switched on
// where the platform is neither Android nor iOS. Waiting code still gets its one event, only
// without data.
TEST_F(AppsFlyerManagerTest, WithoutTheServiceTheAnswerComesOneFrameLaterAndTheSDKIsUntouched) {
    struct Case {
        bool enabled;
        OperatingSystem os;
    };
    for (const Case& c :
         std::vector<Case>{{false, OperatingSystem::Android}, {true, OperatingSystem::Other}}) {
        SCOPED_TRACE(c.enabled);
        checked = 0;
        Start(c.enabled, c.os);
        // Still 0 straight after Init: the event must not be raised from inside the call, even
        // when there is nothing to wait for.
        EXPECT_EQ(checked, 0);
        Frames(1);
        EXPECT_EQ(checked, 1);
        // Five further frames would expose an event that is raised again on every frame.
        Frames(5);
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(sdk->Calls().empty());
        EXPECT_EQ(manager->EncSSO(), std::nullopt);
        EXPECT_EQ(Engine::SceneObject::Find(AppsFlyerManager::CALLBACK_OBJECT_NAME), nullptr);
        manager->Dispose();
    }
}

TEST_F(AppsFlyerManagerTest, OnAPhoneTheSDKIsAskedAndItsDataIsKeptButNeverLogged) {
    sdk->SetConversionAnswer(ScriptedAnswer::Success,
                             R"({"af_status":"Non-organic","encsso":"PAYLOAD-123","promo-key":"PK-9"})");
    Start(true, OperatingSystem::Android);

    // The full list in order: the key and the app id must reach the service before the conversion
    // data is asked for and the launch is reported.
    EXPECT_EQ(sdk->MethodNames(), (std::vector<std::string>{"SetDeveloperKey", "SetAppID",
                                                            "GetConversionData", "TrackAppLaunch"}));
    // Init was given both pairs; on Android the service must see the Android key and package name,
    // not the iOS ones.
    EXPECT_EQ(sdk->Calls()[0].args, (std::vector<std::string>{"android-key"}));
    EXPECT_EQ(sdk->Calls()[1].args, (std::vector<std::string>{"com.vexlo.lotto"}));
    EXPECT_EQ(sdk->Calls()[2].args,
              (std::vector<std::string>{"AppsFlyerTrackerCallbacks", "didReceiveConversionData",
                                        "didReceiveConversionDataWithError"}));
    EXPECT_EQ(checked, 0);

    Frames(1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(manager->EncSSO(), "PAYLOAD-123");
    EXPECT_EQ(manager->PromoKey(), "PK-9");
    EXPECT_EQ(manager->Status(), "Non-organic");
    EXPECT_TRUE(Engine::Log::Contains("[Apps Flyer Manager] - Conversion Data Recieved"));
    EXPECT_FALSE(LogMentions("PAYLOAD-123"));
    EXPECT_NE(Engine::SceneObject::Find(AppsFlyerManager::CALLBACK_OBJECT_NAME), nullptr);
}

// Four answers end alike: an error, a JSON array, text that isn't JSON, and a proper object that
// simply lacks both keys. Each raises the event once and leaves the two values empty.
TEST_F(AppsFlyerManagerTest, AFailureOrDataThatIsNoObjectRaisesTheSameEventWithoutData) {
    struct Case {
        ScriptedAnswer answer;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{ScriptedAnswer::Failure, "network down"},
                                           {ScriptedAnswer::Success, "[\"encsso\"]"},
                                           {ScriptedAnswer::Success, "not json"},
                                           {ScriptedAnswer::Success, "{\"af_status\":\"Organic\"}"}}) {
        SCOPED_TRACE(c.text);
        checked = 0;
        sdk->SetConversionAnswer(c.answer, c.text);
        Start(true, OperatingSystem::iOS);
        Frames(2);
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(manager->EncSSO(), std::nullopt);
        EXPECT_EQ(manager->PromoKey(), std::nullopt);
        manager->Dispose();
    }
}

// The second manager must receive the new answer through the callback object that the first one
// left behind, rather than the event going to the disposed manager.
TEST_F(AppsFlyerManagerTest, AManagerAfterAnInAppRestartHearsItsOwnAnswer) {
    Start(true, OperatingSystem::Android);
    Frames(1);
    ASSERT_EQ(checked, 1);
    // The restart disposes the context's manager; the callback object stays for the process.
    manager->Dispose();
    ASSERT_NE(Engine::SceneObject::Find(AppsFlyerManager::CALLBACK_OBJECT_NAME), nullptr);

    checked = 0;
    sdk->SetConversionAnswer(ScriptedAnswer::Success, R"({"encsso":"SECOND"})");
    Start(true, OperatingSystem::Android);
    Frames(1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(manager->EncSSO(), "SECOND");
    // Each comparison adds 1 for a root object of that name, so a total of 1 proves the second
    // start reused the object instead of creating another.
    int objects = 0;
    for (const auto& root : Engine::Runtime::RootObjects())
        objects += root->name() == AppsFlyerManager::CALLBACK_OBJECT_NAME;
    EXPECT_EQ(objects, 1);
}

// With no answer from the service, no event is made up, however long the wait; the manager has no
// time-out of its own here.
TEST_F(AppsFlyerManagerTest, ASilentSDKLeavesTheQuestionOpen) {
    sdk->SetConversionAnswer(ScriptedAnswer::Silence);
    Start(true, OperatingSystem::Android);
    Advance(30);
    EXPECT_EQ(checked, 0);
}

// Sends all eight native messages straight to the component, without a manager. Only the two
// conversion callbacks are set, yet the other six messages must still be accepted and logged.
TEST_F(AppsFlyerManagerTest, TheCallbackObjectLogsEachAnswerWithoutItsData) {
    auto object = Engine::SceneObject::Create("AppsFlyerTrackerCallbacks");
    auto callbacks = object->AddComponent<AppsFlyerTrackerCallbacks>();
    std::vector<std::string> received;
    callbacks->OnConversionDataReceivedSuccess = [&](const std::string& d) { received.push_back("ok:" + d); };
    callbacks->OnConversionDataReceivedFailed = [&](const std::string& e) {
        received.push_back("failed:" + e);
    };

    struct Case {
        std::string method;
        bool carriesData;  // the text is the service's data, not an error
    };
    const std::vector<Case> cases{
        {"didReceiveConversionData", true}, {"didReceiveConversionDataWithError", false},
        {"didFinishValidateReceipt", true}, {"didFinishValidateReceiptWithError", false},
        {"onAppOpenAttribution", true},     {"onAppOpenAttributionFailure", false},
        {"onInAppBillingSuccess", true},    {"onInAppBillingFailure", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Cleared for each case so that the single line expected below can only come from this
        // message.
        Engine::Log::Clear();
        const std::string text = "DATA-OF-" + c.method;
        EXPECT_TRUE(callbacks->ReceiveNativeMessage(c.method, text));
        const auto lines = Engine::Log::Lines();
        ASSERT_EQ(lines.size(), 1u);
        // A result of 0 means the line starts with this prefix.
        EXPECT_EQ(lines[0].text.rfind("AppsFlyerTrackerCallbacks:: ", 0), 0u);
        // Only service data must be missing from the line; error texts are left unchecked.
        if (c.carriesData) {
            EXPECT_EQ(lines[0].text.find(text), std::string::npos);
        }
    }
    EXPECT_FALSE(callbacks->ReceiveNativeMessage("unknown", "x"));
    EXPECT_EQ(received, (std::vector<std::string>{"ok:DATA-OF-didReceiveConversionData",
                                                  "failed:DATA-OF-didReceiveConversionDataWithError"}));
}

// The caller's two entries become three: Platform is put in front, the mail address is replaced by
// a marker, and the number 250 turns into the text "250".
TEST_F(AppsFlyerManagerTest, TrackingBuildsATableOfItsOwnWithThePlatformFirst) {
    Start(true, OperatingSystem::Android);
    Frames(1);
    auto params = std::make_shared<TrackingParams>();
    params->Set("Mail", Value("player@example.test"));
    params->Set("Won", Value(uint64_t{250}));

    manager->TrackEvent("CATCHALL_WINCASH", params);

    ASSERT_EQ(sdk->Calls().back().method, "TrackRichEvent");
    EXPECT_EQ(sdk->Calls().back().args, (std::vector<std::string>{"CATCHALL_WINCASH"}));
    EXPECT_EQ(sdk->Calls().back().values,
              (Platform::TextTable{{"Platform", "Android"}, {"Mail", "[Value Removed]"}, {"Won", "250"}}));
    // The caller's table must still hold two entries and the real address, which shows the changes
    // were made on a copy.
    EXPECT_EQ(params->Count(), 2u);
    EXPECT_EQ(*params->Find("Mail"), Value("player@example.test"));
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#FF00FF>[TRACKING APPSFLYER] - name:'CATCHALL_WINCASH', params:["));
    EXPECT_FALSE(LogMentions("player@example.test"));
}

TEST_F(AppsFlyerManagerTest, ASwitchedOffServiceSkipsEventsAndTheUserID) {
    Start(false, OperatingSystem::Android);
    manager->TrackEvent("APP_LOBBY_LOAD", nullptr);
    manager->SetUserID("G-42");
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#FF00FF>[TRACKING APPSFLYER] SKIPPED CanUse=false - "
                              "name:'APP_LOBBY_LOAD', m_IsAvailable=True, m_IsEnabled=False</color>"));
    EXPECT_FALSE(LogMentions("G-42"));
}

TEST_F(AppsFlyerManagerTest, TheUserIDGoesToTheSDKOnPhonesOnly) {
    Start(true, OperatingSystem::Android);
    manager->SetUserID("G-42");
    EXPECT_EQ(sdk->Calls().back(), (AttributionSDKStandIn::Call{"SetCustomerUserID", {"G-42"}}));

    // The platform changes under a running manager, so this proves it is looked at on each call
    // and not just remembered from Init.
    RuntimePlatform::SetCurrent({OperatingSystem::Other, true});
    const size_t before = sdk->Calls().size();
    manager->SetUserID("G-43");
    manager->TrackEvent("APP_LOBBY_LOAD", nullptr);
    EXPECT_EQ(sdk->Calls().size(), before);
}

}  // namespace
