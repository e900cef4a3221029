/*
 * Drives KenoPathManager through its alerts, path steps and handlers, and checks what comes out as
 * server requests, log lines, tracking events, dialogs and screen init data. A test queues JSON
 * answers for the load-path address, calls ShowKenoPath or a handler, then runs frames or advances
 * time until a condition holds. The fixture puts recording fakes behind the manager's screen
 * factories, so a fake pointer that turns non-null means the manager has asked for that screen.
 * Tests then raise the fakes' events by hand to play the user's part. Answers must be queued
 * before the call that loads them, and tests that need the path to run first push the draw warning
 * far ahead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/app/LottoAdNetworkVO.h"
#include "ads/app/LottoAdVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/Answer.h"
#include "devtools/legacy/KenoPathManager.h"
#include "devtools/legacy/KenoPathScreens.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/system/DateTime.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/path/KenoMaintenancePromptController.h"
#include "games/keno/path/KenoPathRegistrationModalController.h"
#include "games/keno/records/CheckKenoPathSRVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"

namespace {

using LegacyTesting::AppContent;
using Tarsil::System::DateTime;
using Vexlo::Lotto::Data::KenoLiveDrawNotificationVO;
using Vexlo::Lotto::Data::KenoLiveDrawVO;
using Vexlo::Lotto::Manager::KenoPathManager;
using Vexlo::Lotto::Manager::KenoPathScreens;
using ViewState = KenoPathManager::ViewState;

// The same strings serve to script answers and to count requests, so a count covers just the one
// address it names.
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";
constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";
constexpr const char* COMPLETE_MINI_PATH = "/api/1.0/keno/complete-mini-path";
constexpr const char* GET_MACHINE = "/api/1.0/slots/get-machine";

// The name is a path below the fixtures folder without its ending, such as
// "keno/load-path.keno-card". A file that can't be opened gives an empty string rather than an
// error, so a mistyped name shows up later as a bad server answer.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/api/1.0/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts log lines, not occurrences: a line that holds the text twice counts once. The match is on
// a substring, so callers add marks like "] - " and "<" to pin a whole message, or cut a message
// short to count several endings together.
size_t LogCount(const std::string& part) {
    size_t n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(part) != std::string::npos) ++n;
    return n;
}

// The events are public so that a test can raise them. Set chosenId before invoking chosen,
// because the manager asks for the chosen ID while it handles that event.
class FakeMiniPathChoices : public Engine::Object, public KenoPathScreens::IMiniPathChoicesScreen {
public:
    Engine::Event<>& OnPathChosen() override { return chosen; }
    Engine::Event<>& OnExitToMainMenu() override { return toMenu; }
    Engine::Event<>& OnExitPathToPreLiveDraw() override { return toPreLive; }
    Engine::Event<>& OnExitPathToLiveDraw() override { return toLive; }
    Engine::Event<>& OnPlayInComplete() override { return playedIn; }
    int32_t ChosenMiniPathID() const override { return chosenId; }
    Engine::Event<> chosen, toMenu, toPreLive, toLive, playedIn;
    int32_t chosenId = 0;
};

// Counts calls instead of acting on them, so a test can tell a HUD that was merely made from one
// that was put into play mode.
class FakeTimeWasterHUD : public Engine::Object, public KenoPathScreens::ITimeWasterHUD {
public:
    Engine::Event<>& OnPlayClicked() override { return played; }
    void StartPlayMode() override { ++playModes; }
    void Close() override { ++closes; }
    Engine::Event<> played;
    int playModes = 0;
    int closes = 0;
};

class FakeSlotMachine : public Engine::Object, public KenoPathScreens::ISlotMachineScreen {
public:
    // With no path game behind the fake, slot tests wait for the fake itself to exist and not for
    // ActivePathGame().
    std::shared_ptr<Vexlo::Lotto::Path::ViewPathGameController> PathGame() override { return nullptr; }
    Engine::Event<>& OnExitCasualSlots() override { return exited; }
    void Show() override { ++shows; }
    Engine::Event<> exited;
    int shows = 0;
};

class FakeLiveDrawing : public Engine::Object, public KenoPathScreens::ILiveDrawingScreen {
public:
    // Keeps the record the manager passed in its init data, so DrawingVO() hands back the very
    // same object, live flag included.
    explicit FakeLiveDrawing(std::shared_ptr<KenoLiveDrawVO> drawVO) : drawing(std::move(drawVO)) {}
    Engine::Event<>& OnPlayOutComplete() override { return playedOut; }
    std::shared_ptr<KenoLiveDrawVO> DrawingVO() const override { return drawing; }
    Engine::Event<> playedOut;
    std::shared_ptr<KenoLiveDrawVO> drawing;
};

// The manager's steps and alerts on the app's screens and the local game server. The screens built
// elsewhere are stand-ins behind the manager's screen slots that record the init data they get.
class KenoPathManagerStepsTest : public LegacyTesting::LegacyScreenTest {
protected:
    // Order matters here: the app is initialised and the user signed in before the app data is
    // filled, and the screen factories are in place before a test body can make the manager open a
    // screen.
    void SetUp() override {
        LegacyScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The slot machines' images go to the group the app registers at its start.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_KenoSlotMachines", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        manager = app->KenoPathManager;
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        // A pre-live screen has no fake object. The manager's request is stored and nothing is
        // returned, so preLive.size() is the number of times the screen was opened.
        KenoPathScreens::SetPreLiveDrawing(
            [this](const KenoPathScreens::PreLiveDrawingInit& init) { preLive.push_back(init); });
        // This factory and the ones below keep the newest fake in a fixture member. The member is
        // null until the first request, and a later request replaces it, while the init vectors
        // keep the whole sequence.
        KenoPathScreens::SetMiniPathChoices([this](const KenoPathScreens::MiniPathChoicesInit& init) {
            miniPathInits.push_back(init);
            miniPath = Make<FakeMiniPathChoices>();
            return miniPath;
        });
        KenoPathScreens::SetTimeWasterHUD([this] {
            hud = Make<FakeTimeWasterHUD>();
            return hud;
        });
        KenoPathScreens::SetSlotMachine([this](const KenoPathScreens::SlotMachineInit& init) {
            slotInits.push_back(init);
            slots = Make<FakeSlotMachine>();
            return slots;
        });
        KenoPathScreens::SetLiveDrawing([this](const KenoPathScreens::LiveDrawingInit& init) {
            drawing = Make<FakeLiveDrawing>(init.DrawVO);
            return drawing;
        });
        // The counter goes up when the command executes, not when the factory makes it, so lobbies
        // tells that the manager really ran the way to the lobby.
        AppContent::SetAppLobbyCommandFactory([this](const std::vector<int32_t>&, int32_t) {
            return Make<Tarsil::Command::ExecuteActionCommand>([this] { ++lobbies; });
        });
    }
    // The fixture lets go of its manager, fakes and recorder before the base class tears down, so
    // none of these references outlives the app state behind them.
    void TearDown() override {
        manager.reset();
        miniPath.reset();
        hud.reset();
        slots.reset();
        drawing.reset();
        tracking.reset();
        preLive.clear();
        LegacyScreenTest::TearDown();
    }

    // Lets the draw warning lie far ahead, so the path has time for its steps.
    void GiveTime(float seconds = 600.0f) { manager->SecondsUntilNextDrawWarning = seconds; }
    size_t Calls(const char* path) { return server->Http().CountOn(path); }
    std::vector<Vexlo::DevServer::ReceivedRequest> Requests(const char* path) {
        return server->Http().ReceivedOn(path);
    }
    // Queues one answer per name, and successive loads take them in this order. With {"a", "b"}
    // the first load gets a and the second gets b.
    void Script(std::initializer_list<const char*> fixtures) {
        for (const char* name : fixtures)
            server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(Fixture(name)));
    }
    // Null while no dialog has been requested, which lets tests use it directly as a wait
    // condition.
    static std::shared_ptr<Vexlo::Lotto::Data::GenericErrorDataVO> LastDialog() {
        const auto& requests = AppContent::Instance()->DialogRequests();
        return requests.empty() ? nullptr : requests.back().vo;
    }
    std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> Notification() {
        return std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(
            Active(KenoPathManager::NOTIFICATION_GROUP));
    }
    // Compares the whole event name, unlike LogCount, so a longer event with the same beginning
    // isn't counted.
    size_t Tracked(const std::string& event) const {
        const auto events = tracking->Events();
        return std::count(events.begin(), events.end(), event);
    }
    // The two flags decide which buttons the alert offers, and autoSeconds sets the timed
    // redirect. Tests that aren't about the timer pass 0.
    static std::shared_ptr<KenoLiveDrawNotificationVO> Record(bool dismiss, bool redirect, int autoSeconds) {
        auto record = Make<KenoLiveDrawNotificationVO>();
        record->Dismiss = dismiss;
        record->Redirect = redirect;
        record->AutoRedirectAfterSeconds = autoSeconds;
        return record;
    }

    // Shared with the app, which owns the manager too: a test works on the same instance that the
    // app's screens reach.
    std::shared_ptr<KenoPathManager> manager;
    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
    std::vector<KenoPathScreens::PreLiveDrawingInit> preLive;
    std::vector<KenoPathScreens::MiniPathChoicesInit> miniPathInits;
    std::vector<KenoPathScreens::SlotMachineInit> slotInits;
    std::shared_ptr<FakeMiniPathChoices> miniPath;
    std::shared_ptr<FakeTimeWasterHUD> hud;
    std::shared_ptr<FakeSlotMachine> slots;
    std::shared_ptr<FakeLiveDrawing> drawing;
    // Starts at 0 for each test, since the framework builds a new fixture object every time. Tests
    // that loop must reset it themselves.
    int lobbies = 0;
};

// --- Alerts ----------------------------------------------------------------------------------------

TEST_F(KenoPathManagerStepsTest,
       APreDrawAlertRedirectsByItselfAfterItsSecondsRunningTheRecordsCallbackFirst) {
    // Both rounds expect the record's callback. They differ in what follows: the standard flow
    // then opens the pre-live screen, and the override flow leaves the redirect to the callback
    // alone.
    for (bool overrideFlow : {false, true}) {
        SCOPED_TRACE(overrideFlow ? "override" : "standard");
        // The standard round ends with the pre-live screen opened, so the view state and the
        // recorded requests are put back before the override round begins.
        manager->CurrentViewState = ViewState::Waiting;
        preLive.clear();
        auto record = Record(false, true, 10);
        record->OverrideRedirectFlow = overrideFlow;
        std::vector<std::string> order;
        // Notes how many pre-live screens were open at the moment of the call. "callback:0"
        // therefore proves the order, because a callback that came after the screen would read
        // "callback:1".
        record->RedirectCallback = [&] { order.push_back("callback:" + std::to_string(preLive.size())); };
        manager->ShowPreliveDrawingNotification(record);
        auto alert = manager->LiveDrawNotificationController();
        ASSERT_TRUE(alert);
        const auto vo = LastDialog();
        EXPECT_EQ(vo->MessageKey, Copy(Vexlo::Lotto::Data::CopyConstants::CP_KENO_ALERT_NOW));
        EXPECT_EQ(vo->HeaderKey, "Keno Live Drawing");
        EXPECT_TRUE(vo->ShouldShowActionBtnOne);
        EXPECT_EQ(vo->ActionKeyOne, "Let's Go!");
        // A record without Dismiss puts the redirect on button one. With Dismiss set as well, the
        // redirect moves to button two, as the next test checks.
        EXPECT_FALSE(vo->ShouldShowActionBtnTwo);
        EXPECT_EQ(AppContent::Instance()->DialogRequests().back().overrideGroup, "UGUI KENO NOTIFICATION");

        // The two steps bracket the 10 seconds: at 9.5 nothing may have run, and at 10.5 the
        // redirect must have.
        Advance(9.5);
        EXPECT_TRUE(order.empty());
        Advance(1.0);
        EXPECT_EQ(order, std::vector<std::string>{"callback:0"});
        EXPECT_EQ(preLive.size(), overrideFlow ? 0u : 1u);
        // The manager drops its reference at the redirect, before the alert has finished closing.
        // That is why the local pointer is kept, and why the alert gets 2 more seconds to be
        // disposed or asked to clear.
        EXPECT_FALSE(manager->LiveDrawNotificationController());
        Advance(2.0);
        EXPECT_TRUE(alert->IsDisposed() || alert->IsClearRequested());
        // Still one entry after the extra time, so the timer fires once and doesn't repeat.
        EXPECT_EQ(order.size(), 1u);
    }
}

TEST_F(KenoPathManagerStepsTest, DismissComesFirstTracksTheSkipAndCancelsThePendingRedirect) {
    // Asks for both buttons and a 5-second redirect, so the tap on Dismiss has a pending timer to
    // cancel.
    auto record = Record(true, true, 5);
    int callbacks = 0;
    record->RedirectCallback = [&] { ++callbacks; };
    manager->ShowPreliveDrawingNotification(record);
    auto alert = manager->LiveDrawNotificationController();
    ASSERT_TRUE(alert);
    // The labels and buttons belong to loaded content, so reading them has to wait for the load.
    // The 1 second that follows stays well under the 5-second timer, so the tap comes first.
    WaitLoaded(alert);
    Advance(1.0);
    EXPECT_EQ(alert->Content()->ActionButtonOneLabel->text(), "Dismiss");
    EXPECT_EQ(alert->Content()->ActionButtonTwoLabel->text(), "Let's Go!");
    Tap(alert->Content()->ActionButtonOne);
    // Brings the time since the load to about 11 seconds, far past the 5-second redirect, so a
    // timer left running would be seen in callbacks and preLive.
    Advance(10.0);
    EXPECT_EQ(Tracked("KENO_LIVEDRAW_SKIP"), 1u);
    EXPECT_TRUE(alert->IsDisposed());
    // A dismissed alert never redirects later.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(preLive.empty());
}

TEST_F(KenoPathManagerStepsTest, APressedRedirectRunsTheCallbackOnceAndTheTimerNoMore) {
    // Without Dismiss the redirect sits on button one, so the tap below is the redirect itself.
    auto record = Record(false, true, 5);
    int callbacks = 0;
    record->RedirectCallback = [&] { ++callbacks; };
    manager->ShowPreliveDrawingNotification(record);
    auto alert = manager->LiveDrawNotificationController();
    ASSERT_TRUE(alert);
    WaitLoaded(alert);
    Advance(1.0);
    Tap(alert->Content()->ActionButtonOne);
    // Runs past the 5 seconds. A timer that survived the tap would make callbacks 2 and open a
    // second pre-live screen.
    Advance(10.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(preLive.size(), 1u);
}

TEST_F(KenoPathManagerStepsTest, EachAlertShowsOnceWhenAskedTwiceAndTheLiveOneTracksBothAsks) {
    manager->ShowPreliveDrawingNotification(Record(true, false, 0));
    manager->ShowPreliveDrawingNotification(Record(true, false, 0));
    EXPECT_EQ(LogCount("Already showing pre live draw notification."), 1u);
    manager->ShowLiveDrawNotification(Record(true, false, 0));
    manager->ShowLiveDrawNotification(Record(true, false, 0));
    EXPECT_EQ(LogCount("Already showing live draw notification."), 1u);
    // Two events for one visible alert: the display event is tracked on each ask, even when the
    // second ask only logs that the alert is already up.
    EXPECT_EQ(Tracked("KENO_LIVEDRAW_POPUP_DISPLAYED"), 2u);

    // The pre-live view has its own guard with its own message, apart from the one for the
    // pre-live alert above.
    manager->ShowPreLiveDrawingView();
    manager->ShowPreLiveDrawingView();
    EXPECT_EQ(preLive.size(), 1u);
    EXPECT_EQ(LogCount("Already showing pre live draw view."), 1u);
}

TEST_F(KenoPathManagerStepsTest, ALiveDrawingThatPlaysOutShowsTheLobbyAndChecksThePathAPastOneDoesNot) {
    // The rounds share one manager and server, so the lobby count is reset and the check-path
    // calls are measured from a snapshot.
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "past");
        lobbies = 0;
        const size_t checks = Calls(CHECK_PATH);
        manager->ActualShowLiveDrawing(nullptr, Make<KenoLiveDrawVO>(DateTime::UtcNow(), live, false));
        ASSERT_TRUE(drawing);
        EXPECT_EQ(manager->CurrentViewState, ViewState::LiveDrawView);
        drawing->playedOut.Invoke(nullptr);
        // Only a live drawing gives something to wait for. For a past one the test just lets 3
        // seconds go by and checks that nothing happened, which also catches a second lobby or
        // path check in the live round.
        if (live) WaitUntil([&] { return lobbies == 1 && Calls(CHECK_PATH) == checks + 1; });
        Advance(3.0);
        EXPECT_EQ(lobbies, live ? 1 : 0);
        EXPECT_EQ(Calls(CHECK_PATH), checks + (live ? 1 : 0));
        // A past drawing that plays out leaves the view state as it was, whereas a live one
        // returns the manager to Waiting.
        EXPECT_EQ(manager->CurrentViewState, live ? ViewState::Waiting : ViewState::LiveDrawView);
    }
}

// --- Steps -----------------------------------------------------------------------------------------

TEST_F(KenoPathManagerStepsTest,
       AnAdThenAKenoCardFetchesTheCardFirstAndOpensItWithoutABannerAfterTheFailedAd) {
    // No ad network is added in this test, so the advertisement step can't show its ad and the
    // path has to go on to the card by itself.
    GiveTime();
    Script({"keno/load-path.advertisement", "keno/load-path.keno-card"});
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    // One load for the advertisement and one for the card. The count is checked again 2 seconds
    // later, so opening the card must use the answer already fetched and not ask again.
    EXPECT_EQ(Calls(LOAD_PATH), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Keno::ViewKenoCardsController>(manager->ActivePathGame()));
    EXPECT_FALSE(manager->IsWatchingAd());
    EXPECT_EQ(LogCount("HandleAdShown"), 1u);
    Advance(2.0);
    EXPECT_EQ(Calls(LOAD_PATH), 2u);
    EXPECT_EQ(Calls("/media/contest"), 0u);
    // The path start is tracked once for the whole run, not once per loaded step.
    EXPECT_EQ(LogCount("] - TrackPathStart<"), 1u);
}

TEST_F(KenoPathManagerStepsTest, AnAdStepShowsTheAdWhileTheCardWaitsFetchedAndThenOpensTheCard) {
    GiveTime();
    // Unlike the test before, an ad network and a matching ad entry exist here, so the step gets
    // an ad whose load and show the test finishes by hand.
    auto network = Make<AdTesting::ScriptedNetwork>("mopub");
    auto app = AppContent::Instance();
    app->AdsController()->AddNetwork(network);
    app->AppData->SetAds({Make<Vexlo::Lotto::Ads::Data::LottoAdVO>(
        "keno_interstitial", Tarsil::Ads::Data::AdType::Interstitial,
        Vexlo::Lotto::Ads::Data::LottoAdVO::NetworkList{
            Make<Vexlo::Lotto::Ads::Data::LottoAdNetworkVO>("mopub", "id")})});
    Script({"keno/load-path.advertisement", "keno/load-path.keno-card"});
    manager->ShowKenoPath(0);
    // A handle appears once the manager has asked the network for an ad. Up to that point there is
    // nothing to finish.
    RunUntilNetwork([&] { return !network->handles.empty(); });
    auto ad = network->handles.back();
    EXPECT_EQ(ad->AdUnitName(), "keno_interstitial");
    EXPECT_EQ(Calls(LOAD_PATH), 2u) << "the card is fetched before the ad shows";
    EXPECT_TRUE(manager->IsWatchingAd());
    ad->FinishLoad(true);
    EXPECT_EQ(ad->shows, 1);
    // Gives the manager a few frames in which it could wrongly open the card while the ad is still
    // showing.
    Frames(3);
    EXPECT_FALSE(manager->ActivePathGame()) << "the card waits for the ad";
    ad->FinishShow(true);
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Keno::ViewKenoCardsController>(manager->ActivePathGame()));
    EXPECT_FALSE(manager->IsWatchingAd());
    // Still 2 loads: the card that opens after the ad comes from the answer fetched before it.
    EXPECT_EQ(Calls(LOAD_PATH), 2u);
    EXPECT_EQ(LogCount("] - TrackPathStart<"), 1u);
}

// --- The runner base -------------------------------------------------------------------------------

std::string CardStep(int barItems, int partialAward = -1) {
    // Builds the items by hand, alternating types from Card: three items give Card, MiniPath,
    // Card. The comma goes before each item but the first, so 0 items still make a valid empty
    // list.
    std::string bar;
    for (int i = 0; i < barItems; ++i)
        bar += std::string(i ? "," : "") + R"({"type": ")" + (i % 2 ? "MiniPath" : "Card") +
               R"(", "completed": false})";
    std::string text = R"({"errorCode": 0, "game": {"type": "kenoCard", "gameId": 7, "setItemId": 70,
                          "numbersToPick": 10, "numbersToPickFrom": 80}, "progressBar": {"items": [)" +
                       bar + "]}";
    // The default of -1 leaves "partialWin" out of the answer. An award of 0 is written, which
    // makes "no partial win" and "a win of nothing" two different answers.
    if (partialAward >= 0)
        text += R"(, "partialWin": {"partialAwardAmount": )" + std::to_string(partialAward) + "}";
    return text + "}";
}

TEST_F(KenoPathManagerStepsTest, OnlyABarOfNineItemsIsStoredButEveryBarUpdatesTheProgress) {
    // Tries one below and one above the accepted length. The round with 10 items runs after 9 was
    // stored, so it also shows that a longer bar doesn't replace a good one.
    for (int items : {8, 9, 10}) {
        SCOPED_TRACE(items);
        GiveTime();
        const auto stored = manager->ProgressBar();
        // The log keeps growing over the rounds, so each round compares with its own starting
        // counts.
        const size_t updates = LogCount("HandleLoadPathServiceSuccess - Progress Updated");
        const size_t cards = LogCount("HNQS_CheckKenoCard - Success");
        server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(CardStep(items)));
        // Drops the card that the round before left active, so this round starts with no game in
        // place.
        manager->CleanActivePathGame();
        manager->ShowKenoPath(0);
        RunUntilNetwork([&] { return LogCount("HNQS_CheckKenoCard - Success") == cards + 1; });
        EXPECT_EQ(LogCount("HandleLoadPathServiceSuccess - Progress Updated"), updates + 1);
        if (items == 9) {
            // Compares pointers: a nine-item bar replaces the stored object, while the other
            // lengths must leave that same object in place.
            EXPECT_NE(manager->ProgressBar(), stored);
            EXPECT_EQ(manager->ProgressBar()->Items.size(), 9u);
        } else {
            EXPECT_EQ(manager->ProgressBar(), stored);
        }
    }
}

TEST_F(KenoPathManagerStepsTest, PartialWinsOfNothingAreNotTakenAndAnAwardIsPassedOver) {
    GiveTime();
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(CardStep(9, 0)));
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return LogCount("HNQS_CheckKenoCard - Success") == 1; });
    // An award of 0 is present in the answer and still isn't taken as a partial win; the step goes
    // straight on as a card.
    EXPECT_EQ(LogCount("HNQS_CheckPartialWins - Success"), 0u);

    manager->CleanActivePathGame();
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(CardStep(9, 500)));
    // The award step opens no card, so the manager loads once more and needs a second answer.
    // Hence loads + 2 below: one for the 500 award, one for the plain card.
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(CardStep(9)));
    const size_t loads = Calls(LOAD_PATH);
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return LogCount("HNQS_CheckKenoCard - Success") == 2; });
    EXPECT_EQ(LogCount("HNQS_CheckPartialWins - Success"), 1u);
    EXPECT_EQ(Calls(LOAD_PATH), loads + 2);
}

TEST_F(KenoPathManagerStepsTest, AfterRegistrationTheSameStepGoesOnAndAnotherItemCountsAsAlreadyPlayed) {
    // The card first loaded has item 70. Reloading 70 means the step is unchanged, and 71 means
    // the path has moved on in the meantime.
    for (int reloadedItem : {70, 71}) {
        SCOPED_TRACE(reloadedItem);
        GiveTime();
        manager->CleanActivePathGame();
        // The round before ended with the user marked fully registered, so the user signs in again
        // before the registration prompt is provoked.
        SignIn();
        Script({"keno/load-path.keno-card"});
        manager->ShowKenoPath(0);
        RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
        auto card = manager->ActivePathGame();
        // Raises the card's own event as the card would. This reaches the manager only because
        // setting the active game hooked it.
        card->OnRequiresRegistration.Invoke(card.get());
        WaitUntil([&] { return Active("UGUI PROMPT") != nullptr; });
        auto modal = std::dynamic_pointer_cast<Vexlo::Keno::KenoPathRegistrationModalController>(
            Active("UGUI PROMPT"));
        ASSERT_TRUE(modal);
        WaitLoaded(modal);
        Advance(2.0);
        // Must come before the modal closes, since closing it is what makes the manager look at
        // the registration and reload the step.
        AppContent::Instance()->UserData()->SetIsFullRegistered(true);
        std::string reloaded = Fixture("keno/load-path.keno-card");
        const std::string item = "\"setItemId\": 70";
        // Swaps the item number inside the fixture's text. The text must contain exactly
        // "setItemId": 70 with that spacing, or find returns npos and replace throws
        // std::out_of_range.
        reloaded.replace(reloaded.find(item), item.size(), "\"setItemId\": " + std::to_string(reloadedItem));
        server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(reloaded));
        const size_t dialogs = AppContent::Instance()->DialogRequests().size();
        modal->ClearSelf();
        WaitUntil([&] {
            // The shortened message matches both endings, "still valid" and "already played". The
            // log isn't cleared between rounds, so the total is 1 after the first round and 2
            // after the second.
            return LogCount("HandleCheckRegLoadPathSuccess - Step ") == (reloadedItem == 70 ? 1u : 2u);
        });
        if (reloadedItem == 70) {
            EXPECT_EQ(LogCount("HandleCheckRegLoadPathSuccess - Step is still valid"), 1u);
            // The unchanged step goes on silently; only the already played one tells the user with
            // a dialog.
            EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs);
        } else {
            EXPECT_EQ(LogCount("HandleCheckRegLoadPathSuccess - Step was already played"), 1u);
            ASSERT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs + 1);
            EXPECT_EQ(LastDialog()->HeaderKey, Copy("CP_LP_AFTER_REGISTER_ALREADY_PLAYED_HEADER"));
            EXPECT_EQ(LastDialog()->ActionKeyOne, Copy("CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BTN"));
        }
    }
}

TEST_F(KenoPathManagerStepsTest, CleaningTheActiveGameUnhooksEverythingThatSettingItHooked) {
    auto data = Make<Vexlo::Keno::ViewKenoCardsInitData>(7, 70, "KenoCard", 0, 10, 80, false, nullptr);
    auto first = Make<Vexlo::Keno::ViewKenoCardsController>(data);
    auto second = Make<Vexlo::Keno::ViewKenoCardsController>(data);
    // Takes the listener counts of the seven events the manager hooks, in a fixed order, so two
    // snapshots can be compared as whole vectors.
    const auto counts = [](const std::shared_ptr<Vexlo::Keno::ViewKenoCardsController>& screen) {
        return std::vector<size_t>{screen->OnRequiresRegistration.Count(),
                                   screen->OnPathGameContinuePath.Count(),
                                   screen->OnPathGameExitToMainMenu.Count(),
                                   screen->OnPathGameExitPath.Count(),
                                   screen->OnPathGameExitToPreLiveDraw.Count(),
                                   screen->OnPathGameExitToLiveDraw.Count(),
                                   screen->OnPlayInComplete.Count()};
    };
    // The starting counts needn't be zero, so the test looks for exactly one more on each event
    // and later for a return to these values.
    const auto before = counts(first);
    manager->SetActivePathGame(first);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(counts(first)[i], before[i] + 1) << i;
    // Setting a new game must first unhook the old one; otherwise events from the first screen
    // would still drive the path.
    manager->SetActivePathGame(second);
    EXPECT_EQ(counts(first), before);
    manager->CleanActivePathGame();
    // The second screen is compared with the first one's starting counts, which works because both
    // are built from the same data.
    EXPECT_EQ(counts(second), before);
    EXPECT_FALSE(manager->ActivePathGame());
    first->Dispose();
    second->Dispose();
}

// Handlers no screen or library hooks today still do their work when called.
TEST_F(KenoPathManagerStepsTest, UnhookedHandlersLogAndDoTheirWork) {
    // The first handler needs time on the clock because it goes on to load a step, which a near
    // draw would prevent.
    GiveTime();
    auto data = Make<Vexlo::Keno::ViewKenoCardsInitData>(7, 70, "KenoCard", 0, 10, 80, false, nullptr);
    auto screen = Make<Vexlo::Keno::ViewKenoCardsController>(data);
    manager->SetActivePathGame(screen);
    Script({"keno/load-path.keno-card"});
    // The queue holds no further step at this point, so finishing the game leads to a load and
    // takes the scripted card.
    manager->HandlePathGameComplete();
    EXPECT_EQ(LogCount("] - HandlePathGameComplete<"), 1u);
    EXPECT_EQ(screen->OnPathGameContinuePath.Count(), 0u) << "the finished game is unhooked";
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    EXPECT_EQ(Calls(LOAD_PATH), 1u) << "the empty queue asks the server for the next step";
    EXPECT_NE(manager->ActivePathGame(), screen);

    manager->HandlePathGameRequiresExternalSubmit();
    EXPECT_EQ(LogCount("] - HandlePathGameRequiresExternalSubmit<"), 1u);
    // Earlier steps may have logged this message already, so only the increase counts.
    const size_t cleans = LogCount("] - CleanPendingLibraryHandles<");
    manager->HandleLibraryHandleDownloadToDiskComplete();
    EXPECT_EQ(LogCount("] - HandleLibraryHandleDownloadToDiskComplete<"), 1u);
    EXPECT_EQ(LogCount("] - CleanPendingLibraryHandles<"), cleans + 1);
    // Neither of the last two handlers asks the server for a step.
    EXPECT_EQ(Calls(LOAD_PATH), 1u);
    screen->Dispose();
}

TEST_F(KenoPathManagerStepsTest, AMiniPathInProgressLoadsItsNextStepWithItsScheduleIdAndNoChoices) {
    GiveTime();
    // The first answer names a mini path that is already under way, so the manager loads again at
    // once, this time inside the mini path.
    Script({"keno/load-path.mini-path", "keno/load-path.keno-card"});
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    ASSERT_EQ(Calls(LOAD_PATH), 2u);
    // The main path is loaded without a schedule ID. The parameter is left out altogether, not
    // sent as 0, and appears only for loads inside a mini path.
    EXPECT_EQ(Requests(LOAD_PATH)[0].Query("pathGameScheduleId"), std::nullopt);
    EXPECT_EQ(Requests(LOAD_PATH)[1].Query("pathGameScheduleId"), "7");
    EXPECT_TRUE(miniPathInits.empty());
    EXPECT_EQ(manager->MiniPathSetItemID(), 12);
    EXPECT_EQ(manager->PathGameScheduleId(), 7);
}

TEST_F(KenoPathManagerStepsTest, AMiniPathStepWithNoneInProgressOpensTheChoicesAndLoadsTheChosenOne) {
    GiveTime();
    // The one mini path is "available" and not in progress, so there is nothing to resume and the
    // user has to choose.
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(
                                             R"({"errorCode": 0, "game": {"type": "miniPath", "setItemId": 12,
                                                 "miniPaths": [{"id": 3, "status": "available"}]}})"));
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return miniPath != nullptr; });
    ASSERT_EQ(miniPathInits.size(), 1u);
    EXPECT_EQ(miniPathInits[0].Element->ItemID(), 12);
    // No mini path is selected while the choices are open, and nothing more is loaded until one is
    // chosen.
    EXPECT_EQ(manager->PathGameScheduleId(), -1);
    EXPECT_EQ(Calls(LOAD_PATH), 1u);
    miniPath->chosenId = 3;
    miniPath->chosen.Invoke(nullptr);
    RunUntilNetwork([&] { return Calls(LOAD_PATH) == 2; });
    // The chosen ID, 3, goes out as the schedule ID, the same parameter that resuming a mini path
    // uses.
    EXPECT_EQ(Requests(LOAD_PATH).back().Query("pathGameScheduleId"), "3");
    EXPECT_FALSE(manager->MiniPathChoices());
}

TEST_F(KenoPathManagerStepsTest, AnEndOfPathInAMiniPathCompletesItAndLoadsTheMainPathAgain) {
    GiveTime();
    // Three loads in turn: the main path gives the mini path, the mini path gives its end, and the
    // main path then gives a card.
    Script({"keno/load-path.mini-path", "keno/load-path", "keno/load-path.keno-card"});
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    ASSERT_EQ(Calls(COMPLETE_MINI_PATH), 1u);
    // Completing uses the mini path's set item ID, 12, whereas loading inside it uses the schedule
    // ID, 7. Mixing up the two would complete the wrong item.
    EXPECT_EQ(Requests(COMPLETE_MINI_PATH)[0].Query("pathGameSetItemId"), "12");
    ASSERT_EQ(Calls(LOAD_PATH), 3u);
    EXPECT_EQ(Requests(LOAD_PATH)[1].Query("pathGameScheduleId"), "7");
    // Once the mini path is complete, both stored IDs go back to 0 and the query drops the
    // schedule ID, which is how the load reaches the main path again.
    EXPECT_EQ(Requests(LOAD_PATH)[2].Query("pathGameScheduleId"), std::nullopt);
    EXPECT_EQ(manager->PathGameScheduleId(), 0);
    EXPECT_EQ(manager->MiniPathSetItemID(), 0);
    // The mini path's end is no end of the keno path: no time waster.
    EXPECT_FALSE(hud);
}

TEST_F(KenoPathManagerStepsTest, AScratchCardStepOpensTheCardWithTheKenoPlayAddressAndTheCatchAllName) {
    GiveTime();
    Script({"keno/load-path.scratch-card"});
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return manager->ActivePathGame() != nullptr; });
    auto card = std::dynamic_pointer_cast<Vexlo::Lotto::Scratch::ViewScratchCardControllerNew>(
        manager->ActivePathGame());
    ASSERT_TRUE(card);
    const auto& data = card->ScratchInitData();
    EXPECT_EQ(data->GameID, 31);
    EXPECT_EQ(data->ItemID, 71);
    EXPECT_EQ(data->ThemeCacheGroup, "CG_KenoScratchCards");
    EXPECT_EQ(data->SubmissionURL, "api/1.0/keno/play-bonus-game");
    EXPECT_EQ(data->TrackingScratchCardSuccessCatchAll, "CATCHALL_SCRATCHCARDCOMPLETE");
    // The success name stays empty and just the catch-all name is set, so the two must not be
    // swapped when the init data is built.
    EXPECT_EQ(data->TrackingScratchCardSuccess, "");
    EXPECT_FALSE(data->IsFromPathController);
}

TEST_F(KenoPathManagerStepsTest, ASlotMachineStepMakesTheMachineWithItsSpinsAndShowsIt) {
    GiveTime();
    Script({"keno/load-path.slot-machine"});
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return slots != nullptr; });
    ASSERT_EQ(slotInits.size(), 1u);
    EXPECT_EQ(slotInits[0].GameID, 41);
    EXPECT_EQ(slotInits[0].ItemID, 72);
    EXPECT_EQ(slotInits[0].ThemeCacheGroup, "CG_KenoSlotMachines");
    // A slot step in the path carries a definite number of spins. The time waster's machine gets
    // -1 and is marked as coming from the path controller, as a later test checks.
    EXPECT_EQ(slotInits[0].NumberOfSpins, 3);
    EXPECT_FALSE(slotInits[0].IsFromPathController);
    ASSERT_TRUE(slotInits[0].SlotMachine);
    EXPECT_EQ(slotInits[0].SlotMachine->Id, 9);
    EXPECT_EQ(slots->shows, 1);
    EXPECT_FALSE(hud);
}

TEST_F(KenoPathManagerStepsTest, TheMainPathsEndResetsTheBarChecksThePathAndOpensTheTimeWaster) {
    GiveTime();
    const size_t checks = Calls(CHECK_PATH);
    Script({"keno/load-path"});
    // The time waster fetches its machine with a separate request, so this answer is needed
    // besides the one that ends the path.
    server->Http().ScriptNext(
        GET_MACHINE,
        Vexlo::DevServer::Answer::Json(R"({"errorCode": 0, "machine": {"id": 9, "name": "Keno Slots"}})"));
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return slots != nullptr; });
    EXPECT_EQ(LogCount("SendMessage: RESET_KENO_HUD_PROGRESS_BAR"), 1u);
    // The path check may finish after the slot machine has opened, so it has its own wait.
    RunUntilNetwork([&] { return Calls(CHECK_PATH) == checks + 1; });
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->playModes, 1);
    ASSERT_EQ(slotInits.size(), 1u);
    EXPECT_EQ(slotInits[0].ThemeCacheGroup, "CG_KenoSlotMachines") << "a cache group the app registers";
    EXPECT_EQ(slotInits[0].NumberOfSpins, -1);
    EXPECT_TRUE(slotInits[0].IsFromPathController);
    EXPECT_EQ(slots->shows, 1);
    // Leaving the casual slots goes to the lobby.
    slots->exited.Invoke(nullptr);
    // The lobby command runs some time after the event, so the count is waited for and not read at
    // once.
    WaitUntil([&] { return lobbies == 1; });
    EXPECT_EQ(lobbies, 1);
    EXPECT_FALSE(manager->TimeWasterSlots());
}

TEST_F(KenoPathManagerStepsTest, TheRedirectThresholdOpensThePreLiveScreenAtTenSecondsAndGoesOnAboveIt) {
    // The threshold includes its limit: at exactly 10 seconds the pre-live screen opens and no
    // step is loaded, while at 10.5 the path goes on and loads.
    manager->SecondsUntilNextDrawWarning = 10.0f;
    manager->ShowKenoPath(0);
    Advance(0.5);
    EXPECT_EQ(preLive.size(), 1u);
    EXPECT_EQ(Calls(LOAD_PATH), 0u);
    manager->SecondsUntilNextDrawWarning = 10.5f;
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return Calls(LOAD_PATH) == 1; });
    // Still 1 from the first half, so the second call opened no further pre-live screen.
    EXPECT_EQ(preLive.size(), 1u);
}

TEST_F(KenoPathManagerStepsTest, AMaintenanceLoadShowsThePromptThenEndsThePath) {
    GiveTime();
    server->SetCase(LOAD_PATH, "maintenance");
    manager->ShowKenoPath(0);
    // Waits for the HUD first and then looks for the prompt, so the prompt must still be up when
    // the path has already ended in the time waster.
    RunUntilNetwork([&] { return hud != nullptr; });
    WaitUntil([&] { return Active("UGUI PROMPT") != nullptr; });
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Vexlo::Keno::KenoMaintenancePromptController>(Active("UGUI PROMPT")));
    EXPECT_EQ(LogCount("HandleNullElement"), 1u);
}

TEST_F(KenoPathManagerStepsTest, ASlotAnswerWithoutAMachineIsTheTimeWastersFailureDialogThenTheLobby) {
    GiveTime();
    // Selects a named server answer for the machine request, one that has no machine in it.
    server->SetCase(GET_MACHINE, "live-draw");
    manager->ShowTimeWaster();
    RunUntilNetwork([&] { return Calls(GET_MACHINE) == 1 && LastDialog(); });
    const auto vo = LastDialog();
    EXPECT_EQ(AppContent::Instance()->DialogRequests().back().overrideGroup, "UGUI KENO NOTIFICATION");
    EXPECT_EQ(vo->ActionKeyOne, Copy("CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY"));
    // The equality above would also hold if the copy lookup just gave the key back. This line
    // makes sure a real text was found.
    EXPECT_NE(vo->ActionKeyOne, "CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY");
    // The lobby follows at once, the dialog still up.
    WaitUntil([&] { return lobbies == 1; });
    EXPECT_TRUE(slotInits.empty());
}

TEST_F(KenoPathManagerStepsTest, BackToChoicesAfterAnInstantWinErrorOnTheFirstLoadGoesToTheLobby) {
    GiveTime();
    // This error gets a dialog the user can leave by its button, unlike the code in the last test,
    // which ends in the fatal error screen.
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(R"({"errorCode": 310})"));
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return LastDialog() != nullptr; });
    const auto vo = LastDialog();
    EXPECT_EQ(vo->HeaderKey, "ERROR");
    EXPECT_EQ(vo->MessageKey, "Technical difficulties  - Next Keno Card");
    EXPECT_EQ(vo->ActionKeyOne, "Back to Choices");
    ASSERT_TRUE(vo->ActionCallbackOne);
    // Calls the button's callback directly, so the test depends on what the callback does and not
    // on the dialog's layout.
    vo->ActionCallbackOne();
    WaitUntil([&] { return lobbies == 1; });
    EXPECT_EQ(lobbies, 1);
    // The error came on the first load, before a mini path was known, so "Back to Choices" has no
    // choices to open and leads to the lobby.
    EXPECT_TRUE(miniPathInits.empty());
}

TEST_F(KenoPathManagerStepsTest, AnUnacceptedLoadIsFatalAndItsTrackingCarriesTheAddressWithoutItsQuery) {
    GiveTime();
    server->Http().ScriptNext(LOAD_PATH, Vexlo::DevServer::Answer::Json(R"({"errorCode": 999})"));
    manager->ShowKenoPath(0);
    RunUntilNetwork([&] { return Tracked("DEBUG_LOTTOPATH_ERROR") == 1; });
    // The checks sit inside a loop over tracked parameters and would pass unnoticed if none had
    // the key "URL". This flag makes that case fail.
    bool sawURL = false;
    for (const auto& delivery : tracking->Deliveries())
        for (const auto& [key, value] : delivery.params)
            if (key == "URL") {
                sawURL = true;
                EXPECT_NE(value.find("/api/1.0/keno/load-path"), std::string::npos) << value;
                // The address is kept up to its path and cut before the '?', so no query value may
                // reach the tracking data.
                EXPECT_EQ(value.find('?'), std::string::npos) << value;
                EXPECT_EQ(value.find("G-1"), std::string::npos) << value;
            }
    EXPECT_TRUE(sawURL);
    // The tracking event comes first and the fatal error screen may follow later, so it is waited
    // for separately.
    RunUntilNetwork([&] { return Active("UGUI FATAL ERROR") != nullptr; });
}

}  // namespace
