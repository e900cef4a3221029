/*
 * Exercises the slot machine screen end to end: a machine comes from a scripted local server, a
 * screen is opened on it, buttons are tapped and frames run until a reel, answer or dialog
 * arrives. The checks then read labels, counters, recorded dialog requests and the server's log of
 * received calls. Casual play bets from a coin balance, while tournament play uses up a number of
 * spins and ends with a finish call. Fixture state lasts for one test, so tests that loop over
 * several cases take counts beforehand or reset the shared counters and path nodes. Server cases
 * and machine edits have to be in place before the step that reads them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/SlotMachinePayLine.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPayoutModalController.h"
#include "games/instantwin/slots/ViewSlotMachineContent.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "path/data/GetSlotMachineSRVO.h"
#include "rewards/modals/HowToPlayModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/net/services/GetSlotMachineService.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using ScreenTesting::AppContent;
using Vexlo::DevServer::Answer;
using Vexlo::Keno::KenoPathNodeVO;
using Vexlo::Lotto::Game::SlotMachineVO;
using Vexlo::Lotto::Game::SlotMachine::SlotMachineReel;
using Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController;
using Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineInitData;
using Dialog = AppContent::DialogRequest;

// The slot machine against the packed layouts and the local server's slot fixtures, opened as the
// keno time-waster opens it.
class SlotMachineScreenTest : public ScreenTesting::ScreenTest {
protected:
    // The base set-up runs first because the rest builds on it. The app content is then given
    // blank AppData and Config objects, so no settings are loaded from elsewhere.
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        auto app = AppContent::Instance();
        app->Init();
        // Registers the cache group under the same name that Open puts into the init data, so the
        // two strings must change together. The size limit is the largest int64_t, which in
        // practice means none, and the age limit is 30 days.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_KenoSlotMachines", std::numeric_limits<int64_t>::max(),
            Tarsil::System::TimeSpan::FromDays(30), false);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The node handed to the screen gets a parent so that tests can check whether an error
        // flag set by the screen also travels up the chain.
        record = Make<KenoPathNodeVO>("TimeWaster");
        parent = Make<KenoPathNodeVO>("Parent");
        record->ParentNode = parent;
    }
    // The fixture drops its own references to the path nodes before the base class takes its
    // environment down.
    void TearDown() override {
        record.reset();
        parent.reset();
        ScreenTest::TearDown();
    }

    // The machine of the get-machine call's fixture case.
    std::shared_ptr<SlotMachineVO> LoadMachine(const std::string& fixtureCase = "") {
        // The case is chosen before the call is made, since it decides which fixture answers it.
        server->SetCase("/api/1.0/slots/get-machine", fixtureCase);
        auto service = Make<Vexlo::Lotto::Net::GetSlotMachineService>(std::string("G-1"));
        // Success and failure both set the flag, so a failed load ends the wait too. The caller
        // then gets a null machine if there is no response object, instead of the test hanging
        // here.
        bool done = false;
        service->Call([&](Engine::Object*, const auto&) { done = true; },
                      [&](Engine::Object*, const auto&) { done = true; });
        RunUntilNetwork([&] { return done; });
        // The result takes its own shared reference before the service is disposed, so it does not
        // depend on the service staying around.
        auto machine = service->ResponseVO ? service->ResponseVO->SlotMachineVO : nullptr;
        service->Dispose();
        return machine;
    }

    // Opens a screen on the given machine and returns it once it has settled. The default of -1
    // spins is what the casual tests use; tournament tests pass a count. The machine is
    // dereferenced at once, so it must not be null.
    std::shared_ptr<ViewSlotMachineController> Open(const std::shared_ptr<SlotMachineVO>& machine,
                                                    int spins = -1) {
        auto init = std::make_shared<ViewSlotMachineInitData>(
            machine->Id, 77, "CG_KenoSlotMachines", machine, spins, true, record, std::nullopt, std::nullopt);
        auto screen = Make<ViewSlotMachineController>(init);
        // Both counters are hooked up before Show, so events raised while the screen plays in are
        // counted as well. They belong to the fixture and add up over several Open calls in one
        // test.
        screen->OnPathGameContinuePath.Add([this] { ++continues; });
        screen->OnCloseReady.Add([this] { ++closeReadies; });
        Manager()->Show(screen);
        WaitLoaded(screen);
        // A screen that disposes of itself during play-in also ends the wait. The extra frames
        // afterwards leave time for work that starts after the transition; the first test relies
        // on this when it counts pay lines drawn slightly after set-up.
        WaitUntil([&] { return screen->IsDisposed() || !screen->IsInTransition(); });
        Frames(12);
        return screen;
    }
    // A missing label reads as "?", so a text comparison fails with a readable message instead of
    // dereferencing null. Parsing that result as a number would throw.
    static std::string Text(const std::shared_ptr<Engine::UI::Label>& label) {
        return label ? label->text() : "?";
    }
    // The list records requests, not open dialogs: entries stay after their dialog has closed.
    // Tests therefore compare with a size taken earlier, or look only at the last entry.
    static const std::vector<Dialog>& Dialogs() { return AppContent::Instance()->DialogRequests(); }
    // What a dialog's button does besides its callback: the dialog goes, and the screen it covered
    // takes taps again.
    static void CloseDialogs() {
        // Finds the first requested dialog that still exists and is not disposed. The list holds
        // weak references, so each must be locked first. The explicitly typed null at the end
        // gives the lambda one return type.
        const auto shown = [] {
            for (const auto& d : Dialogs())
                if (auto dialog = d.dialog.lock(); dialog && !dialog->IsDisposed()) return dialog;
            return std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController>();
        };
        // Waiting for disposal before searching again matters: otherwise the same dialog would be
        // found a second time. The loop ends when no live dialog is left, and does nothing if
        // there was none.
        for (auto dialog = shown(); dialog; dialog = shown()) {
            dialog->ClearSelf();
            WaitUntil([&] { return dialog->IsDisposed(); });
        }
    }
    // Runs frames until the spin's win sequence has ended.
    static void WaitForIdle(const std::shared_ptr<ViewSlotMachineController>& screen) {
        WaitUntil([&] { return !screen->IsSpinning(); });
    }

    std::shared_ptr<KenoPathNodeVO> record, parent;
    // Counts of the path-continue and close-ready events from screens made by Open.
    int continues = 0;
    int closeReadies = 0;
};

TEST_F(SlotMachineScreenTest, ACasualMachineStartsAtThreeLinesAndABetOfFive) {
    Vexlo::Testing::TrackingRecorder tracking;
    auto machine = LoadMachine();
    ASSERT_NE(machine, nullptr);
    auto screen = Open(machine);
    const auto& c = screen->Content();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(screen->Lines(), 3);
    EXPECT_EQ(screen->LineBet(), 5);
    // Three lines at a bet of five make a total of 15, well covered by the starting balance of
    // 100. With that balance the more-coins button stays hidden.
    EXPECT_EQ(Text(c->TotalBetLbl), "15");
    EXPECT_EQ(Text(c->CoinBalanceLbl), "100");
    EXPECT_EQ(Text(c->WinLbl), "0");
    EXPECT_FALSE(c->MoreCoinsBtn->SceneObject()->activeSelf());
    EXPECT_FALSE(c->TournamentPanel->sceneObject()->activeSelf());
    EXPECT_TRUE(c->BalancePanel->sceneObject()->activeSelf());
    EXPECT_FALSE(c->RulesBtn->SceneObject()->activeSelf()) << "a casual machine has no rules link";
    EXPECT_EQ(c->ReelLayoutGroup->spacing(), 50);
    EXPECT_EQ(c->ReelContainer->anchoredPosition(), (Engine::Vector2{0, 4}));
    EXPECT_EQ(screen->Reels().size(), 3u);
    EXPECT_EQ(screen->PayLines().size(), 9u) << "drawn 0.1 s after set-up";
    EXPECT_EQ(Text(std::dynamic_pointer_cast<Engine::UI::Label>(
                  c->ViewPayTableBtn->SceneObject()->GetComponentInChildren<Engine::UI::Label>())),
              "VIEW PAY TABLE");
    EXPECT_TRUE(screen->IsRegisteredWithHud());
    EXPECT_EQ(screen->PaytableData().size(), 5u);
    EXPECT_EQ(screen->PaytableImages().size(), 5u);
    const auto events = tracking.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "KENO_TIMEWASTER_START"), events.end());

    // The steppers stay within 1 ... maximum.
    for (int i = 0; i < 12; ++i)
        Tap(c->LinesUpBtn);
    // Starting from 3, six taps reach the maximum of 9 and the other six must change nothing.
    EXPECT_EQ(screen->Lines(), 9);
    for (int i = 0; i < 12; ++i)
        Tap(c->LineBetDownBtn);
    // Four taps take the bet from 5 to 1 and the remaining eight are absorbed. The total is then 9
    // lines times 1, which is 9.
    EXPECT_EQ(screen->LineBet(), 1);
    EXPECT_EQ(Text(c->TotalBetLbl), "9");
}

TEST_F(SlotMachineScreenTest, TheStartingLinesAndBetFollowWhatTheMachineAllows) {
    struct Case {
        const char* name;
        int maxBet, payLines, lines, bet, total;
    };
    // The start values are the usual 3 lines and bet of 5, each cut to what the machine permits. A
    // maximum bet of 4 gives 3 x 4 = 12, two pay lines give 2 x 5 = 10, and no pay lines give 0 x
    // 5 = 0 while the bet itself stays at 5.
    for (const auto& c : {Case{"max bet 4", 4, 9, 3, 4, 12}, Case{"two pay lines", 10, 2, 2, 5, 10},
                          Case{"no pay lines", 10, 0, 0, 5, 0}}) {
        SCOPED_TRACE(c.name);
        auto machine = LoadMachine();
        // The machine is altered before it is opened, because the starting lines and bet are
        // settled during opening.
        machine->MaxBetPerLine = c.maxBet;
        machine->PayLineDefinitions.resize(static_cast<size_t>(c.payLines));
        auto screen = Open(machine);
        EXPECT_EQ(screen->Lines(), c.lines);
        EXPECT_EQ(screen->LineBet(), c.bet);
        EXPECT_EQ(screen->TotalBet(), c.total);
        // Each case closes its screen and waits for disposal, so the next one does not open on top
        // of it.
        screen->CloseGame();
        WaitUntil([&] { return screen->IsDisposed(); });
    }
}

TEST_F(SlotMachineScreenTest, ASpinPaysTheBetRunsTheReelsToTheResultAndCountsTheWinUp) {
    auto screen = Open(LoadMachine());
    const auto& c = screen->Content();
    std::vector<int32_t> stops;
    double pressedAt = Engine::Time::time(), firstStop = -1;
    // Subscribed before the tap so that no stop is missed. The order of the stops is kept, along
    // with the time of the first.
    screen->OnReelStopped.Add([&](Engine::Object*, const int32_t& reel) {
        stops.push_back(reel);
        if (reel == 0) firstStop = Engine::Time::time();
    });
    Tap(c->SubmitBtn);
    pressedAt = Engine::Time::time();
    // The stake leaves the displayed balance on the press itself, before any server answer: 100 -
    // 15 = 85.
    EXPECT_EQ(Text(c->CoinBalanceLbl), "85");
    for (const auto& reel : screen->Reels()) {
        EXPECT_TRUE(reel->IsStepping());
        EXPECT_EQ(reel->StepEase(), Engine::Tweening::Ease::InBack) << "the first step of every reel";
    }
    // A second press during the spin does nothing.
    Tap(c->SubmitBtn);
    RunUntilNetwork([&] { return screen->HasResults(); });
    // Exactly one request proves that the second tap was ignored. Its query carries the bet per
    // line and the number of lines separately, not the total of 15.
    const auto spins = server->Http().ReceivedOn("/api/1.0/slots/spin-machine");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].Query("machineId"), "7");
    EXPECT_EQ(spins[0].Query("bet"), "5");
    EXPECT_EQ(spins[0].Query("paylineCount"), "3");
    WaitUntil([&] { return stops.size() == 3; });
    EXPECT_EQ(stops, (std::vector<int32_t>{0, 1, 2}));
    // However quickly the server answers, the first reel keeps turning for at least two seconds
    // after the press.
    EXPECT_GE(firstStop - pressedAt, 2.0);
    // The results' symbol positions 2, 4, 6 rest on row 0.
    const std::vector<std::string> names{"cherry", "bell", "seven"};
    const int positions[] = {2, 4, 6};
    for (size_t r = 0; r < 3; ++r) {
        // Each reel's strip is shifted by its index, hence the added r. Position 2 on reel 0 gives
        // (2 + 1 + 0) % 3 = 0, position 4 on reel 1 gives 6 % 3 = 0, and position 6 on reel 2
        // gives 9 % 3 = 0, so row 0 shows three cherries.
        const auto expected = names[(static_cast<size_t>(positions[r]) + 1 + r) % 3];
        EXPECT_EQ(screen->Reels()[r]->SymbolOnRow(0)->sceneObject()->name(), expected);
    }
    // Samples the win label part of the way through its count-up, where it must lie strictly
    // between 0 and the final 30. A change to the count-up's start or length can break this step.
    Advance(0.75);
    const int midWin = std::stoi(Text(c->WinLbl));
    EXPECT_GT(midWin, 0);
    EXPECT_LT(midWin, 30);
    Advance(1.0);
    EXPECT_EQ(Text(c->WinLbl), "30");
    // The balance after the stake plus the win: 85 + 30 = 115.
    EXPECT_EQ(Text(c->CoinBalanceLbl), "115");
    EXPECT_EQ(screen->CoinBalance(), 115);
    WaitUntil([&] { return screen->ListensToControls(); });
    EXPECT_TRUE(screen->ListensToControls());
    EXPECT_TRUE(screen->IsCloseReady());
    EXPECT_EQ(closeReadies, 0) << "a casual spin raises no close-ready";
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/spin-machine").size(), 1u);
}

TEST_F(SlotMachineScreenTest, AResultNamingAnUnknownPayLineIsLoggedAndTheSpinStillEnds) {
    auto screen = Open(LoadMachine());
    // The scripted answer must be in place before the tap. It holds one pay line the machine does
    // not draw, 42, and one it does, 2, each paying 5, with 10 credited in total.
    server->Http().ScriptNext("/api/1.0/slots/spin-machine", Answer::Json(R"({"errorCode": 0, "result": {
        "reelResults": [{"symbolPosition": 1}, {"symbolPosition": 1}, {"symbolPosition": 1}],
        "payLineResults": [{"payLineId": 42, "payoutTotal": 5}, {"payLineId": 2, "payoutTotal": 5}],
        "payoutResult": {"scoreCredited": 10},
        "reelDefinitions": [{"symbols": [0, 1, 2, 0]}, {"symbols": [0, 1, 2, 0]}, {"symbols": [0, 1, 2, 0]}]}})"));
    Tap(screen->Content()->SubmitBtn);
    WaitUntil([&] { return screen->ListensToControls(); });
    EXPECT_TRUE(
        Engine::Log::Contains("the result names pay line 42, which the machine does not draw; skipped"));
    // Skipping the unknown line affects only its display. The full credited score still counts:
    // 100 - 15 + 10 = 95.
    EXPECT_EQ(screen->CoinBalance(), 95);
}

TEST_F(SlotMachineScreenTest, ABalanceBelowTheBetShowsNotEnoughCoinsAndSendsNothing) {
    struct Case {
        int balance, threshold;
        std::string body;
    };
    // Both cases have 10 coins against a bet of 15; the threshold picks the wording. A balance of
    // 10 under a threshold of 20 is pointed to the more-coins button, while 10 over a threshold of
    // 5 is told to lower the bet.
    for (const auto& k : {Case{10, 20,
                               "You're trying to bet 15 coins, but you only have 10 coins available. \n"
                               "Add more coins by pressing [MoreCoins]"},
                          Case{10, 5,
                               "You're trying to bet 15 coins, but you only have 10 coins. \n"
                               "Please lower your bet and spin again!"}}) {
        auto machine = LoadMachine();
        machine->StartingScore = k.balance;
        machine->ScoreThreshold = k.threshold;
        auto screen = Open(machine);
        const size_t before = Dialogs().size();
        Tap(screen->Content()->SubmitBtn);
        ASSERT_EQ(Dialogs().size(), before + 1);
        const auto& vo = Dialogs().back().vo;
        EXPECT_EQ(vo->HeaderKey, "Not enough coins!");
        EXPECT_EQ(vo->MessageKey, k.body);
        EXPECT_EQ(vo->ActionKeyOne, "Got It!");
        // The refusal comes before anything is spent, so no spin starts and the balance stays as
        // it was.
        EXPECT_FALSE(screen->IsSpinning());
        EXPECT_EQ(screen->CoinBalance(), k.balance);
        vo->ActionCallbackOne();
        CloseDialogs();
        EXPECT_TRUE(screen->ListensToControls());
        screen->CloseGame();
        WaitUntil([&] { return screen->IsDisposed(); });
    }
    // A few more frames give a late request the chance to show up. The server's log spans the
    // whole test, so this one check covers both cases.
    Frames(5);
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/slots/spin-machine").empty());
}

TEST_F(SlotMachineScreenTest, SpinAnswersWithServerVerdictsOrErrors) {
    struct Case {
        const char* fixture;
        bool fatal, liveDraw, maintenance;
    };
    // The fatal screen last: it covers what is behind it.
    for (const auto& k : {Case{"live-draw", false, true, false}, Case{"maintenance", false, false, true},
                          Case{"server-error", true, false, false}}) {
        SCOPED_TRACE(k.fixture);
        // Error flags stay on the nodes, so every case needs fresh ones. They must be replaced
        // before Open, which passes the current record to the screen.
        record = Make<KenoPathNodeVO>("TimeWaster");
        parent = Make<KenoPathNodeVO>("Parent");
        record->ParentNode = parent;
        continues = 0;
        server->SetCase("/api/1.0/slots/spin-machine", k.fixture);
        auto screen = Open(LoadMachine());
        const size_t before = Dialogs().size();
        Tap(screen->Content()->SubmitBtn);
        // A server verdict continues the path and an error opens a dialog, so either one ends the
        // wait. The branches below then check that it was the right one.
        RunUntilNetwork([&] { return continues > 0 || Dialogs().size() > before; });
        if (k.fatal) {
            ASSERT_GT(Dialogs().size(), before);
            EXPECT_EQ(Dialogs().back().kind, Dialog::Kind::Fatal);
            EXPECT_EQ(Dialogs().back().errorContext, "HandleSpinSlotMachineServiceOnFailure");
            EXPECT_EQ(Dialogs().back().vo->MessageKey, "Could not sync to server.");
        } else {
            EXPECT_EQ(continues, 1);
            // The flag is compared in both directions: the live-draw case must set it, and the
            // maintenance case must leave it unset.
            EXPECT_EQ(record->HadKenoLiveDrawError(), k.liveDraw);
            EXPECT_EQ(parent->HadKenoLiveDrawError(), k.liveDraw) << "and on its ancestors";
            EXPECT_EQ(parent->HadMaintenanceError(), k.maintenance);
        }
        screen->CloseGame();
        WaitUntil([&] { return screen->IsDisposed(); });
    }
}

TEST_F(SlotMachineScreenTest, ATournamentWithoutSpinsFinishesOnTheServerRightAfterPlayIn) {
    // Zero spins and -1 must act alike for a tournament machine: the finish call goes out without
    // any tap.
    for (int spins : {0, -1}) {
        SCOPED_TRACE(spins);
        // The server's log keeps the first pass's call, so the second pass has to count from here.
        const size_t before = server->Http().ReceivedOn("/api/1.0/slots/finish-machine").size();
        const size_t dialogsBefore = Dialogs().size();  // the case before left its reward among them
        auto screen = Open(LoadMachine("tournament"), spins);
        RunUntilNetwork(
            [&] { return server->Http().ReceivedOn("/api/1.0/slots/finish-machine").size() > before; });
        const auto finishes = server->Http().ReceivedOn("/api/1.0/slots/finish-machine");
        ASSERT_EQ(finishes.size(), before + 1);
        EXPECT_EQ(finishes.back().Query("machineId"), "9");
        // The 77 is the id Open puts into the init data.
        EXPECT_EQ(finishes.back().Query("pathGameSetItemId"), "77");
        EXPECT_FALSE(screen->IsRegisteredWithHud());
        EXPECT_FALSE(screen->ListensToControls());
        // Waits for a new request that is also a reward. Checking the kind alone could be
        // satisfied by the reward left over from the first pass.
        RunUntilNetwork([&] {
            return Dialogs().size() > dialogsBefore && Dialogs().back().kind == Dialog::Kind::Reward;
        });
        ASSERT_GT(Dialogs().size(), dialogsBefore);
        ASSERT_EQ(Dialogs().back().kind, Dialog::Kind::Reward);
        // Pressing the reward's button is what makes the screen ready to close and continues the
        // path, each exactly once.
        Dialogs().back().vo->ActionCallbackOne();
        EXPECT_TRUE(screen->IsCloseReady());
        EXPECT_EQ(closeReadies, 1);
        EXPECT_EQ(continues, 1);
        // Cleared so that the second pass can again expect exactly one of each.
        closeReadies = continues = 0;
        screen->CloseGame();
        WaitUntil([&] { return screen->IsDisposed(); });
    }
}

// The keno slot node asks for the submission when the path leaves for the drawing, possibly in the
// middle of a spin: it is kept and runs when the spin has ended, so the node is not left waiting.
TEST_F(SlotMachineScreenTest, SubmitSlotsDuringASpinRunsWhenTheSpinEnds) {
    server->SetCase("/api/1.0/slots/spin-machine", "tournament");
    auto screen = Open(LoadMachine("tournament"), 5);
    Tap(screen->Content()->SubmitBtn);
    // A spin is used up on the press, not when its result arrives.
    EXPECT_EQ(screen->SpinsLeft(), 4);
    screen->SubmitSlots();
    // Gives a finish call sent too early the chance to appear before the log is checked.
    Frames(5);
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/slots/finish-machine").empty());
    // The finish is expected only after idle, and exactly once, though the request came in the
    // middle of the spin.
    WaitForIdle(screen);
    RunUntilNetwork([&] { return !server->Http().ReceivedOn("/api/1.0/slots/finish-machine").empty(); });
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/finish-machine").size(), 1u);
    // The server's total stands on the score once the spin has ended.
    EXPECT_EQ(Text(screen->Content()->GameScoreLbl), "30");
}

TEST_F(SlotMachineScreenTest, SubmitScoreAsksThenShowsTheTokensAndReportsCloseReady) {
    Vexlo::Testing::TrackingRecorder tracking;
    auto screen = Open(LoadMachine());
    int exits = 0;
    screen->OnExitCasualSlots.Add([&] { ++exits; });
    const size_t before = Dialogs().size();
    Tap(screen->Content()->SubmitScoreBtn);
    ASSERT_EQ(Dialogs().size(), before + 1);
    EXPECT_EQ(Dialogs().back().vo->MessageKey, "Are you sure you want to submit your score and exit?");
    EXPECT_FALSE(screen->ListensToControls());
    // The second callback is the confirming one. Tests call dialog callbacks directly, which does
    // not close the dialog.
    Dialogs().back().vo->ActionCallbackTwo();
    RunUntilNetwork([&] { return Dialogs().back().kind == Dialog::Kind::Reward; });
    ASSERT_EQ(Dialogs().back().kind, Dialog::Kind::Reward);
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/submit-machine").size(), 1u);
    // No spin was played, so the score is the untouched starting balance of 100. Tracking
    // parameters are compared as text.
    bool scored = false;
    for (const auto& d : tracking.Deliveries())
        if (d.event == "KENO_TIMEWASTER_SUBMITSCORE")
            for (const auto& [key, value] : d.params)
                scored = scored || (key == "Score" && value == "100");
    EXPECT_TRUE(scored) << "the submitted balance goes as the score";
    Dialogs().back().vo->ActionCallbackOne();
    EXPECT_EQ(closeReadies, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(SlotMachineScreenTest, AFailedSubmissionLetsThePlayerTryAgain) {
    // Scripted ahead of the tap so that the submission meets a server error with status 500.
    server->Http().ScriptNext("/api/1.0/slots/submit-machine", Answer::Status(500, "down"));
    auto screen = Open(LoadMachine());
    Tap(screen->Content()->SubmitScoreBtn);
    Dialogs().back().vo->ActionCallbackTwo();
    // The question remains the last request until the failure message follows it, so a changed
    // message marks the answer's arrival.
    RunUntilNetwork([&] {
        return Dialogs().back().vo->MessageKey != "Are you sure you want to submit your score and exit?";
    });
    EXPECT_EQ(Dialogs().back().vo->MessageKey, "There was an issue submitting your score. Please try again.");
    Dialogs().back().vo->ActionCallbackOne();
    // Acknowledging the failure hands the controls back; the screen stays open and the player can
    // submit again.
    EXPECT_TRUE(screen->ListensToControls());
}

TEST_F(SlotMachineScreenTest, MoreCoinsWithoutAnAdShowsTheSyncErrorAndKeepsTheBalance) {
    auto machine = LoadMachine();
    // A starting score of 10, unlike the fixture's 100, brings up the more-coins button.
    machine->StartingScore = 10;
    auto screen = Open(machine);
    ASSERT_TRUE(screen->Content()->MoreCoinsBtn->SceneObject()->activeSelf());
    Tap(screen->Content()->MoreCoinsBtn);
    EXPECT_EQ(Dialogs().back().vo->MessageKey, "Watch a video to get 50 more coins.");
    Dialogs().back().vo->ActionCallbackTwo();
    // With no ad to show, accepting the offer ends in the error dialog and no coins are added.
    RunUntil([&] { return Dialogs().back().vo->HeaderKey == "ERROR"; }, 30);
    EXPECT_EQ(Dialogs().back().vo->MessageKey, "Could not sync with server.");
    EXPECT_EQ(screen->CoinBalance(), 10);
}

TEST_F(SlotMachineScreenTest, ThePayTableAndHowToPlayModalsOpenAndGoWithTheScreen) {
    auto screen = Open(LoadMachine());
    Tap(screen->Content()->ViewPayTableBtn);
    ASSERT_NE(screen->PaytableController(), nullptr);
    // This shared reference keeps the modal alive for the disposal check, even after the screen
    // has let go of its own.
    auto modal = screen->PaytableController();
    WaitLoaded(modal);
    WaitUntil([&] { return !modal->IsInTransition(); });
    EXPECT_EQ(modal->Type(), Vexlo::Lotto::Game::SlotMachine::SlotPayoutModalController::Casual5Reel);
    EXPECT_TRUE(modal->Content()->FiveSlotCasualPayTable->activeSelf());
    EXPECT_FALSE(modal->Content()->LoadingErrorLbl->sceneObject()->activeSelf());
    EXPECT_EQ(Text(modal->Content()->FiveSlotCasualPayTableElements[0]->m_PayLabel), "5x = 100\n3x = 20\n");
    int dismissals = 0;
    modal->OnDismiss.Add([&] { ++dismissals; });
    Tap(modal->Content()->CloseBtn);
    WaitUntil([&] { return modal->IsDisposed(); });
    EXPECT_EQ(dismissals, 1);
    // The screen must forget a dismissed pay table, not hold on to a disposed modal.
    EXPECT_EQ(screen->PaytableController(), nullptr);

    Tap(screen->Content()->HowToPlayBtn);
    auto help = screen->HowToModal();
    ASSERT_NE(help, nullptr);
    WaitLoaded(help);
    EXPECT_TRUE(help->Content()->m_CasualContainer->activeSelf());
    EXPECT_FALSE(help->Content()->m_TournamentContainer->activeSelf());
    // The screen's play-out closes it without a dismissal.
    screen->CloseGame();
    // Both are awaited, since the screen and the modal it closes need not be disposed in the same
    // frame.
    WaitUntil([&] { return screen->IsDisposed() && help->IsDisposed(); });
    EXPECT_TRUE(help->IsDisposed());
}

// Verdicts the submissions accept set the flag up the chain and continue the path; a code a call
// does not accept takes its failure path.
TEST_F(SlotMachineScreenTest, SubmissionVerdictsSetTheFlagsOrFail) {
    struct Case {
        const char* name;
        bool tournament;
        const char* fixture;
        bool maintenance, cheating, failureDialog;
    };
    // Code 106 is accepted by both calls and sets the cheating flag. Code 104 is accepted only by
    // the finish, where it sets the maintenance flag; on the casual submission it becomes the
    // ordinary failure dialog and no flag is set.
    for (const auto& k : {Case{"submit 106", false, "cheating", false, true, false},
                          Case{"submit 104, not accepted", false, "maintenance", false, false, true},
                          Case{"finish 104", true, "maintenance", true, false, false},
                          Case{"finish 106", true, "cheating", false, true, false}}) {
        SCOPED_TRACE(k.name);
        record = Make<KenoPathNodeVO>("TimeWaster");
        parent = Make<KenoPathNodeVO>("Parent");
        record->ParentNode = parent;
        continues = 0;
        server->SetCase(k.tournament ? "/api/1.0/slots/finish-machine" : "/api/1.0/slots/submit-machine",
                        k.fixture);
        // A tournament opened with 0 spins finishes by itself, whereas a casual game needs the
        // button and the confirmation below. The counter is cleared before this because the finish
        // can already go out while Open is running frames.
        auto screen = Open(LoadMachine(k.tournament ? "tournament" : ""), k.tournament ? 0 : -1);
        if (!k.tournament) {
            Tap(screen->Content()->SubmitScoreBtn);
            Dialogs().back().vo->ActionCallbackTwo();
        }
        // Taken after the confirmation question was requested, so that only a dialog caused by the
        // answer counts as new.
        const size_t before = Dialogs().size();
        RunUntilNetwork([&] { return continues > 0 || Dialogs().size() > before; });
        EXPECT_EQ(parent->HadMaintenanceError(), k.maintenance);
        EXPECT_EQ(parent->HadCheatingError(), k.cheating);
        if (k.failureDialog) {
            EXPECT_EQ(continues, 0);
            EXPECT_EQ(Dialogs().back().vo->MessageKey,
                      "There was an issue submitting your score. Please try again.");
        } else {
            EXPECT_EQ(continues, 1);
        }
        CloseDialogs();
        screen->CloseGame();
        WaitUntil([&] { return screen->IsDisposed(); });
    }
}

TEST_F(SlotMachineScreenTest, TournamentWinLinesShowOneAfterAnotherAndTheScoreEndsOnTheServersTotal) {
    server->SetCase("/api/1.0/slots/spin-machine", "tournament-five-reel");
    auto screen = Open(LoadMachine("tournament-five-reel"), 3);
    const auto& c = screen->Content();
    EXPECT_EQ(c->ReelLayoutGroup->spacing(), 16);
    EXPECT_EQ(c->ReelContainer->anchoredPosition(), (Engine::Vector2{0, 7}));
    EXPECT_TRUE(c->RulesBtn->SceneObject()->activeSelf());
    bool stopped = false;
    // Reel 4 is the last of five, and the timings that follow are measured from its stop.
    screen->OnReelStopped.Add([&](Engine::Object*, const int32_t& reel) { stopped = stopped || reel == 4; });
    Tap(c->SubmitBtn);
    EXPECT_EQ(Text(c->SpinsLbl), "2");
    WaitUntil([&] { return stopped; });
    const auto& first = screen->PayLines().at(1)->LineFader;
    const auto& second = screen->PayLines().at(4)->LineFader;
    // The advances add up from the last stop: 0.9 s is just before the first line, 1.5 s is while
    // it shows, 2.5 s is when it fades, 3.4 s is just before the second line and 3.75 s just after
    // its start at 3.5 s. Changing one step shifts all the later ones.
    Advance(0.9);
    EXPECT_EQ(first->alpha(), 0) << "the first line comes at 1.0 s";
    Advance(0.6);
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(Text(c->TournamentWinAmountLbl), "+20");
    EXPECT_EQ(second->alpha(), 0);
    Advance(1.0);
    EXPECT_EQ(Text(c->GameScoreLbl), "20") << "the count-up of the first line, over 1.0 s";
    EXPECT_LT(first->alpha(), 1) << "out 1.0 s after it came";
    Advance(0.9);
    EXPECT_EQ(second->alpha(), 0) << "not before 2.5 s after the first";
    Advance(0.35);
    EXPECT_GT(second->alpha(), 0) << "the second line 2.5 s after the first";
    EXPECT_EQ(Text(c->TournamentWinAmountLbl), "+10");
    WaitForIdle(screen);
    // The two wins add up to the final score: 20 + 10 = 30.
    EXPECT_EQ(Text(c->GameScoreLbl), "30");
    EXPECT_EQ(screen->CurrentGameScore(), 30);
    EXPECT_EQ(closeReadies, 1) << "a tournament spin back at idle";
    EXPECT_TRUE(screen->ListensToControls());
}

TEST_F(SlotMachineScreenTest, ATournamentCashWinShowsTheCashPromptAndTheFinishCarriesIt) {
    server->SetCase("/api/1.0/slots/spin-machine", "tournament-cash");
    // Opened with a single spin, so that the cash win falls on the last one and its prompt leads
    // straight to the finish.
    auto screen = Open(LoadMachine("tournament"), 1);
    Tap(screen->Content()->SubmitBtn);
    RunUntilNetwork([&] { return screen->HasResults(); });
    WaitUntil([&] { return !screen->IsSpinning(); });
    ASSERT_EQ(Dialogs().back().kind, Dialog::Kind::Reward);
    // A copy of the pointer, not a reference into the list, because it is compared below after
    // further requests have been added.
    auto cash = std::dynamic_pointer_cast<Vexlo::Lotto::Data::RewardErrorDataVO>(Dialogs().back().vo);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->HeaderKey, "Congratulations!");
    EXPECT_EQ(cash->CashReward, 5u);
    EXPECT_EQ(cash->ClaimCode, "CASH-5");
    // The last spin: its button goes on to the finish, whose prompt carries the cash header.
    cash->ActionCallbackOne();
    // The cash prompt stays last in the list until the finish prompt arrives, so a different
    // object marks the change.
    RunUntilNetwork([&] { return Dialogs().back().vo != cash; });
    auto finish = std::dynamic_pointer_cast<Vexlo::Lotto::Data::RewardErrorDataVO>(Dialogs().back().vo);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->HeaderKey, "Congratulations!");
    EXPECT_EQ(finish->TokenReward, 300u);
    EXPECT_EQ(finish->CashReward, 5u);
}

TEST_F(SlotMachineScreenTest, KenoNoticesWaitForTheSpinAndALeaveChosenDuringACasualSpinIsOnlyStored) {
    using C = Vexlo::Lotto::Path::ViewPathGameController;
    auto screen = Open(LoadMachine());
    int exits = 0;
    screen->OnPathGameExitToMainMenu.Add([&] { ++exits; });
    Tap(screen->Content()->SubmitBtn);
    const size_t before = Dialogs().size();
    // Delivered while the reels are turning. The notice has to be queued, not dropped, and appears
    // once when the spin is over.
    screen->ReceiveMessage(C::NOTIFY_KENO_PRE_DRAW_READY, {});
    EXPECT_EQ(Dialogs().size(), before) << "held during the spin";
    WaitUntil([&] { return screen->ListensToControls(); });
    ASSERT_EQ(Dialogs().size(), before + 1) << "shown once the spin ends";
    EXPECT_EQ(Dialogs().back().overrideGroup, std::optional<std::string>("UGUI KENO NOTIFICATION"));
    EXPECT_EQ(Dialogs().back().vo->HeaderKey, "Keno Live Drawing");
    // Kept by value because its button is pressed later, during the next spin.
    const auto notice = Dialogs().back().vo;

    // A new spin, and the dialog's lobby button during it: the spin is slammed, the leave stored.
    screen->HandleSpinPress(screen->Content()->SubmitBtn);
    // The results are in before the lobby button is pressed, so the spin can be cut short to a
    // known outcome.
    RunUntilNetwork([&] { return screen->HasResults(); });
    notice->ActionCallbackOne();
    EXPECT_EQ(exits, 0);
    WaitUntil([&] { return screen->ListensToControls(); });
    // Checked again after the spin, because that is when a stored leave could still have fired.
    EXPECT_EQ(exits, 0) << "a casual game never leaves through the stored hook";
    for (const auto& reel : screen->Reels())
        EXPECT_FALSE(reel->IsStepping());
}

}  // namespace
