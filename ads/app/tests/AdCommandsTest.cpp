/*
 * Exercises the preload, show and placement commands against scripted ad handles whose loads and
 * shows end when the test says so. Run attaches a completion counter and then executes the
 * command; the test moves time with Advance or Frames and compares the count before and after each
 * expected end. Handle counters show whether an ad was loaded or shown, and the listener total
 * shows whether a command let go of the handle. The counter object is shared by all commands of
 * one test, so it is set back to 0 between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/app/CallPlacementCommand.h"
#include "ads/app/CallRewardedPlacementCommand.h"
#include "ads/app/LoadAdHandleCommand.h"
#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/app/ShowAdHandleCommand.h"
#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/WaterfallHandle.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "path/load/RewardedAdVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/context/AppContent.h"

namespace {

using AdTesting::ScriptedAdHandle;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Command::ICommand;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::CallPlacementCommand;
using Vexlo::Lotto::CallRewardedPlacementCommand;
using Vexlo::Lotto::LoadAdHandleCommand;
using Vexlo::Lotto::ShowAdHandleCommand;
using S = AdHandleState;

// Counts how often a command completed.
struct Completions : Engine::Object {
    int count = 0;
    void Watch(ICommand& command) {
        command.OnComplete().Add(this, [this] { ++count; });
    }
};

// Sets up an app configuration with a 3 second load time-out and a 1 second pause after an ad. The
// times passed to Advance in the tests are chosen just below and just above these two values.
class AdCommandsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = AppContent::Instance();
        app->Init();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SetAdLoadTimeoutSeconds(3);
        app->AppData->Config->SetPostAdCompleteDelay(1);
        completions = Make<Completions>();
    }
    void TearDown() override {
        // The fixture gives up its reference to the app before the engine is torn down.
        app.reset();
        EngineTest::TearDown();
    }

    // Starts the command with its completions counted.
    template <typename C>
    std::shared_ptr<C> Run(std::shared_ptr<C> command) {
        // Watching must come before Execute, because several commands complete inside that call.
        completions->Watch(*command);
        command->Execute();
        return command;
    }

    // Adds up the listeners on all five events of a handle; 0 means that a command has removed
    // every one it added.
    static size_t Listeners(ScriptedAdHandle& h) {
        return h.OnLoadSuccess().Count() + h.OnLoadFailure().Count() + h.OnShowSuccess().Count() +
               h.OnShowFailure().Count() + h.OnTimeout().Count();
    }

    std::shared_ptr<AppContent> app;
    std::shared_ptr<Completions> completions;
};

// --- Preloading ----------------------------------------------------------------------------------

TEST_F(AdCommandsTest, ThePreloadFollowsItsStateTable) {
    // In these five states the load is over, so the command completes inside Execute, does not
    // load and leaves the state as it was.
    for (S state : {S::Timeout, S::Error, S::ShowComplete, S::Showing, S::LoadComplete}) {
        auto handle = Make<ScriptedAdHandle>();
        handle->Force(state);
        completions->count = 0;
        Run(Make<LoadAdHandleCommand>(handle, 0.0f));
        EXPECT_EQ(completions->count, 1) << ToString(state);
        EXPECT_EQ(handle->loads, 0) << ToString(state);
        EXPECT_EQ(handle->CurrentState(), state);
    }
    EXPECT_TRUE(Engine::Log::Contains("[LoadAdHandleCommand] m_AdHandle.CurrentState=LoadComplete"));
    EXPECT_TRUE(Engine::Log::Contains("[LoadAdHandleCommand] isStateSupported=True"));

    // An idle handle is loaded with the given time-out; each end of its load completes the command.
    const char* endings[] = {"success", "failure", "timeout"};
    // The std::string loop variable makes the comparisons below compare text instead of pointers.
    for (const std::string ending : endings) {
        auto handle = Make<ScriptedAdHandle>();
        completions->count = 0;
        Run(Make<LoadAdHandleCommand>(handle, 2.0f));
        EXPECT_EQ(handle->loads, 1);
        EXPECT_EQ(completions->count, 0) << ending;
        if (ending == "success") handle->FinishLoad(true);
        if (ending == "failure") handle->FinishLoad(false);
        // 2.5 seconds is past the 2 second time-out given to the command.
        if (ending == "timeout") Advance(2.5);
        EXPECT_EQ(completions->count, 1) << ending;
        // A further load event after the end must not count again; the command has already removed
        // its listeners.
        handle->FinishLoad(true);
        EXPECT_EQ(completions->count, 1) << ending;
        EXPECT_EQ(Listeners(*handle), 0u) << ending;
    }
}

TEST_F(AdCommandsTest, APreloadOfALoadingHandleWaitsForItWithoutLoadingAgain) {
    auto handle = Make<ScriptedAdHandle>();
    // This load is the one counted below: loads stays at 1 because the command only waits.
    handle->Load(0);
    Run(Make<LoadAdHandleCommand>(handle, 0.0f));
    EXPECT_EQ(handle->loads, 1);
    EXPECT_TRUE(Engine::Log::Contains("[LoadAdHandleCommand] WaitForLoaded"));
    EXPECT_EQ(completions->count, 0);
    // A failed load ends the wait just as a successful one does.
    handle->FinishLoad(false);
    EXPECT_EQ(completions->count, 1);
}

TEST_F(AdCommandsTest, APreloadOfAnEmptyWaterfallCompletesInsideExecute) {
    // No placement of this name is configured, so the waterfall has no network to try and its load
    // fails within the call. The completion is therefore counted without moving time.
    auto waterfall = app->AdsController()->GetWaterfallHandle(app->AppData->GetPlacement("Nothing"));
    Run(Make<LoadAdHandleCommand>(waterfall, 0.0f));
    EXPECT_EQ(completions->count, 1);
    EXPECT_EQ(waterfall->CurrentState(), S::Error);
}

TEST_F(AdCommandsTest, ADisposedPreloadHearsNothingMore) {
    auto handle = Make<ScriptedAdHandle>();
    auto command = Run(Make<LoadAdHandleCommand>(handle, 0.0f));
    command->Dispose();
    // Disposal alone removes the listeners, before any load event arrives.
    EXPECT_EQ(Listeners(*handle), 0u);
    handle->FinishLoad(true);
    EXPECT_EQ(completions->count, 0);
}

// --- Showing an interstitial ---------------------------------------------------------------------

TEST_F(AdCommandsTest, WithSkipAHandleNotLoadedIsSkipped) {
    // Neither an idle nor a loading handle is ready, so with the skip flag both end inside Execute
    // without a load or a listener left behind.
    for (S state : {S::Idle, S::Loading}) {
        auto handle = Make<ScriptedAdHandle>();
        handle->Force(state);
        completions->count = 0;
        Run(Make<ShowAdHandleCommand>(handle, true));
        EXPECT_EQ(completions->count, 1) << ToString(state);
        EXPECT_EQ(handle->loads, 0);
        EXPECT_EQ(Listeners(*handle), 0u);
    }
    // A loaded one is shown all the same.
    auto loaded = Make<ScriptedAdHandle>();
    loaded->Force(S::LoadComplete);
    completions->count = 0;
    Run(Make<ShowAdHandleCommand>(loaded, true));
    EXPECT_EQ(loaded->shows, 1);
    // Still 0 because the ad is up and has not ended.
    EXPECT_EQ(completions->count, 0);
}

TEST_F(AdCommandsTest, AnIdleHandleIsLoadedShownAndCompletedAfterThePostAdPause) {
    auto handle = Make<ScriptedAdHandle>();
    Run(Make<ShowAdHandleCommand>(handle, false));
    EXPECT_EQ(handle->loads, 1);
    EXPECT_TRUE(Engine::Log::Contains("<color=#00FF00>[ScriptedAdHandle] Load: State='Idle'</color>"));
    handle->FinishLoad(true);
    EXPECT_EQ(handle->shows, 1);
    // Two seconds is longer than the pause, which shows that the pause counts from the end of the
    // show and not from its start.
    Advance(2);
    EXPECT_EQ(completions->count, 0) << "the ad is still up";
    handle->FinishShow(true);
    // 0.9 seconds is still inside the 1 second pause; the next step brings the total to 1.1 and
    // past it.
    Advance(0.9);
    EXPECT_EQ(completions->count, 0);
    Advance(0.2);
    EXPECT_EQ(completions->count, 1);
    // More time brings no second completion.
    Advance(5);
    EXPECT_EQ(completions->count, 1);
}

TEST_F(AdCommandsTest, TheLoadUsesTheConfiguredTimeOutAndFiveWhenNoneIsConfigured) {
    // The configured 3 is used as it is, while 0 and -2 both fall back to 5.
    for (float configured : {3.0f, 0.0f, -2.0f}) {
        app->AppData->Config->SetAdLoadTimeoutSeconds(configured);
        const double expected = configured > 0 ? configured : 5;
        auto handle = Make<ScriptedAdHandle>();
        completions->count = 0;
        Run(Make<ShowAdHandleCommand>(handle, false));
        // For a limit of 3 this stops at 2.9 seconds and the next step reaches 3.1; for 5 the two
        // points are 4.9 and 5.1.
        Advance(expected - 0.1);
        EXPECT_EQ(handle->CurrentState(), S::Loading) << configured;
        Advance(0.2);
        EXPECT_EQ(handle->CurrentState(), S::Timeout) << configured;
        EXPECT_EQ(completions->count, 1) << "at once after a time-out, " << configured;
    }
}

TEST_F(AdCommandsTest, AFailedLoadCompletesAtOnceAndAFailedShowAfterThePause) {
    auto failing = Make<ScriptedAdHandle>();
    Run(Make<ShowAdHandleCommand>(failing, false));
    failing->FinishLoad(false);
    // No ad was seen, so the command ends without the pause and no time has to pass.
    EXPECT_EQ(completions->count, 1);

    auto badShow = Make<ScriptedAdHandle>();
    completions->count = 0;
    Run(Make<ShowAdHandleCommand>(badShow, false));
    badShow->FinishLoad(true);
    badShow->FinishShow(false);
    // A failed show still goes through the pause, so nothing is counted until 1.1 seconds have
    // passed.
    EXPECT_EQ(completions->count, 0);
    Advance(1.1);
    EXPECT_EQ(completions->count, 1);

    // A handle in one of these states is used up: the command ends at once and neither loads nor
    // shows it.
    for (S used : {S::Error, S::Timeout, S::ShowComplete}) {
        auto handle = Make<ScriptedAdHandle>();
        handle->Force(used);
        completions->count = 0;
        Run(Make<ShowAdHandleCommand>(handle, false));
        EXPECT_EQ(completions->count, 1) << ToString(used);
        EXPECT_EQ(handle->shows + handle->loads, 0);
    }
}

TEST_F(AdCommandsTest, AHandleFoundShowingIsWaitedForNotShownAgain) {
    for (bool success : {true, false}) {
        auto handle = Make<ScriptedAdHandle>();
        // The show was started elsewhere, so the command only waits for its end and then keeps the
        // usual pause, whether it succeeded or failed.
        handle->Force(S::Showing);
        completions->count = 0;
        Run(Make<ShowAdHandleCommand>(handle, false));
        EXPECT_EQ(handle->shows, 0);
        handle->FinishShow(success);
        Advance(0.9);
        EXPECT_EQ(completions->count, 0) << success;
        Advance(0.2);
        EXPECT_EQ(completions->count, 1) << success;
    }
}

// A path's preload loads without a time-out: a show that finds that load still running waits for
// it only as long as its own load could take, and then lets the path go on.
TEST_F(AdCommandsTest, AHandleFoundLoadingIsWaitedForAtMostTheAdLoadTimeOut) {
    auto silent = Make<ScriptedAdHandle>();
    // Loaded with 0, the handle has no time-out of its own, so only the command's 3 second limit
    // can end the wait.
    silent->Load(0);
    Run(Make<ShowAdHandleCommand>(silent, false));
    Advance(2.9);
    EXPECT_EQ(completions->count, 0);
    // This brings the wait to 3.1 seconds; the command gives up, completes and takes its listeners
    // off.
    Advance(0.2);
    EXPECT_EQ(completions->count, 1);
    EXPECT_EQ(Listeners(*silent), 0u);
    // A load that succeeds after the command gave up must neither show the ad nor complete the
    // command again.
    silent->FinishLoad(true);
    EXPECT_EQ(silent->shows, 0);
    EXPECT_EQ(completions->count, 1);

    // A load that ends in time is shown, and the wait's limit no longer applies.
    auto answering = Make<ScriptedAdHandle>();
    answering->Load(0);
    completions->count = 0;
    Run(Make<ShowAdHandleCommand>(answering, false));
    // Two seconds is within the 3 second limit, so the ad is shown.
    Advance(2);
    answering->FinishLoad(true);
    EXPECT_EQ(answering->shows, 1);
    // Now 7 seconds after the start, well past the limit; a wait timer left running would have
    // completed the command here.
    Advance(5);
    EXPECT_EQ(completions->count, 0) << "the ad is still up";
    answering->FinishShow(true);
    Advance(1.1);
    EXPECT_EQ(completions->count, 1);
}

TEST_F(AdCommandsTest, AShowDisposedWhileItWaitsHearsNothingMore) {
    auto handle = Make<ScriptedAdHandle>();
    auto command = Run(Make<ShowAdHandleCommand>(handle, false));
    handle->FinishLoad(true);
    handle->FinishShow(true);
    command->Dispose();  // during the post-ad pause
    // Long enough for the 1 second pause to run out, so a timer call not cancelled by the disposal
    // would be counted.
    Advance(3);
    EXPECT_EQ(completions->count, 0);

    auto loading = Make<ScriptedAdHandle>();
    auto second = Run(Make<ShowAdHandleCommand>(loading, false));
    // Here the disposal comes during the load; the later success finds no listener and shows
    // nothing.
    second->Dispose();
    EXPECT_EQ(Listeners(*loading), 0u);
    loading->FinishLoad(true);
    EXPECT_EQ(loading->shows, 0);
    EXPECT_EQ(completions->count, 0);
}

TEST_F(AdCommandsTest, AWaterfallShownGetsTheAdLoadTimeOutForItsFallThrough) {
    // The placement lists no networks because the two handles are added by hand below; they are
    // tried in the order in which they are added.
    auto placement = Make<Tarsil::Ads::Data::AdWaterfallVO>(
        "PostRoll", Tarsil::Ads::Data::AdWaterfallVO::NetworkList{}, Tarsil::Ads::Data::AdType::Interstitial);
    auto waterfall = Make<Tarsil::Ads::Handle::WaterfallHandle>(placement);
    auto first = Make<ScriptedAdHandle>();
    auto silent = Make<ScriptedAdHandle>();
    waterfall->AddHandle(first);
    waterfall->AddHandle(silent);
    Run(Make<ShowAdHandleCommand>(waterfall, false));
    first->FinishLoad(true);
    // The failed show makes the waterfall turn to its second handle, which starts loading and does
    // not answer.
    first->FinishShow(false);
    EXPECT_EQ(silent->loads, 1);
    // After 3.1 seconds the load time-out has ended the second handle too. None is left, so the
    // waterfall reports an error.
    Advance(3.1);
    EXPECT_EQ(waterfall->CurrentState(), S::Error);
    // The error counts as a failed show, so the 1 second pause still comes before the completion.
    Advance(1.1);
    EXPECT_EQ(completions->count, 1);
}

// --- Placements ----------------------------------------------------------------------------------

TEST_F(AdCommandsTest, APlacementCompletesOneFrameAfterItsEndAndAtOnceWithoutAName) {
    // An empty name completes inside Execute, without waiting for a frame.
    Run(Make<CallPlacementCommand>(""));
    EXPECT_EQ(completions->count, 1);

    // A name the configuration lacks: an empty waterfall, which fails inside the load.
    completions->count = 0;
    Run(Make<CallPlacementCommand>("Unknown"));
    // The load has already failed, but the command holds its completion back until the next frame.
    EXPECT_EQ(completions->count, 0);
    Frames(1);
    EXPECT_EQ(completions->count, 1);

    // A placement over a network nobody registered: its null handle fails one frame later, the
    // command one frame after that.
    auto network = Make<Vexlo::Lotto::Ads::Data::LottoAdNetworkVO>("mopub", "id");
    app->AppData->SetAds(
        {Make<Vexlo::Lotto::Ads::Data::LottoAdVO>("PostRollLotto", Tarsil::Ads::Data::AdType::Interstitial,
                                                  Vexlo::Lotto::Ads::Data::LottoAdVO::NetworkList{network})});
    completions->count = 0;
    Run(Make<CallPlacementCommand>("PostRollLotto"));
    Frames(1);
    EXPECT_EQ(completions->count, 0);
    Frames(1);
    EXPECT_EQ(completions->count, 1);
    // Further frames must not complete it again.
    Frames(3);
    EXPECT_EQ(completions->count, 1);
    EXPECT_TRUE(Engine::Log::Contains("CallPlacementCommand - EXECUTE"));
}

TEST_F(AdCommandsTest, APlacementShowsItselfOnceLoadedAndEndsOneFrameAfterTheShow) {
    auto mopub = Make<AdTesting::ScriptedNetwork>("mopub");
    // Registered under "mopub", the key used by the placement's network entry below, so that the
    // placement gets its handles from this scripted network.
    app->AdsController()->AddNetwork(mopub);
    app->AppData->SetAds({Make<Vexlo::Lotto::Ads::Data::LottoAdVO>(
        "PreRollLotto", Tarsil::Ads::Data::AdType::Interstitial,
        Vexlo::Lotto::Ads::Data::LottoAdVO::NetworkList{
            Make<Vexlo::Lotto::Ads::Data::LottoAdNetworkVO>("mopub", "id")})});
    for (bool shown : {true, false}) {
        completions->count = 0;
        Run(Make<CallPlacementCommand>("PreRollLotto"));
        // Each round asks the network for a new handle, and the last in its list belongs to the
        // current command.
        auto child = mopub->handles.back();
        EXPECT_EQ(child->AdUnitName(), "PreRollLotto");
        child->FinishLoad(true);
        EXPECT_EQ(child->shows, 1) << "shown as soon as it loaded";
        Frames(3);
        EXPECT_EQ(completions->count, 0) << "the ad is still up";
        child->FinishShow(shown);
        // The end of the show alone does not complete the command; the next frame does, for a
        // failed show as well.
        EXPECT_EQ(completions->count, 0);
        Frames(1);
        EXPECT_EQ(completions->count, 1) << shown;
    }
}

TEST_F(AdCommandsTest, TheFirstPlacementToEndAfterADeepLinkTracksItOnce) {
    // Recording starts before the commands run so that their events are caught.
    Vexlo::Testing::TrackingRecorder tracking;
    app->TrackAdAsDeeplinkAd = true;
    Run(Make<CallPlacementCommand>("Unknown"));
    // Both placements end, but the first to do so clears the flag, so the event is tracked once
    // and not twice.
    Run(Make<CallPlacementCommand>("AlsoUnknown"));
    Frames(2);
    EXPECT_EQ(completions->count, 2);
    EXPECT_FALSE(app->TrackAdAsDeeplinkAd);
    EXPECT_EQ(tracking.Events(),
              std::vector<std::string>{Vexlo::Lotto::Data::TrackingConstants::DEEPLINKADSHOWN});
}

TEST_F(AdCommandsTest, APlacementDisposedBeforeItsEndHearsNothingMore) {
    auto command = Run(Make<CallPlacementCommand>("Unknown"));
    // The load failed inside Execute and the completion is due one frame later; disposing in
    // between cancels it.
    command->Dispose();
    Frames(3);
    EXPECT_EQ(completions->count, 0);
}

TEST_F(AdCommandsTest, TheRewardedPlacementStubStartsNothingAndEndsThroughItsHandlers) {
    auto ad = Make<Vexlo::Lotto::Data::RewardedAdVO>(std::string("rv"), std::string("key"), 50);
    auto command = Run(Make<CallRewardedPlacementCommand>(ad));
    // Five frames without a completion show that the stub does not end by itself.
    Frames(5);
    EXPECT_EQ(completions->count, 0);
    EXPECT_TRUE(Engine::Log::Contains("CallRewardedPlacementCommand - EXECUTE"));
    // Both outcomes are reported within one frame, yet the command completes once and the log
    // names the failure, which came first.
    command->HandleCallPlacementOnFailure();
    command->HandleCallPlacementOnSuccess();
    Frames(1);
    EXPECT_EQ(completions->count, 1);
    EXPECT_TRUE(
        Engine::Log::Contains("[CallRewardedPlacementCommand] COMPLETE - Failure: [RewardedAdVO] Name='rv'"));
}

}  // namespace
