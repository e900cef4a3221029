#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/Settings.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/CustomMessagingStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/tracking/FullscreenLPDialogDefinition.h"
#include "server/tracking/LeanplumManager.h"
#include "shell/app/LeanplumVariables.h"
#include "shell/context/AppContent.h"

namespace {

using Platform::OperatingSystem;
using Platform::RuntimePlatform;
using Platform::ScriptedAnswer;
using Platform::Android::AndroidBridgeStandIn;
using Platform::Marketing::MarketingSDKStandIn;
using Tarsil::Data::Value;
using Vexlo::Common::SDK::FullscreenLPDialogDefinition;
using Vexlo::Common::SDK::LeanplumCustomMessageEventArgs;
using Vexlo::Common::SDK::LeanplumManager;
using Vexlo::Common::Tracking::TrackingParams;

// Matches a substring in any recorded line, so a false result means the value is nowhere in the
// log, not merely missing from one expected message. An empty text would match as soon as one line
// exists.
bool LogMentions(const std::string& text) {
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

class LeanplumManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The platform has to be in place before Start: off Android the manager makes no messaging
        // calls to the bridge. A test for another platform overrides this first.
        RuntimePlatform::SetCurrent({OperatingSystem::Android, false});
        sdk = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(sdk);
        bridge = Make<AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
    }
    void TearDown() override {
        for (auto& m : managers)
            m->Dispose();
        managers.clear();
        sdk.reset();
        bridge.reset();
        EngineTest::TearDown();
    }

    // The configuration's time-out; none leaves the app configuration unloaded.
    static void ConfigureTimeout(std::optional<float> seconds) {
        auto app = Vexlo::Lotto::AppContent::Instance();
        if (!seconds) {
            app->AppData.reset();
            return;
        }
        // A new object on each call, so that no value from an earlier case remains beside the
        // time-out.
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SetLeanplumInitTimeout(*seconds);
    }

    // Tallies of one manager's start events. They are counted rather than flagged, so a test also
    // notices an event that is raised twice.
    struct Counts {
        int success = 0;
        int failed = 0;
        int timeout = 0;
        // Sampled inside the success handler, because code reacting to the event may use the
        // manager right there; checking after Start returns would not show that.
        bool availableAtSuccess = false;
    };

    // Attaches the handlers before Init, since Init itself can raise OnInitSuccess: it does so for
    // a switched-off service and for a start that already succeeded in this process. The handlers
    // refer to counts, so it must still exist whenever one of these events is raised.
    std::shared_ptr<LeanplumManager> Start(bool enabled, Counts& counts) {
        auto manager = Make<LeanplumManager>(enabled);
        managers.push_back(manager);
        // Captures a raw pointer; a shared one would make the manager own itself through its own
        // handler and never be freed.
        manager->OnInitSuccess.Add([&counts, m = manager.get()] {
            ++counts.success;
            counts.availableAtSuccess = m->IsAvailable();
        });
        manager->OnInitFailed.Add([&counts] { ++counts.failed; });
        manager->OnInitTimeout.Add([&counts] { ++counts.timeout; });
        manager->Init("1.2.3", "app-id", "prod-key", "device-1", "sender",
                      {FullscreenLPDialogDefinition::Build()});
        return manager;
    }

    std::shared_ptr<MarketingSDKStandIn> sdk;
    std::shared_ptr<AndroidBridgeStandIn> bridge;
    std::vector<std::shared_ptr<LeanplumManager>> managers;
};

// Success here means only that nothing remains to wait for. Code listening for the event can go
// on, while IsAvailable stays false and later calls end as SKIPPED log lines without touching the
// SDK.
TEST_F(LeanplumManagerTest, ASwitchedOffServiceReportsSuccessAtOnceAndSkipsEverything) {
    Counts counts;
    auto manager = Start(false, counts);
    EXPECT_EQ(counts.success, 1);
    EXPECT_FALSE(manager->IsAvailable());
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_TRUE(Engine::Log::Contains("LeanplumManager Init: IsAvailable=False, IsEnabled=False"));

    manager->TrackEvent("MAINMENU_OPEN", nullptr);
    manager->SetUserAttribute("UFirstName", "Ada");
    manager->SetUserID("OAT-77");
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#FF00FF>[TRACKING LEANPLUM] SKIPPED CanUse=false - "
                              "name:'MAINMENU_OPEN']</color>"));
    EXPECT_TRUE(
        Engine::Log::Contains("SKIPPED CanUse=false - LeanplumManager.SetUserAttributes: UFirstName="));
    EXPECT_TRUE(Engine::Log::Contains("SKIPPED CanUse=false - LeanplumManager.SetUserID: "));
    // The player's values stay out of the SKIPPED lines.
    EXPECT_FALSE(LogMentions("Ada"));
    EXPECT_FALSE(LogMentions("OAT-77"));
}

TEST_F(LeanplumManagerTest, StartedAndVariablesInEitherOrderMakeItAvailableOnce) {
    for (bool variablesFirst : {false, true}) {
        SCOPED_TRACE(variablesFirst);
        // Each pass needs a process in which the SDK has not started. Otherwise the second Start
        // would report success at once and the zero expected right after it would fail.
        Engine::Runtime::Reset();
        SetUp();
        sdk->SetVariablesFirst(variablesFirst);
        Counts counts;
        auto manager = Start(true, counts);
        EXPECT_EQ(counts.success, 0);
        EXPECT_FALSE(manager->IsAvailable());
        // The full order matters: the variable is defined and both handlers are added before
        // Start, so no answer can arrive before there is something to receive it.
        EXPECT_EQ(sdk->MethodNames(),
                  (std::vector<std::string>{"UseAndroidImplementation", "SetAppVersion", "DefineBool",
                                            "SetAppIdForProductionMode", "SetDeviceId",
                                            "AddVariablesChangedHandler", "AddStartedHandler", "Start"}));
        Frames(2);
        // One success for two answers: the first to arrive is only noted and the second raises the
        // event, whichever way round they come.
        EXPECT_EQ(counts.success, 1);
        EXPECT_TRUE(counts.availableAtSuccess);
        EXPECT_EQ(counts.failed + counts.timeout, 0);
        // Both handlers are gone once the start is complete, so a later change of variables cannot
        // report success again.
        EXPECT_EQ(sdk->StartedHandlerCount() + sdk->VariablesHandlerCount(), 0u);
        EXPECT_FALSE(LogMentions("device-1"));
        TearDown();
    }
}

TEST_F(LeanplumManagerTest, NoSuccessUntilBothAnswersHaveArrived) {
    // With silence and withheld variables, neither answer comes by itself; the test gives them one
    // at a time and can look at the state in between.
    sdk->SetStartAnswer(ScriptedAnswer::Silence);
    sdk->SetDeliversVariables(false);
    Counts counts;
    auto manager = Start(true, counts);
    Frames(2);
    sdk->AnswerStarted(true);
    EXPECT_EQ(counts.success, 0);
    EXPECT_FALSE(manager->IsAvailable());
    sdk->DeliverVariables();
    EXPECT_EQ(counts.success, 1);
    EXPECT_TRUE(manager->IsAvailable());
}

TEST_F(LeanplumManagerTest, AFailedStartStaysUnavailable) {
    sdk->SetStartAnswer(ScriptedAnswer::Failure);
    Counts counts;
    auto manager = Start(true, counts);
    Frames(2);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(counts.success, 0);
    EXPECT_FALSE(manager->IsAvailable());
    EXPECT_TRUE(Engine::Log::Contains("LEANPLUM STARTED  _success=False"));
}

TEST_F(LeanplumManagerTest, ATimeOutOnlyReportsAndALateAnswerStillCompletesTheStart) {
    ConfigureTimeout(2.0f);
    sdk->SetStartAnswer(ScriptedAnswer::Silence);
    sdk->SetDeliversVariables(false);
    Counts counts;
    auto manager = Start(true, counts);
    // The checks bracket the configured 2 seconds: nothing at 1.9, one time-out at 2.1.
    Advance(1.9);
    EXPECT_EQ(counts.timeout, 0);
    Advance(0.2);
    EXPECT_EQ(counts.timeout, 1);
    EXPECT_TRUE(Engine::Log::Contains("LEANPLUM Timeout"));

    // The time-out does not remove the SDK handlers or mark the start as failed, so these late
    // answers still lead to success.
    sdk->AnswerStarted(true);
    sdk->DeliverVariables();
    EXPECT_EQ(counts.success, 1);
    EXPECT_TRUE(manager->IsAvailable());
    // Far beyond another 2 seconds, to show that the timer neither repeats nor fires after the
    // start is complete.
    Advance(30);
    EXPECT_EQ(counts.timeout, 1);
}

// A zero, negative or missing time-out falls back to 10 seconds, so a silent service always ends
// in a report. Only the positive 3 is used as configured.
TEST_F(LeanplumManagerTest, TheStartNeverWaitsForEver) {
    struct Case {
        std::optional<float> configured;  // none: no configuration loaded
        double expected;
    };
    // Clears any override of the default, since three of the four cases depend on it being 10
    // seconds.
    Tarsil::Core::Settings::Unset(LeanplumManager::DEFAULT_INIT_TIMEOUT_SETTING);
    for (const Case& c : std::vector<Case>{{3.0f, 3.0}, {0.0f, 10.0}, {-1.0f, 10.0}, {std::nullopt, 10.0}}) {
        // In a failure trace -99 marks the case without configuration, which keeps it apart from
        // the real -1 case.
        SCOPED_TRACE(c.configured.value_or(-99));
        Engine::Runtime::Reset();
        SetUp();
        ConfigureTimeout(c.configured);
        sdk->SetStartAnswer(ScriptedAnswer::Silence);
        sdk->SetDeliversVariables(false);
        Counts counts;
        Start(true, counts);
        // For a configured 3 this checks 2.9 and then 3.1 seconds; for the fallback cases, 9.9 and
        // then 10.1.
        Advance(c.expected - 0.1);
        EXPECT_EQ(counts.timeout, 0);
        Advance(0.2);
        EXPECT_EQ(counts.timeout, 1);
        TearDown();
    }
}

TEST_F(LeanplumManagerTest, ASecondManagerOfTheProcessSkipsAStartThatSucceeded) {
    Counts first;
    Start(true, first);
    Frames(2);
    ASSERT_EQ(first.success, 1);
    // Disposing the first manager does not undo the SDK start, which belongs to the process.
    managers.back()->Dispose();

    Counts second;
    auto manager = Start(true, second);
    // No frame has run since Start, so the success came from within Init and not from a new SDK
    // answer.
    EXPECT_EQ(second.success, 1);
    EXPECT_TRUE(second.availableAtSuccess);
    EXPECT_TRUE(manager->IsAvailable());
    // Still one call of each kind after two managers: the second skips the whole set-up of the
    // SDK, not just its Start.
    EXPECT_EQ(sdk->CountOf("Start"), 1);
    EXPECT_EQ(sdk->CountOf("SetAppVersion"), 1);

    // A message triggered now reaches the new manager.
    int received = 0;
    manager->OnCustomMessageReceived.Add([&] { ++received; });
    bridge->CustomMessaging().Trigger("Fullscreen LP Dialog");
    Frames(1);
    EXPECT_EQ(received, 1);
}

// Only success is remembered. After a failure the next manager goes through the whole start again
// and has to wait for its own answers, hence no success before the frames have run.
TEST_F(LeanplumManagerTest, AfterAFailedStartASecondManagerStartsAgain) {
    sdk->SetStartAnswer(ScriptedAnswer::Failure);
    Counts first;
    Start(true, first);
    Frames(2);
    ASSERT_EQ(first.failed, 1);
    managers.back()->Dispose();

    sdk->SetStartAnswer(ScriptedAnswer::Success);
    Counts second;
    auto manager = Start(true, second);
    EXPECT_EQ(second.success, 0);
    Frames(2);
    EXPECT_EQ(second.success, 1);
    EXPECT_EQ(sdk->CountOf("Start"), 2);
}

TEST_F(LeanplumManagerTest, TheDialogDefinitionGoesToTheBridgeAsJson) {
    // Comes before Start, because the dialog definition is built there and carries this link as
    // the default of its "CTA Web Link" argument.
    Tarsil::Core::Settings::Set(FullscreenLPDialogDefinition::CTA_WEB_LINK_SETTING,
                                "https://maker.example.test/");
    Counts counts;
    Start(true, counts);
    ASSERT_EQ(bridge->CustomMessaging().Definitions().size(), 1u);
    // Every argument carries all seven defaults, in one order, whatever its type.
    auto arg = [](const std::string& name, int type, const std::string& dString, const std::string& dFile) {
        // Inserts the texts without JSON escaping, so it suits only names and defaults that hold
        // no quotes or backslashes.
        return R"({"Name":")" + name + R"(","Type":)" + std::to_string(type) +
               R"(,"DFloat":0,"DInt":0,"DString":")" + dString + R"(","DBool":false,"DFile":")" + dFile +
               R"(","DColor":"0x00000000","DAction":""})";
    };
    // Compared as plain text, so the order of the arguments, the order of the keys and the absence
    // of spaces all count, as well as the values.
    const std::string expected = R"({"Name":"Fullscreen LP Dialog","Kind":3,"Args":[)" +
                                 arg("CTA Image", 1, "", "CTA Image File") + "," +
                                 arg("Close Button Image", 1, "", "Close Button Image File") + "," +
                                 arg("Close Button Position X", 5, "", "Close Button Position X") + "," +
                                 arg("Close Button Position Y", 5, "", "Close Button Position Y") + "," +
                                 arg("CTA Web Link", 6, "https://maker.example.test/", "") + "," +
                                 arg("Tracking Tag", 6, "TEMP TAG", "") + "]}";
    EXPECT_EQ(bridge->CustomMessaging().Definitions()[0], expected);
    // Each Android activity obtained for the bridge call has been given back.
    EXPECT_EQ(bridge->HeldActivities(), 0);
    // The link is a deployment setting: it goes to the bridge, not to the log.
    EXPECT_FALSE(LogMentions("maker.example.test"));
}

// Starts every test with a completed start. The assertion in SetUp is fatal, so GoogleTest skips
// the test body if the manager is not available.
class AvailableLeanplumTest : public LeanplumManagerTest {
protected:
    void SetUp() override {
        LeanplumManagerTest::SetUp();
        manager = Start(true, counts);
        Frames(2);
        ASSERT_TRUE(manager->IsAvailable());
    }
    void TearDown() override {
        // Drops only this fixture's reference; the base list still holds the manager and disposes
        // it next.
        manager.reset();
        LeanplumManagerTest::TearDown();
    }

    // A member and not a local of SetUp, since the handlers attached there refer to it for the
    // rest of the test.
    Counts counts;
    std::shared_ptr<LeanplumManager> manager;
};

TEST_F(AvailableLeanplumTest, EventsGetThePlatformAndLoseTheirEmailAddresses) {
    // Without a table the manager still sends one, holding just the platform.
    manager->TrackEvent("MAINMENU_OPEN", nullptr);
    EXPECT_EQ(sdk->Calls().back(), (MarketingSDKStandIn::Call{
                                       "Track", {"MAINMENU_OPEN"}, {{"Platform", std::string("Android")}}}));

    auto params = std::make_shared<TrackingParams>();
    params->Set("Mail", Value("player@example.test"));
    params->Set("Card", Value(int32_t{7}));
    manager->TrackEvent("KENO_GAME_COMPLETE", params);
    // The address is replaced whole, the 32-bit 7 arrives as a 64-bit integer, and Platform is
    // added after the caller's entries.
    EXPECT_EQ(sdk->Calls().back(), (MarketingSDKStandIn::Call{"Track",
                                                              {"KENO_GAME_COMPLETE"},
                                                              {{"Mail", std::string("[Value Removed]")},
                                                               {"Card", int64_t{7}},
                                                               {"Platform", std::string("Android")}}}));
    // The log line shows the table as sent, after the replacement, which is how the address stays
    // out of the log. Each entry ends with a comma and a space, the last one included.
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#FF00FF>[TRACKING LEANPLUM] - name:'KENO_GAME_COMPLETE', "
                              "params:[('Mail' = '[Value Removed]'), ('Card' = '7'), ('Platform' = "
                              "'Android'), ]</color>"));
    EXPECT_FALSE(LogMentions("player@example.test"));
}

TEST_F(AvailableLeanplumTest, UserAttributesAndTheUserIDGoToTheService) {
    manager->SetUserAttribute("UCity", "Springfield");
    EXPECT_EQ(sdk->Calls().back(),
              (MarketingSDKStandIn::Call{"SetUserAttributes", {}, {{"UCity", std::string("Springfield")}}}));

    // An empty ID must not reach the service, so the number of calls has to stay the same.
    const size_t before = sdk->Calls().size();
    manager->SetUserID("");
    EXPECT_EQ(sdk->Calls().size(), before);
    EXPECT_TRUE(Engine::Log::Contains("SKIPPED no userID - LeanplumManager.SetUserID: "));

    manager->SetUserID("OAT-77");
    EXPECT_EQ(sdk->Calls().back(), (MarketingSDKStandIn::Call{"SetUserId", {"OAT-77"}}));
    EXPECT_FALSE(LogMentions("Springfield"));
    EXPECT_FALSE(LogMentions("OAT-77"));
}

TEST_F(AvailableLeanplumTest, ATriggeredMessageIsRaisedAndItsArgumentsAreRead) {
    std::vector<std::string> received;
    manager->OnCustomMessageReceived.Add(
        [&](Engine::Object* sender, const LeanplumCustomMessageEventArgs& args) {
            EXPECT_EQ(sender, manager.get());
            received.push_back(args.ContextName);
        });
    auto& bridgeSide = bridge->CustomMessaging();
    bridgeSide.SetContextValue("Fullscreen LP Dialog", "CTA Web Link", "https://promo.example.test/");
    bridgeSide.SetContextValue("Fullscreen LP Dialog", "Close Button Position X", "12.5");
    // Read as red, green, blue, alpha: FF gives red 1.0 and the last byte, 80, is 128 of 255, an
    // alpha of about 0.502.
    bridgeSide.SetContextValue("Fullscreen LP Dialog", "Tint", "0xFF000080");
    bridgeSide.Trigger("Fullscreen LP Dialog");
    // A trigger from the bridge is not raised inside the call; it waits for the next frame.
    EXPECT_TRUE(received.empty());
    Frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"Fullscreen LP Dialog"}));

    EXPECT_EQ(manager->GetContextString("Fullscreen LP Dialog", "CTA Web Link"),
              "https://promo.example.test/");
    EXPECT_FLOAT_EQ(manager->GetContextFloat("Fullscreen LP Dialog", "Close Button Position X"), 12.5f);
    // No value was set for this argument, and a missing number reads as zero.
    EXPECT_FLOAT_EQ(manager->GetContextFloat("Fullscreen LP Dialog", "Close Button Position Y"), 0.0f);
    const Engine::Color tint = manager->GetContextColor("Fullscreen LP Dialog", "Tint");
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_NEAR(tint.a, 128.0f / 255.0f, 1e-6);
    manager->ReleaseContext("Fullscreen LP Dialog");
    EXPECT_EQ(bridgeSide.ReleasedContexts(), (std::vector<std::string>{"Fullscreen LP Dialog"}));
}

TEST_F(AvailableLeanplumTest, DisposalRemovesTheMessageObjectAndEndsTheEvents) {
    int received = 0;
    manager->OnCustomMessageReceived.Add([&] { ++received; });
    manager->Dispose();
    EXPECT_FALSE(manager->IsAvailable());
    // Gives the engine a frame to finish removing the object before the search by name.
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("LeanplumCustomMessageManager"), nullptr);
    bridge->CustomMessaging().Trigger("Fullscreen LP Dialog");
    Frames(1);
    EXPECT_EQ(received, 0);
}

TEST_F(LeanplumManagerTest, OffAndroidTheMessageReadsAnswerPlaceholders) {
    // Replaces the fixture's Android setting and must come before Start, which would otherwise
    // register the dialog with the bridge.
    RuntimePlatform::SetCurrent({OperatingSystem::Other, true});
    Counts counts;
    auto manager = Start(true, counts);
    EXPECT_TRUE(bridge->CallsTo(Platform::Android::CustomMessagingStandIn::CLASS_NAME).empty());
    // Texts and files answer with a fixed placeholder and colours with opaque white, so callers
    // need no platform check of their own.
    EXPECT_EQ(manager->GetContextString("Fullscreen LP Dialog", "CTA Web Link"), "Not Implemented");
    EXPECT_EQ(manager->GetContextFile("Fullscreen LP Dialog", "CTA Image"), "Not Implemented");
    const Engine::Color white = manager->GetContextColor("Fullscreen LP Dialog", "Tint");
    EXPECT_FLOAT_EQ(white.g, 1.0f);
    EXPECT_FLOAT_EQ(white.a, 1.0f);
}

TEST_F(LeanplumManagerTest, TheRemoteVariableTakesTheServicesValueAndARejectedDefinitionIsLogged) {
    using Vexlo::Lotto::Common::Data::LeanplumVariables;
    sdk->SetRemoteBool("ShowDeepLinkAd", false);
    Counts counts;
    Start(true, counts);
    ASSERT_NE(LeanplumVariables::ShowDeepLinkAd, nullptr);
    // Until the service answers, the variable holds its local default, true; the scripted remote
    // false replaces it within the two frames.
    EXPECT_TRUE(LeanplumVariables::ShowDeepLinkAd->Value());
    Frames(2);
    EXPECT_FALSE(LeanplumVariables::ShowDeepLinkAd->Value());
    EXPECT_TRUE(Engine::Log::Contains("ShowDeepLinkAd: False"));

    // The variable is static and still set from the first half. Clearing it lets the null check
    // below show that the rejected definition created nothing.
    LeanplumVariables::ShowDeepLinkAd.reset();
    sdk->RejectVariableName("ShowDeepLinkAd");
    LeanplumVariables variables;
    variables.Init();
    EXPECT_EQ(LeanplumVariables::ShowDeepLinkAd, nullptr);
    // Init catches the rejection and logs it, so a refused name does not reach the caller as an
    // exception.
    EXPECT_TRUE(
        Engine::Log::Contains("LeanplumVariables::Init ex: variable name not accepted: ShowDeepLinkAd"));
}

}  // namespace
