#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/core/Settings.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/NativeMessageChannel.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/consent/ConsentBridgeStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "platform/push/NativePushUtils.h"
#include "platform/push/NativePushUtilsStandIn.h"
#include "server/data/ApiVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TRUSTeSDK.h"
#include "server/tracking/TrackingManager.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/InitAppsFlyerCommand.h"
#include "shell/app/InitFirebaseMessagingCommand.h"
#include "shell/app/InitLeanplumCommand.h"
#include "shell/app/InitTRUSTeCommand.h"
#include "shell/app/InitTrackingManagerCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/context/AppContent.h"

namespace {

using namespace Vexlo::Lotto::Command;
using Platform::ScriptedAnswer;
using Platform::Android::AndroidBridgeStandIn;
using Platform::Attribution::AttributionSDKStandIn;
using Platform::Marketing::MarketingSDKStandIn;
using Vexlo::Lotto::AppContent;
using Vexlo::Testing::TrackingRecorder;

// Differs from the ids the device bridge is scripted to give, so a recorded id shows which of the
// two sources was used.
constexpr char ENGINE_DEVICE_ID[] = "engine-device-7";

// The services on an Android device whose configuration switches all of them on.
class ServiceStartsTest : public Engine::Testing::EngineTest {
protected:
    // The base class is set up first, then the settings and platform, then the app's
    // configuration. All of it has to be in place before a command executes, since the tests
    // expect these values back in the recorded calls.
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "tst-Key-7Qm2Xw9");
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::SystemInfo::SetDeviceUniqueIdentifier(ENGINE_DEVICE_ID);
        Engine::SystemInfo::SetApplicationIdentifier("com.example.lotto");
        Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
        bridge = Make<AndroidBridgeStandIn>();
        Platform::Android::AndroidBridge::SetCurrent(bridge);
        marketing = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        attribution = Make<AttributionSDKStandIn>();
        Platform::Attribution::AttributionSDK::SetCurrent(attribution);

        auto app = AppContent::Instance();
        app->BuildNumber = "4.2.0";
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        auto api = app->AppData->Api = Make<Vexlo::Lotto::Data::ApiVO>();
        api->IsLeanplumEnabled = api->IsAppsFlyerEnabled = api->IsTRUSTeEnabled = true;
        api->LeanplumAppID = "lp-app";
        api->LeanplumProdKey = "lp-prod";
        api->LeanplumGcmSenderId = "gcm-1";
        // The iOS and Android values differ on purpose: with the platform set to Android, the
        // attribution test expects "af-android" and the application identifier, so picking
        // "af-ios" or "apple-1" would show up.
        api->AppsFlyeriOSDevKey = "af-ios";
        api->AppleID = "apple-1";
        api->AppsFlyerAndroidDevKey = "af-android";
        api->TRUSTeAccessTokenProd = "access-prod";
        api->TRUSTeAppIdProd = "consent-app";
        api->TRUSTeRefreshTokenProd = "refresh-prod";
        api->TRUSTeSignedClientIdProd = "signed-prod";
        api->TRUSTeHasClientPrefUrlProd = true;
        // Present only to be told apart from the production token: the consent test expects
        // "access-prod", and a start that took the QA value would pass "access-qa" instead.
        api->TRUSTeAccessTokenQA = "access-qa";
    }

    // Executes the command and runs frames (waiting on the disk jobs) until it completes.
    bool Run(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command, double wallSeconds = 5.0) {
        // Shared with the handler by value, because a command that outlasts the wait may still
        // complete after Run has returned, when a plain local would be gone.
        auto done = std::make_shared<bool>(false);
        // Added before Execute, since a command may complete inside that call, as the push token
        // start does; a handler added afterwards would miss it.
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        RunUntilNetwork([done] { return *done; }, wallSeconds);
        // False means the wall-clock limit ran out first, so callers assert on the result before
        // they look at any calls.
        return *done;
    }
    // The event names the marketing service received, in order.
    std::vector<std::string> MarketingEvents() const {
        std::vector<std::string> names;
        for (const auto& call : marketing->Calls())
            if (call.method == "Track") names.push_back(call.args.at(0));
        return names;
    }
    // Keeps the recorded order and returns copies; a method that was never called gives an empty
    // list, which is how tests prove that something did not happen.
    std::vector<MarketingSDKStandIn::Call> MarketingCalls(const std::string& method) const {
        std::vector<MarketingSDKStandIn::Call> calls;
        for (const auto& call : marketing->Calls())
            if (call.method == method) calls.push_back(call);
        return calls;
    }
    std::vector<AttributionSDKStandIn::Call> AttributionCalls(const std::string& method) const {
        std::vector<AttributionSDKStandIn::Call> calls;
        for (const auto& call : attribution->Calls())
            if (call.method == method) calls.push_back(call);
        return calls;
    }
    // Writes the saved record in encrypted form, with the same path given to the cipher and to the
    // file write. The text goes into the JSON unescaped, so it must hold no quotes or backslashes:
    // "ENC-SAVED" becomes {"ENCSSO":"ENC-SAVED"}.
    void SaveAttributionRecord(const std::string& encsso) {
        const std::string path = AppContent::Instance()->GetLocalAppsFlyerFilePath();
        Engine::Testing::WriteFile(
            path, Vexlo::Lotto::App::LocalFileCipher::Encrypt(R"({"ENCSSO":")" + encsso + R"("})", path));
    }

    Engine::Testing::TempDir dir;
    std::shared_ptr<AndroidBridgeStandIn> bridge;
    std::shared_ptr<MarketingSDKStandIn> marketing;
    std::shared_ptr<AttributionSDKStandIn> attribution;
};

}  // namespace

// Both "DISABLED" and an empty text count as no device id and lead to the engine's id, while
// "a1b2c3d4" is passed on as it is.
TEST_F(ServiceStartsTest, TheMarketingStartTakesTheDevicesIdOrTheEnginesWhenTheDeviceHasNone) {
    struct Case {
        std::optional<std::string> answer;  // none: the device never answers
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"DISABLED", ENGINE_DEVICE_ID}, {"", ENGINE_DEVICE_ID}, {"a1b2c3d4", "a1b2c3d4"}}) {
        SCOPED_TRACE(c.answer.value_or("none"));
        bridge->SetStaticStringAnswer(AndroidBridgeStandIn::DEVICE_ID_CLASS,
                                      AndroidBridgeStandIn::DEVICE_ID_METHOD, c.answer);
        TrackingRecorder tracking(std::vector<std::string>{});
        marketing = Make<MarketingSDKStandIn>();
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        ASSERT_TRUE(Run(Make<InitLeanplumCommand>()));
        const auto ids = MarketingCalls("SetDeviceId");
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_EQ(ids[0].args, std::vector<std::string>{c.expected});
        const auto app = MarketingCalls("SetAppIdForProductionMode");
        ASSERT_EQ(app.size(), 1u);
        EXPECT_EQ(app[0].args, (std::vector<std::string>{"lp-app", "lp-prod"}));
        // Registered for tracking: the start's own event reached the service.
        EXPECT_EQ(AppContent::Instance()->TrackingManager->Find("sdk_leanplum"),
                  std::static_pointer_cast<Vexlo::Common::Tracking::ITrackableSDK>(
                      AppContent::Instance()->LeanplumManager));
        EXPECT_EQ(MarketingEvents(), std::vector<std::string>{"LEANPLUM_INITIALIZE"});
    }
}

// The three rounds cover a start that fails, one that never answers, and one that succeeds but
// never delivers its variables. All must end the same way: step completed, no event.
TEST_F(ServiceStartsTest, TheBootGoesOnWhetherTheMarketingStartSucceedsFailsOrIsSilent) {
    // A failed start, or one that gets only one of its two answers, completes the step without the
    // start's event: the time-out stands until both answers are in.
    struct Case {
        ScriptedAnswer started;
        bool variables;
    };
    for (const Case& c : std::vector<Case>{{ScriptedAnswer::Failure, true},
                                           {ScriptedAnswer::Silence, true},
                                           {ScriptedAnswer::Success, false}}) {
        SCOPED_TRACE(static_cast<int>(c.started));
        marketing = Make<MarketingSDKStandIn>();
        marketing->SetStartAnswer(c.started);
        marketing->SetDeliversVariables(c.variables);
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        TrackingRecorder tracking(std::vector<std::string>{});
        bool completed = false;
        auto start = Make<InitLeanplumCommand>();
        start->OnComplete().Add([&] { completed = true; });
        start->Execute();
        // One second past the manager's own time-out, so a step that ends only by timing out has
        // ended before the flag is read.
        Advance(Vexlo::Common::SDK::LeanplumManager::DEFAULT_INIT_TIMEOUT_SECONDS + 1);
        EXPECT_TRUE(completed);
        EXPECT_TRUE(MarketingEvents().empty());
    }
    // Switched off, the manager answers at once and drops the start's event.
    AppContent::Instance()->AppData->Api->IsLeanplumEnabled = false;
    marketing = Make<MarketingSDKStandIn>();
    Platform::Marketing::MarketingSDK::SetCurrent(marketing);
    TrackingRecorder tracking(std::vector<std::string>{});
    ASSERT_TRUE(Run(Make<InitLeanplumCommand>()));
    EXPECT_FALSE(AppContent::Instance()->LeanplumManager->IsEnabled());
    EXPECT_TRUE(MarketingCalls("Start").empty());
    EXPECT_TRUE(MarketingEvents().empty());
}

// The saved record and the fresh answer carry different values, "ENC-SAVED" and "ENC-NEW", so the
// checks can tell that the answer goes to the manager while the record read from disk stays in
// AppContent.
TEST_F(ServiceStartsTest, TheAttributionStartRegistersOnTheAnswerThenReadsTheSavedRecordThenTracks) {
    SaveAttributionRecord("ENC-SAVED");
    attribution->SetConversionAnswer(ScriptedAnswer::Success,
                                     R"({"af_status":"Non-organic","encsso":"ENC-NEW"})");
    TrackingRecorder tracking({"sdk_leanplum"});
    auto app = AppContent::Instance();
    // What the app held when the start's event arrived.
    bool registeredThen = false;
    std::optional<std::string> savedThen;
    // Takes a snapshot at the moment of delivery. Looking only after completion would find the
    // registration and the record in place even if the event had been sent before them.
    tracking.OnDelivery([&](const TrackingRecorder::Delivery& d) {
        if (d.event != "APPSFLYER_INITIALIZE") return;
        registeredThen = app->TrackingManager->Find("sdk_appsflyer") != nullptr;
        // Left empty when no record has been loaded yet, so the later comparison with "ENC-SAVED"
        // fails cleanly instead of reading through a null pointer.
        if (app->StoredAppsFlyerConversionData) savedThen = app->StoredAppsFlyerConversionData->ENCSSO;
    });
    bool completed = false;
    auto start = Make<InitAppsFlyerCommand>();
    start->OnComplete().Add([&] { completed = true; });
    start->Execute();
    // No frame has run since Execute, so the answer can't have been handled yet and the name must
    // still be unregistered.
    EXPECT_EQ(app->TrackingManager->Find("sdk_appsflyer"), nullptr) << "not before the answer";
    RunUntilNetwork([&] { return completed; });
    ASSERT_TRUE(completed);

    const auto init = AttributionCalls("SetDeveloperKey");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args, std::vector<std::string>{"af-android"});
    EXPECT_EQ(AttributionCalls("SetAppID")[0].args, std::vector<std::string>{"com.example.lotto"});
    EXPECT_EQ(app->AppsFlyerManager->EncSSO(), "ENC-NEW");
    EXPECT_TRUE(registeredThen);
    EXPECT_EQ(savedThen, "ENC-SAVED");
    // To both services, without parameters of the app's own.
    EXPECT_EQ(tracking.Deliveries(),
              (std::vector<TrackingRecorder::Delivery>{{"sdk_leanplum", "APPSFLYER_INITIALIZE", {}, false}}));
    const auto rich = AttributionCalls("TrackRichEvent");
    ASSERT_EQ(rich.size(), 1u);
    EXPECT_EQ(rich[0].args, std::vector<std::string>{"APPSFLYER_INITIALIZE"});
    // The recorder saw the same event with no parameters, so the "Platform" entry is added on the
    // way from the tracking manager to the SDK.
    EXPECT_EQ(rich[0].values, (Platform::TextTable{{"Platform", "Android"}}));
}

TEST_F(ServiceStartsTest, TheWaitForTheAttributionAnswerIsBoundedAndALateAnswerChangesNothing) {
    struct Case {
        std::optional<std::string> setting;
        float wait;
    };
    // The unset case has to come first: nothing clears the setting between rounds, so after "3" it
    // could no longer be absent. The text "soon" is no number and must give the default wait
    // again.
    for (const Case& c :
         std::vector<Case>{{std::nullopt, InitAppsFlyerCommand::DEFAULT_CONVERSION_DATA_WAIT_SECONDS},
                           {"3", 3.0f},
                           {"soon", InitAppsFlyerCommand::DEFAULT_CONVERSION_DATA_WAIT_SECONDS}}) {
        SCOPED_TRACE(c.setting.value_or("unset"));
        if (c.setting)
            Tarsil::Core::Settings::Set(InitAppsFlyerCommand::SETTING_CONVERSION_DATA_WAIT, *c.setting);
        attribution = Make<AttributionSDKStandIn>();
        attribution->SetConversionAnswer(ScriptedAnswer::Silence);
        Platform::Attribution::AttributionSDK::SetCurrent(attribution);
        TrackingRecorder tracking({"sdk_leanplum"});
        // Cleared in each round so that the search through the log at the end sees only lines from
        // this start and its late answer.
        Engine::Log::Clear();
        bool completed = false;
        auto start = Make<InitAppsFlyerCommand>();
        start->OnComplete().Add([&] { completed = true; });
        start->Execute();
        // Brackets the limit from both sides: with the setting "3", the step must still be open at
        // 2.9 seconds, and the wait is over by 3.1.
        Advance(c.wait - 0.1);
        EXPECT_FALSE(completed);
        Advance(0.2);
        // The end of the wait is not yet the end of the step, as the saved record is still read
        // through disk jobs, which need further frames.
        RunUntilNetwork([&] { return completed; });
        ASSERT_TRUE(completed);
        EXPECT_EQ(tracking.Events(), std::vector<std::string>{"APPSFLYER_INITIALIZE"});
        auto app = AppContent::Instance();
        EXPECT_NE(app->TrackingManager->Find("sdk_appsflyer"), nullptr);

        // The answer comes after all: no second registration, no second event.
        Platform::Android::NativeMessageChannel::Send(
            Vexlo::Common::SDK::AppsFlyerManager::CALLBACK_OBJECT_NAME, "didReceiveConversionData",
            R"({"encsso":"LATE"})");
        Frames(3);
        // Without this check, the ones after it would also pass if the message had been lost on
        // its way, and would prove nothing about a late answer.
        ASSERT_EQ(app->AppsFlyerManager->EncSSO(), "LATE") << "the late answer reached the manager";
        EXPECT_EQ(tracking.Events(), std::vector<std::string>{"APPSFLYER_INITIALIZE"});
        EXPECT_EQ(AttributionCalls("TrackRichEvent").size(), 1u);
        for (const auto& line : Engine::Log::Lines())
            EXPECT_EQ(line.text.find("threw"), std::string::npos) << line.text;
        // The callback object name is the same constant in every round, so the old manager is
        // disposed of before the next start. Dispose comes before the reset because the pointer is
        // needed to call it.
        app->AppsFlyerManager->Dispose();
        app->AppsFlyerManager.reset();
    }
}

// No recorder is created here, so the tracking manager found at the end is the one the command
// made itself.
TEST_F(ServiceStartsTest, TheTrackingStartMakesTheManagerAndStartsBothServicesInOrder) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool completed = false;
    auto start = Make<InitTrackingManagerCommand>();
    start->OnComplete().Add([&] { completed = true; });
    start->Execute();
    Advance(4.9);
    EXPECT_FALSE(AppContent::Instance()->TrackingManager) << "nothing while offline";
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The network returns at 4.9 seconds and the clock then passes five, after which the start is
    // expected to go ahead; frames are run next for the disk work.
    Advance(0.2);
    RunUntilNetwork([&] { return completed; });
    ASSERT_TRUE(completed);
    auto app = AppContent::Instance();
    ASSERT_TRUE(app->TrackingManager);
    EXPECT_NE(app->TrackingManager->Find("sdk_leanplum"), nullptr);
    EXPECT_NE(app->TrackingManager->Find("sdk_appsflyer"), nullptr);
    // The marketing service also receives the attribution event, which shows that it was already
    // registered when the second start sent its own.
    EXPECT_EQ(MarketingEvents(), (std::vector<std::string>{"LEANPLUM_INITIALIZE", "APPSFLYER_INITIALIZE"}));
    // The attribution start came after the marketing start had answered.
    ASSERT_FALSE(attribution->Calls().empty());
    EXPECT_EQ(MarketingCalls("Start").size(), 1u);
}

TEST_F(ServiceStartsTest, TheConsentStartPassesTheProductionValuesInOrderAndDoesNotWait) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    TrackingRecorder tracking({"sdk_leanplum"});
    bool completed = false;
    auto start = Make<InitTRUSTeCommand>();
    start->OnComplete().Add([&] { completed = true; });
    start->Execute();
    Advance(4.9);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(bridge->ConsentBridge().IsStarted());
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    // Asserted straight after the clock moves, with no further waiting and no consent answer
    // scripted: starting the service is enough to complete the step.
    ASSERT_TRUE(completed);
    // The position of each value matters. The fourth was never configured and must arrive as
    // absent, not as an empty text, and the boolean setting arrives as the text "true".
    EXPECT_EQ(bridge->ConsentBridge().StartArguments(),
              (std::vector<std::optional<std::string>>{"access-prod", "consent-app", "refresh-prod",
                                                       std::nullopt, "PROD", "signed-prod", "true"}));
    EXPECT_TRUE(AppContent::Instance()->TRUSTeSDK->IsEnabled());
    EXPECT_EQ(tracking.Events(), std::vector<std::string>{"TRUSTE_INITIALIZE"});
}

TEST_F(ServiceStartsTest, ThePushTokenStartCompletesAtOnceAndLeavesNoListenerBehind) {
    auto push = Platform::Push::NativePushUtils::StandIn();
    ASSERT_TRUE(push);
    // Later counts are compared with this baseline, so listeners that were there before the start
    // don't disturb the result.
    const size_t before = push->OnTokenReceived.Count();
    bool completed = false;
    auto start = Make<InitFirebaseMessagingCommand>();
    // The check runs inside the completion handler because that is the only moment to see the
    // command's own listener: it is still attached while handlers run and gone once Execute
    // returns.
    start->OnComplete().Add([&] {
        completed = true;
        EXPECT_EQ(push->OnTokenReceived.Count(), before + 1) << "listening while it completes";
    });
    start->Execute();
    // No frame runs between Execute and this check, so completion has to happen within the call
    // itself, before any token has been delivered.
    EXPECT_TRUE(completed);
    EXPECT_EQ(push->OnTokenReceived.Count(), before);
    // A token that arrives after the step has ended must be harmless, even though the command's
    // listener is gone; the test only needs this call to return normally.
    push->DeliverToken("TOKEN-1");
}
