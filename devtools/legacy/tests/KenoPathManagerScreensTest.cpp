/*
 * Drives the keno path manager through its real screens, with a local server giving the answers.
 * Each test scripts or selects those answers, opens a step through the manager, waits for the
 * screen in its content group, then taps buttons or calls dialog callbacks as a player would. The
 * results are read from three sides: the screens now showing, the requests the server counted, and
 * a counter that stands for trips to the lobby. Many tests also check that the manager has dropped
 * its listeners and references, since a replaced screen should not be able to steer the path any
 * more.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/services/MediatorConstants.h"
#include "devserver/Answer.h"
#include "devtools/legacy/KenoPathManager.h"
#include "devtools/legacy/KenoPathScreens.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/slots/ViewSlotMachineContent.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/hud/TimeWasterHUDContent.h"
#include "games/keno/hud/TimeWasterHUDController.h"
#include "games/keno/minipath/MiniPathCard.h"
#include "games/keno/minipath/ViewMiniPathChoicesContent.h"
#include "games/keno/minipath/ViewMiniPathChoicesController.h"
#include "games/keno/records/CheckKenoPathSRVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingContent.h"
#include "results/livedraw/ViewPreLiveDrawingController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"

namespace {

using LegacyTesting::AppContent;
using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::Keno::TimeWasterHUDController;
using Vexlo::Keno::ViewMiniPathChoicesController;
using Vexlo::Lotto::Data::CheckKenoPathSRVO;
using Vexlo::Lotto::Data::KenoLiveDrawNotificationVO;
using Vexlo::Lotto::Data::KenoLiveDrawVO;
using Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController;
using Vexlo::Lotto::Manager::KenoPathManager;
using Vexlo::Lotto::Manager::KenoPathScreens;
using Vexlo::Lotto::UI::ViewLiveDrawingController;
using Vexlo::Lotto::UI::ViewPreLiveDrawingController;
using ViewState = KenoPathManager::ViewState;
using Dialog = AppContent::DialogRequest;

constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";
constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";
constexpr const char* GET_MACHINE = "/api/1.0/slots/get-machine";
constexpr const char* FINISH_MACHINE = "/api/1.0/slots/finish-machine";
constexpr const char* SUBMIT_MACHINE = "/api/1.0/slots/submit-machine";
constexpr const char* LOAD_DRAWING = "/api/1.0/keno/load-drawing";

constexpr const char* VIEW = "UGUI VIEW";
constexpr const char* TIME_WASTER_HUD = "UGUI KENO TIME WASTER HUD";

// The name is a path below the API's fixture folder, without its ending:
// "keno/load-path.keno-card" reads keno/load-path.keno-card.json. A file that can't be opened
// gives an empty string and no error here, so a mistyped name only shows up later, as a bad
// answer.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/api/1.0/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The manager's steps on the app's own screens, which its screen slots make by default, against the
// local game server.
class KenoPathManagerScreensTest : public LegacyTesting::LegacyScreenTest {
protected:
    // The app is initialised and signed in before its manager is taken, and it gets an empty
    // config, so code that reads the app data finds an object there.
    void SetUp() override {
        LegacyScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // The screens' images go through these cache groups; they get no size limit and no expiry,
        // so neither can interfere with a test.
        for (const char* group : {"CG_UIImages", "CG_KenoSlotMachines", "CG_Contests"})
            Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
                group, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        manager = app->KenoPathManager;
        // Replaces the real lobby command by one that counts. The counter goes up when the command
        // is executed, not when it is made, so it shows that the manager truly left for the lobby.
        AppContent::SetAppLobbyCommandFactory([this](const std::vector<int32_t>&, int32_t) {
            return Make<Tarsil::Command::ExecuteActionCommand>([this] { ++lobbies; });
        });
        // Far from the draw: the path has time for its steps.
        manager->SecondsUntilNextDrawWarning = 600.0f;
    }
    // Lets go of the manager before the base tears the app down, so the fixture doesn't keep it
    // alive beyond that.
    void TearDown() override {
        manager.reset();
        LegacyScreenTest::TearDown();
    }

    // The count keeps growing through a test, so tests that look for one more request take a
    // reading first.
    size_t Calls(const char* path) { return server->Http().CountOn(path); }
    // Calls line up: two scripts in a row answer the first and then the second load of the path.
    void Script(const std::string& answer) { server->Http().ScriptNext(LOAD_PATH, Answer::Json(answer)); }
    static const std::vector<Dialog>& Dialogs() { return AppContent::Instance()->DialogRequests(); }
    // The screen of the type that the group shows, once it has loaded and played in.
    template <typename T>
    static std::shared_ptr<T> WaitForScreen(const char* group) {
        // A screen counts only when it has the wanted type, its layout is there and its transition
        // is over, so a tap can't land on a half-open screen. The check runs once more for the
        // return value, which is null if the screen never got ready; callers assert it for that
        // reason.
        const auto ready = [group] {
            auto screen = std::dynamic_pointer_cast<T>(Active(group));
            return screen && screen->Content() && !screen->IsInTransition() ? screen : nullptr;
        };
        WaitUntil([&] { return ready() != nullptr; });
        return ready();
    }
    static void WaitUntilIdle(const std::shared_ptr<ViewSlotMachineController>& machine) {
        WaitUntil([&] { return !machine->IsSpinning(); });
    }

    std::shared_ptr<KenoPathManager> manager;
    int lobbies = 0;
};

// --- Mini-path choices ------------------------------------------------------------------------------

const char* const MINI_PATH_STEP = R"({"errorCode": 0, "game": {"type": "miniPath", "setItemId": 12,
  "miniPaths": [
    {"id": 3, "name": "Scratch Path", "status": "available", "thumbnailImagePath": "{server}media/minipath/scratch-path.png"},
    {"id": 4, "name": "Slots Path", "status": "completed", "thumbnailImagePath": "{server}media/minipath/slots-path.png"}]}})";

// Follows a choice from the tap to the next step. The first scripted answer offers two mini paths,
// one available and one completed, and the second is the card that the chosen path begins with.
TEST_F(KenoPathManagerScreensTest, AMiniPathStepOpensTheChoicesAndTheChosenMiniPathLoadsItsFirstStep) {
    Script(MINI_PATH_STEP);
    Script(Fixture("keno/load-path.keno-card"));
    manager->ShowKenoPath(0);
    auto choices = WaitForScreen<ViewMiniPathChoicesController>(VIEW);
    ASSERT_TRUE(choices);
    EXPECT_EQ(manager->PathGameScheduleId(), -1) << "while the player chooses";
    EXPECT_EQ(choices->Content()->CardNumberLbl->text(), "01");
    ASSERT_EQ(choices->Cards().size(), 2u);
    // The cards need time to come in; the assertion below makes sure the first one's button is
    // live before it is tapped.
    Advance(2.5);
    ASSERT_TRUE(choices->Cards()[0]->IsButtonHooked());
    Tap(choices->Cards()[0]->CardBtn);
    // The card spins and the screen goes black before it reports the choice.
    Advance(1.0);
    // One second after the tap the only load is still the one that opened the choices, so the
    // manager has not heard of the choice yet.
    EXPECT_EQ(Calls(LOAD_PATH), 1u);
    EXPECT_TRUE(manager->MiniPathChoices());
    WaitUntil([&] { return Calls(LOAD_PATH) == 2; });
    // Id 3 belongs to the first entry of the scripted answer, the card that was tapped.
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_PATH).back().Query("pathGameScheduleId"), "3");
    EXPECT_FALSE(manager->MiniPathChoices());
    EXPECT_EQ(choices->OnPathChosen.Count(), 0u) << "the manager let go of the screen";
    auto card = WaitForScreen<Vexlo::Keno::ViewKenoCardsController>(VIEW);
    ASSERT_TRUE(card);
    EXPECT_EQ(manager->ActivePathGame(), card);
    Advance(3.0);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    WaitUntil([&] { return choices->IsDisposed(); });
    EXPECT_TRUE(choices->IsDisposed()) << "the card took its place";
}

// Runs three ways out of the same screen: closing it and confirming, and the two buttons of the
// draw notice. Each must reset the path's ids and drop the screen; just one of them leads to the
// pre-live drawing instead of the lobby.
TEST_F(KenoPathManagerScreensTest, EachWayOutOfTheMiniPathChoicesResetsThePathAndLeadsWhereItSays) {
    enum class Way { CloseYes, NoticeLobby, NoticeLetsGo };
    struct Case {
        const char* name;
        Way way;
        bool toPreLive;
    };
    for (const auto& c :
         {Case{"close, yes", Way::CloseYes, false}, Case{"draw notice, lobby", Way::NoticeLobby, false},
          Case{"draw notice, let's go", Way::NoticeLetsGo, true}}) {
        SCOPED_TRACE(c.name);
        lobbies = 0;
        // The rounds share one manager, so each starts by putting back the state and clearing the
        // view; the second that follows gives the previous round's screen time to go.
        manager->CurrentViewState = ViewState::Waiting;
        Manager()->Clear(VIEW);
        Advance(1.0);
        Script(MINI_PATH_STEP);
        const size_t loads = Calls(LOAD_PATH);
        manager->ShowKenoPath(0);
        auto choices = WaitForScreen<ViewMiniPathChoicesController>(VIEW);
        ASSERT_TRUE(choices);
        // Shows that the id was set from the answer's setItemId, so the zero found after leaving
        // is a real reset.
        EXPECT_EQ(manager->MiniPathSetItemID(), 12);
        Advance(2.5);
        if (c.way == Way::CloseYes) {
            ASSERT_TRUE(choices->IsCloseButtonHooked());
            Tap(choices->Content()->CloseButton);
            ASSERT_TRUE(choices->CloseConfirmation());
            choices->CloseConfirmation()->ActionCallbackTwo();  // "Yes"
        } else {
            // The keno clock's notice that the drawing comes: lobby or "Let's Go!".
            choices->ReceiveMessage(Vexlo::Lotto::Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY,
                                    {});
            ASSERT_FALSE(Dialogs().empty());
            const auto& vo = Dialogs().back().vo;
            ASSERT_TRUE(vo->ActionCallbackTwo);
            (c.way == Way::NoticeLobby ? vo->ActionCallbackOne : vo->ActionCallbackTwo)();
        }
        // Zero means reset; while the player was choosing, this id was -1.
        EXPECT_EQ(manager->PathGameScheduleId(), 0);
        EXPECT_EQ(manager->MiniPathSetItemID(), 0);
        EXPECT_FALSE(manager->MiniPathChoices());
        if (c.toPreLive) {
            auto preLive = WaitForScreen<ViewPreLiveDrawingController>(VIEW);
            EXPECT_TRUE(preLive);
            EXPECT_EQ(manager->CurrentViewState, ViewState::PreLiveDrawView);
        } else {
            WaitUntil([&] { return lobbies == 1; });
        }
        EXPECT_EQ(lobbies, c.toPreLive ? 0 : 1);
        // The one load is the one that opened the choices: leaving must not ask for another step.
        EXPECT_EQ(Calls(LOAD_PATH), loads + 1);
    }
}

// --- The slot machine step --------------------------------------------------------------------------

TEST_F(KenoPathManagerScreensTest, ASlotMachineStepPlaysItsSpinsFinishesOnTheServerAndTheRewardGoesOn) {
    // Plays a machine step to its end. The spins use the server's "tournament" case, and the two
    // scripted loads are the machine and then the card that follows it.
    server->SetCase("/api/1.0/slots/spin-machine", "tournament");
    Script(Fixture("keno/load-path.slot-machine"));
    Script(Fixture("keno/load-path.keno-card"));
    manager->ShowKenoPath(0);
    auto machine = WaitForScreen<ViewSlotMachineController>(VIEW);
    ASSERT_TRUE(machine);
    EXPECT_EQ(manager->ActivePathGame(), machine);
    EXPECT_EQ(machine->SpinsLeft(), 3);
    for (int spin = 0; spin < 3; ++spin) {
        // Each round waits twice: for the server's result and then for the reels to stop. The next
        // tap comes only when the machine is idle again.
        Tap(machine->Content()->SubmitBtn);
        RunUntilNetwork([&] { return machine->HasResults(); });
        WaitUntilIdle(machine);
    }
    // No tap leads to this request: the machine sends it by itself after the last spin.
    RunUntilNetwork([&] { return Calls(FINISH_MACHINE) == 1; });
    const auto finish = server->Http().ReceivedOn(FINISH_MACHINE).back();
    EXPECT_EQ(finish.Query("machineId"), "9");
    EXPECT_EQ(finish.Query("pathGameSetItemId"), "72");
    // The empty check has to come first, as back() on an empty list is undefined.
    RunUntilNetwork([&] { return !Dialogs().empty() && Dialogs().back().kind == Dialog::Kind::Reward; });
    ASSERT_EQ(Dialogs().back().kind, Dialog::Kind::Reward);
    // The path has not moved on yet; the next step is loaded only when the reward's button is
    // pressed.
    EXPECT_EQ(Calls(LOAD_PATH), 1u);
    Dialogs().back().vo->ActionCallbackOne();
    // The reward's continue goes on with the path's next step.
    auto card = WaitForScreen<Vexlo::Keno::ViewKenoCardsController>(VIEW);
    ASSERT_TRUE(card);
    EXPECT_EQ(Calls(LOAD_PATH), 2u);
    EXPECT_EQ(manager->ActivePathGame(), card);
    WaitUntil([&] { return machine->IsDisposed(); });
    EXPECT_TRUE(machine->IsDisposed());
    // The disposed machine has no listener left, so it can't move the path on a second time.
    EXPECT_EQ(machine->OnPathGameContinuePath.Count(), 0u);
}

// --- The time waster --------------------------------------------------------------------------------

TEST_F(KenoPathManagerScreensTest,
       TheMainPathsEndOpensTheTimeWasterBarOverTheMachineAndItsSubmitGoesToTheLobby) {
    // The plain fixture ends the main path, and the manager then opens two screens at once: the
    // bar in a group of its own and the casual machine in the view. The test first sends the bar
    // away with its play button, then submits the score and follows that to the lobby.
    Script(Fixture("keno/load-path"));
    manager->ShowKenoPath(0);
    auto hud = WaitForScreen<TimeWasterHUDController>(TIME_WASTER_HUD);
    ASSERT_TRUE(hud);
    auto machine = WaitForScreen<ViewSlotMachineController>(VIEW);
    ASSERT_TRUE(machine);
    // One request is enough: the bar and the machine belong to the same time waster.
    EXPECT_EQ(Calls(GET_MACHINE), 1u);
    EXPECT_EQ(manager->ActivePathGame(), machine);
    EXPECT_TRUE(manager->TimeWasterHUD());
    // The bar goes into play mode: to the top, the play-now button in.
    WaitUntil([&] { return hud->PlayModeRuns() == 1; });
    EXPECT_EQ(hud->PlayModeRuns(), 1);
    Advance(1.5);
    Tap(hud->Content()->PlayNowBtn);
    EXPECT_FALSE(manager->TimeWasterHUD()) << "play pressed: the manager lets go of the bar";
    EXPECT_EQ(hud->OnPlayClicked.Count(), 0u);
    WaitUntil([&] { return hud->IsDisposed(); });
    EXPECT_TRUE(hud->IsDisposed());

    // Submitting the score ends the casual slots in the lobby.
    Tap(machine->Content()->SubmitScoreBtn);
    ASSERT_FALSE(Dialogs().empty());
    // Presses the second button of the dialog that the submit opened; the score goes to the server
    // after that.
    Dialogs().back().vo->ActionCallbackTwo();
    RunUntilNetwork([&] { return Dialogs().back().kind == Dialog::Kind::Reward; });
    EXPECT_EQ(Calls(SUBMIT_MACHINE), 1u);
    // The score is in, but the reward is still open, so the lobby has to wait for its button.
    EXPECT_EQ(lobbies, 0);
    Dialogs().back().vo->ActionCallbackOne();
    WaitUntil([&] { return lobbies == 1; });
    EXPECT_EQ(lobbies, 1);
    EXPECT_FALSE(manager->TimeWasterSlots());
    EXPECT_FALSE(manager->ActivePathGame());
    // The manager dropped the machine above; this shows that it also took its listener off.
    EXPECT_EQ(machine->OnExitCasualSlots.Count(), 0u);
}

// Opens the time waster directly, with no path load before it. The draw notice goes to the
// machine, yet its second button has to close the bar as well, since the bar lives in another
// group and would stay over the drawing.
TEST_F(KenoPathManagerScreensTest, TheTimeWastersLetsGoToTheDrawingClosesTheBarAndOpensThePreLiveDrawing) {
    manager->ShowTimeWaster();
    auto hud = WaitForScreen<TimeWasterHUDController>(TIME_WASTER_HUD);
    ASSERT_TRUE(hud);
    auto machine = WaitForScreen<ViewSlotMachineController>(VIEW);
    ASSERT_TRUE(machine);
    Advance(1.0);
    // The keno clock's notice that the drawing comes: the machine asks, "Let's Go!" leaves for it.
    const size_t dialogs = Dialogs().size();
    machine->ReceiveMessage(ViewSlotMachineController::NOTIFY_KENO_PRE_DRAW_READY, {});
    // Compared with the earlier count, so the notice must have opened exactly one dialog.
    ASSERT_EQ(Dialogs().size(), dialogs + 1);
    ASSERT_TRUE(Dialogs().back().vo->ActionCallbackTwo);
    Dialogs().back().vo->ActionCallbackTwo();
    // Either state will do: the bar may still be playing out or may already be gone.
    EXPECT_TRUE(hud->IsClearRequested() || hud->IsDisposed());
    EXPECT_FALSE(manager->TimeWasterHUD());
    EXPECT_FALSE(manager->ActivePathGame());
    auto preLive = WaitForScreen<ViewPreLiveDrawingController>(VIEW);
    ASSERT_TRUE(preLive);
    EXPECT_EQ(manager->CurrentViewState, ViewState::PreLiveDrawView);
    EXPECT_EQ(lobbies, 0);
}

// Two failures with the same outcome: an answer that says a live draw is on, and a plain 500. Both
// must show one dialog that offers the lobby, close the bar and open no machine.
TEST_F(KenoPathManagerScreensTest, WithoutAMachineTheTimeWasterClosesItsBarBeforeTheLobby) {
    for (const char* answer : {"live-draw", "server-error"}) {
        SCOPED_TRACE(answer);
        lobbies = 0;
        if (std::string(answer) == "server-error")
            server->Http().ScriptNext(GET_MACHINE, Answer::Status(500, "down"));
        else
            server->SetCase(GET_MACHINE, answer);
        const size_t dialogs = Dialogs().size();
        manager->ShowTimeWaster();
        // The bar is there as soon as the call returns, before the machine's answer is known,
        // which is why a failure has to close it again.
        EXPECT_TRUE(manager->TimeWasterHUD());
        WaitUntil([&] { return lobbies == 1; });
        ASSERT_EQ(Dialogs().size(), dialogs + 1);
        EXPECT_EQ(Dialogs().back().vo->ActionKeyOne, Copy("CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY"));
        // Without a machine the bar would dim the lobby with no button to take it away.
        EXPECT_FALSE(manager->TimeWasterHUD());
        // Leaves time for the bar to play out and for a late machine to turn up, before both are
        // ruled out.
        Advance(3.0);
        EXPECT_FALSE(Active(TIME_WASTER_HUD));
        EXPECT_FALSE(std::dynamic_pointer_cast<ViewSlotMachineController>(Active(VIEW)));
    }
}

// --- The drawing screens ----------------------------------------------------------------------------

TEST_F(KenoPathManagerScreensTest,
       NearTheDrawThePreLiveDrawingOpensAndTheLiveAlertsDrawingReplacesItThenTheLobby) {
    // Ties the app's time to the engine's clock, so the seconds a test advances also bring the
    // draw nearer.
    DateTime::FollowEngineClockFrom(DateTime::UtcNow());
    // The warning has passed and the draw is 8 s away: no time for a step.
    auto clock = Make<CheckKenoPathSRVO>();
    clock->NextDrawWarningTimeUTC = DateTime::UtcNow().AddSeconds(-5);
    clock->NextDrawTimeUTC = DateTime::UtcNow().AddSeconds(8);
    // Hands the manager the draw times built above; with the warning already passed it must skip
    // the path, so no load is sent.
    manager->UpdateKenoState(clock);
    manager->ShowKenoPath(0);
    auto preLive = WaitForScreen<ViewPreLiveDrawingController>(VIEW);
    ASSERT_TRUE(preLive);
    EXPECT_EQ(Calls(LOAD_PATH), 0u);
    EXPECT_EQ(manager->CurrentViewState, ViewState::PreLiveDrawView);
    const auto& c = *preLive->Content();
    EXPECT_EQ(c.DrawingTimeLbl->text(),
              Vexlo::Lotto::UI::ViewLiveDrawingContent::DisplayedDrawingTime(manager->NextDrawTimeLocal()));
    EXPECT_TRUE(c.TokenBarLayout->activeSelf()) << "no cash time";
    // Nine seconds carry the clock past the draw, which was eight seconds away.
    Advance(9.0);
    EXPECT_EQ(manager->CurrentLiveDrawState(), KenoPathManager::LiveDrawState::LiveDraw);
    EXPECT_EQ(Active(VIEW), preLive) << "the pre-live drawing stays until the drawing is asked for";

    // The live-draw alert's "Let's Go!" loads the drawing, whose screen takes the pre-live one's place.
    server->Http().ScriptNext(
        LOAD_DRAWING,
        Answer::Json(R"({"errorCode":0,"winningNumbers":[5,17,33],"cardResults":[],"cashDrawing":false})"));
    auto record = Make<KenoLiveDrawNotificationVO>();
    // The test expects the alert's button to lead into the drawing, so the record asks for a
    // redirect.
    record->Redirect = true;
    manager->ShowLiveDrawNotification(record);
    auto alert = WaitForScreen<Vexlo::Lotto::UI::GenericErrorController>(KenoPathManager::NOTIFICATION_GROUP);
    ASSERT_TRUE(alert);
    Tap(alert->Content()->ActionButtonOne);
    auto drawing = WaitForScreen<ViewLiveDrawingController>(VIEW);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(Calls(LOAD_DRAWING), 1u);
    // The state has moved on from PreLiveDrawView; the old screen's disposal is awaited separately
    // below, because it still plays out.
    EXPECT_EQ(manager->CurrentViewState, ViewState::LiveDrawView);
    ASSERT_TRUE(drawing->DrawingVO());
    EXPECT_TRUE(drawing->DrawingVO()->IsLiveDraw);
    EXPECT_EQ(drawing->Content()->BannerLbl->text(), "LIVE TOKEN DRAWING NOW!");
    WaitUntil([&] { return preLive->IsDisposed(); });
    EXPECT_TRUE(preLive->IsDisposed());

    // The numbers come out, "No Wins", and its continue clears the drawing: the lobby and a check.
    const size_t checks = Calls(CHECK_PATH);
    // The scripted answer holds no card results, so the drawing ends with the dialog for no wins.
    WaitUntil([&] { return !Dialogs().empty() && Dialogs().back().vo->HeaderKey == "No Wins"; });
    ASSERT_EQ(Dialogs().back().vo->HeaderKey, "No Wins");
    EXPECT_EQ(lobbies, 0);
    Dialogs().back().vo->ActionCallbackOne();
    // Waits for both effects together, as the lobby and the check need not come in the same frame.
    WaitUntil([&] { return lobbies == 1 && Calls(CHECK_PATH) == checks + 1; });
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(Calls(CHECK_PATH), checks + 1);
    EXPECT_EQ(manager->CurrentViewState, ViewState::Waiting);
    EXPECT_TRUE(drawing->IsDisposed());
    EXPECT_EQ(drawing->OnPlayOutComplete.Count(), 0u);
}

// Opens a drawing from 40 minutes ago as a replay. Clearing it must neither lead to the lobby nor
// ask the server for the path's state, unlike the live drawing in the test before.
TEST_F(KenoPathManagerScreensTest, APastDrawingsReplayPlaysOutWithoutTheLobbyOrACheck) {
    server->Http().ScriptNext(
        LOAD_DRAWING,
        Answer::Json(R"({"errorCode":0,"winningNumbers":[5,17,33],"cardResults":[],"cashDrawing":true})"));
    manager->ShowLiveDrawingView(Make<KenoLiveDrawVO>(DateTime::UtcNow().AddMinutes(-40), false, true));
    auto drawing = WaitForScreen<ViewLiveDrawingController>(VIEW);
    ASSERT_TRUE(drawing);
    EXPECT_FALSE(drawing->DrawingVO()->IsLiveDraw);
    EXPECT_TRUE(drawing->Content()->MainMenuBtn->SceneObject()->activeSelf()) << "a replay keeps its buttons";
    const size_t checks = Calls(CHECK_PATH);
    drawing->ClearSelf();
    WaitUntil([&] { return drawing->IsDisposed(); });
    // The things tested here must not happen, so they get two seconds in which they could.
    Advance(2.0);
    EXPECT_EQ(lobbies, 0);
    EXPECT_EQ(Calls(CHECK_PATH), checks);
    // The state stays as it was, where the live drawing's end sets it to Waiting.
    EXPECT_EQ(manager->CurrentViewState, ViewState::LiveDrawView);
}

// --- A slot emptied ---------------------------------------------------------------------------------

TEST_F(KenoPathManagerScreensTest, AnEmptiedSlotLogsAnErrorNamingItsScreenAndTheStepGoesNoFurther) {
    // Setting a slot returns what was in it, which proves that the default screen was there before
    // it was emptied.
    EXPECT_TRUE(KenoPathScreens::SetPreLiveDrawing(nullptr)) << "the app's screen was in the slot";
    // Clears earlier lines, so the errors collected below come from the call alone.
    Engine::Log::Clear();
    manager->ShowPreLiveDrawingView();
    std::vector<std::string> errors;
    for (const auto& line : Engine::Log::Lines())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    // Compares the whole list, so a second error fails the test just as a missing one does.
    EXPECT_EQ(errors,
              std::vector<std::string>{"[KenoPathScreens] - no screen in the slot of the pre-live drawing"});
    // Gives a screen time to appear before the view is found empty.
    Advance(1.0);
    EXPECT_FALSE(Active(VIEW));
}

}  // namespace
