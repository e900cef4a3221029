/*
 * Runs the keno mini-path commands and screens against a local server, a hand-driven keno clock
 * and a tracking recorder. A test scripts the server's answers where it needs special ones, starts
 * a command, moves time forward or waits for a condition, and then reads the node flags, the
 * requests received and the dialogs asked for. The first fixture covers the choices, the runner
 * and the time-waster screens; the second builds on it to walk single scratch card and slot
 * machine nodes. Scripted answers are used up in order, so they have to be queued before the
 * command that asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/ContentGroup.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/SerializationUtil.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/hud/TimeWasterHUDContent.h"
#include "games/keno/hud/TimeWasterHUDController.h"
#include "games/keno/minipath/MiniPathCard.h"
#include "games/keno/minipath/ViewMiniPathChoicesContent.h"
#include "games/keno/minipath/ViewMiniPathChoicesController.h"
#include "games/keno/minipath/ViewMiniPathChoicesInitData.h"
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"
#include "games/keno/path/KenoMiniPathCommands.h"
#include "games/keno/path/KenoMiniPathSelectionVO.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/ShowKenoProgressCommand.h"
#include "games/keno/path/ShowKenoTimeWasterCommand.h"
#include "games/keno/path/ShowSlotMachineCommand.h"
#include "games/keno/path/WaitForSlotMachineCommands.h"
#include "games/keno/path/tests/ManualKenoClock.h"
#include "games/keno/path/tests/TrackingRecorder.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Keno::KenoMiniPathSelectionVO;
using Vexlo::Keno::KenoPathNodeVO;
using Vexlo::Keno::MiniPathCard;
using Vexlo::Keno::ViewMiniPathChoicesController;
using Vexlo::Keno::ViewMiniPathChoicesInitData;
using Vexlo::Lotto::Data::PathElementDataVO;

namespace {

// Paths as the server records them, with a leading slash; the submission URL that a scratch card
// holds has none.
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";
constexpr const char* COMPLETE = "/api/1.0/keno/complete-mini-path";
constexpr const char* GET_MACHINE = "/api/1.0/slots/get-machine";

// Each entry is there for one case: 11 has a thumbnail that loads, 12 names an image that fails to
// load, and 13 is already completed. The setItemId of 80 comes back in the request that reports
// the finished mini path.
const char* const MINI_PATHS = R"({"type":"miniPath","name":"Mini Path 1","setItemId":80,"miniPaths":[
  {"id":11,"name":"Scratch Path","status":"available","thumbnailImagePath":"{server}media/minipath/scratch-path.png"},
  {"id":12,"name":"Slots Path","status":"available","thumbnailImagePath":"{server}media/minipath/missing.png"},
  {"id":13,"name":"Bonus Path","status":"completed","thumbnailImagePath":"{server}media/minipath/slots-path.png"}]})";

// A screen in any group, on the generic dialog's layout.
class GroupScreen : public SlidingScreen<Vexlo::Lotto::UI::AbstractPromptController> {
public:
    explicit GroupScreen(std::string group) : SlidingScreen(std::move(group), {0, 0}) {}
};

class KenoMiniPathTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking.Install();
        clock = Make<Vexlo::Keno::Testing::ManualKenoClock>();
        clock->cardIndex = 1;
        // Registered by default, so that the registration modal does not hold up the runner; the
        // registration test turns this off.
        AppContent::Instance()->UserData()->SetIsFullRegistered(true);
        // Without a byte limit or an expiry, no image leaves these groups during a test because of
        // size or age.
        for (const char* group : {"CG_UIImages", "CG_KenoSlotMachines", "CG_KenoScratchCards", "CG_Contests"})
            Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
                group, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    }
    // The fixture's own clock goes first, while what ScreenTest set up is still there.
    void TearDown() override {
        clock->Dispose();
        clock.reset();
        ScreenTest::TearDown();
    }
    // Takes the text by value because the placeholders are replaced in place.
    std::shared_ptr<PathElementDataVO> Element(std::string json) {
        // Eight is the length of "{server}". Each pass replaces the first one left and searches
        // from the start again, so MINI_PATHS takes three passes. The loop ends because the base
        // URL does not itself contain the placeholder.
        for (size_t at = json.find("{server}"); at != std::string::npos; at = json.find("{server}"))
            json.replace(at, 8, server->BaseURL());
        auto element = Make<PathElementDataVO>();
        element->Serialization()->DeserializeFromJSONString(json);
        return element;
    }
    // The mini-path node, with its data, under a top-level node; the child as the command makes it.
    struct Chain {
        // The top node and the mini-path node share a name, so a failure message that prints Name
        // cannot tell these two apart.
        std::shared_ptr<KenoPathNodeVO> top = Make<KenoPathNodeVO>("Path_0");
        std::shared_ptr<KenoPathNodeVO> node = Make<KenoPathNodeVO>("Path_0");
        std::shared_ptr<KenoPathNodeVO> child = Make<KenoPathNodeVO>("MiniPath_Path_0");
    };
    // Links child to node to top, the way the flags climb. Data is set on the middle node alone,
    // while the commands are given the child, so they have to reach the data through ParentNode.
    Chain MakeChain(const std::string& json) {
        Chain c;
        c.node->ParentNode = c.top;
        c.node->NodeData = Element(json);
        c.child->ParentNode = c.node;
        return c;
    }
    // Returns once the screen has loaded but before time is advanced for the play-in, so the
    // caller can still see the cards in their starting places.
    std::shared_ptr<ViewMiniPathChoicesController> ShowChoices(
        const std::string& json, std::shared_ptr<KenoMiniPathSelectionVO> selection) {
        auto init = Make<ViewMiniPathChoicesInitData>(Element(json), clock->GetTutorialController(),
                                                      selection, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f), 2);
        init->KenoController = clock;
        auto screen = Make<ViewMiniPathChoicesController>(init);
        Manager()->Show(screen);
        WaitLoaded(screen);
        return screen;
    }
    // The listener is added before Execute, so a command that completes within the call is caught,
    // and tests can check the returned flag straight away. The flag is shared with the listener
    // and therefore outlives this function.
    static std::shared_ptr<bool> Start(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command) {
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        return done;
    }

    Vexlo::Keno::Testing::TrackingRecorder tracking;
    std::shared_ptr<Vexlo::Keno::Testing::ManualKenoClock> clock;
};

TEST_F(KenoMiniPathTest, TheChoicesLayTheirCardsOutAndFlyThemIn) {
    auto selection = Make<KenoMiniPathSelectionVO>();
    auto screen = ShowChoices(MINI_PATHS, selection);
    const auto& ui = *screen->Content();
    EXPECT_EQ(ui.CardNumberLbl->text(), "02");
    EXPECT_EQ(ui.FooterLbl->text(), "Play Any Instant Win Game Above\nTo Unlock Keno Card 2!");
    EXPECT_EQ(ui.HeaderLbl->text(), "Unlock Your Next Keno Card!");
    EXPECT_EQ(ui.Background->color(), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    ASSERT_EQ(screen->Cards().size(), 3u);
    const auto& cards = screen->Cards();
    // A fetched thumbnail hides the name; a failed one shows it.
    EXPECT_TRUE(cards[0]->m_CardRawImage->sceneObject()->activeSelf());
    EXPECT_FALSE(cards[0]->CardNameLbl->sceneObject()->activeSelf());
    EXPECT_FALSE(cards[1]->m_CardRawImage->sceneObject()->activeSelf());
    EXPECT_TRUE(cards[1]->CardNameLbl->sceneObject()->activeSelf());
    EXPECT_EQ(cards[1]->CardNameLbl->text(), "Slots Path");
    // Completed: "PLAYED", never pressable.
    EXPECT_TRUE(cards[2]->Played->activeSelf());
    EXPECT_FALSE(cards[2]->PlayNow->activeSelf());
    EXPECT_EQ(cards[2]->PlayedLbl->text(), "PLAYED");
    EXPECT_TRUE(cards[0]->PlayNow->activeSelf());
    EXPECT_TRUE(cards[0]->IsFront());
    // Off to the right, turned, until play-in.
    EXPECT_FLOAT_EQ(cards[0]->CardContainer->anchoredPosition().x, 1500.0f);
    // 330 degrees is the same turn as -30, given in the range from 0 to 360.
    EXPECT_NEAR(cards[0]->CardContainer->localEulerAngles().y, 330.0f, 0.01f);
    Advance(0.5);
    EXPECT_NEAR(cards[0]->CardContainer->anchoredPosition().x, 0.0f, 0.5f) << "the first arrives at 0.5 s";
    EXPECT_GT(cards[2]->CardContainer->anchoredPosition().x, 100.0f) << "the last starts at 0.3 s";
    // The clock now stands at 0.85 s. The last card starts at 0.3 s, and with the half second that
    // the first one takes it arrives at 0.8 s.
    Advance(0.35);
    EXPECT_TRUE(screen->IsCloseButtonHooked()) << "the screen is in once the last card arrived";
    EXPECT_FALSE(cards[0]->IsButtonHooked()) << "a card takes presses once turned";
    // Flying in and turning are separate steps: the close button already works at 0.85 s, while
    // the cards take presses by 2.35 s.
    Advance(1.5);
    EXPECT_TRUE(cards[0]->IsButtonHooked());
    EXPECT_TRUE(cards[1]->IsButtonHooked());
    EXPECT_FALSE(cards[2]->IsButtonHooked());
    EXPECT_NEAR(cards[0]->CardContainer->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(KenoMiniPathTest, TheFirstPressSpinsItsCardAndTheOverlayGoesBlackBeforeTheChoiceIsReported) {
    auto selection = Make<KenoMiniPathSelectionVO>();
    auto screen = ShowChoices(MINI_PATHS, selection);
    // Past the 2.35 s at which the layout test finds the cards hooked, so the tap below is taken.
    Advance(2.5);
    int chosen = 0;
    screen->OnPathChosen.Add([&] { ++chosen; });
    const auto& cards = screen->Cards();
    Tap(cards[0]->CardBtn);
    EXPECT_FALSE(cards[1]->IsButtonHooked()) << "the first press holds";
    EXPECT_FALSE(screen->IsCloseButtonHooked());
    // This tap has to go nowhere: had it counted, card 12 could have replaced the chosen 11.
    Tap(cards[1]->CardBtn);
    // The two steps bracket the report: at 1.1 s the id is still 0, and at 1.2 s it is 11.
    Advance(1.1);
    EXPECT_EQ(selection->SelectedMiniPathId, 0) << "reported at 1.176 s";
    Advance(0.1);
    EXPECT_EQ(selection->SelectedMiniPathId, 11);
    EXPECT_EQ(screen->ChosenMiniPathID(), 11);
    EXPECT_EQ(std::count(tracking.events.begin(), tracking.events.end(), "KENO_SELECT_IWEGAME"), 1);
    // The choice comes in two stages. At 1.2 s the id is known and tracked, but the path counts as
    // chosen, and OnPathChosen is raised, only by 1.7 s, when the overlay is fully black. A
    // listener can thus swap screens behind it.
    EXPECT_FALSE(screen->IsPathChosen());
    Advance(0.5);
    EXPECT_TRUE(screen->IsPathChosen());
    EXPECT_EQ(chosen, 1);
    EXPECT_FLOAT_EQ(screen->Content()->BlackOverlay->color().a, 1.0f);
    // A choice made while the HUD showed the progress is found at once.
    EXPECT_TRUE(*Start(Make<Vexlo::Keno::WaitForKenoMiniPathSelectionCommand>(screen)));
    // This brings the time since the press to 3.2 s, beyond the 2.504 s that the whole spin takes.
    Advance(1.5);
    EXPECT_FALSE(cards[0]->IsFront()) << "seven flips end on the back";
    EXPECT_EQ(selection->SelectedMiniPathId, 11) << "the second card never spun";
    const auto turns = MiniPathCard::QuarterTurnSeconds();
    // The expected figures fit a spin in which each quarter turn lasts 0.9 times the one before:
    // 0.24, 0.216, 0.1944 and so on down to about 0.1275.
    ASSERT_EQ(turns.size(), 7u);
    EXPECT_NEAR(turns[0], 0.24f, 1e-4);
    EXPECT_NEAR(turns[6], 0.1275f, 1e-4);
    // A flip is two quarter turns of equal length, hence the factor 2: the seven durations add up
    // to about 1.252 s, which doubled gives 2.504 s.
    float total = 0;
    for (float d : turns)
        total += 2 * d;
    EXPECT_NEAR(total, 2.504f, 0.001f);
}

// Goes through the confirmation twice, first with "No", which has to leave the screen usable, and
// then with "Yes", which has to end the command and unhook it from the clock.
TEST_F(KenoMiniPathTest, LeavingAsksFirstAndYesLeavesTheMiniPath) {
    auto chain = MakeChain(MINI_PATHS);
    auto selection = Make<KenoMiniPathSelectionVO>();
    auto command = Make<Vexlo::Keno::ShowMiniPathChoicesCommand>(selection, chain.child, clock);
    auto done = Start(command);
    // The controller is null until the command has made its screen, so that is checked before its
    // close button.
    WaitUntil(
        [&] { return command->ChoicesController() && command->ChoicesController()->IsCloseButtonHooked(); });
    auto screen = command->ChoicesController();
    ASSERT_TRUE(screen);
    EXPECT_EQ(clock->Listeners(), 2u);
    Tap(screen->Content()->CloseButton);
    ASSERT_TRUE(screen->CloseConfirmation());
    EXPECT_EQ(screen->CloseConfirmation()->HeaderKey, "Keno");
    EXPECT_EQ(screen->CloseConfirmation()->MessageKey, "Are you sure you want to leave?");
    // The close button is unhooked while the question is up, so a second tap cannot open another
    // one.
    EXPECT_FALSE(screen->IsCloseButtonHooked());
    screen->CloseConfirmation()->ActionCallbackOne();  // "No"
    EXPECT_TRUE(screen->IsCloseButtonHooked());
    Tap(screen->Content()->CloseButton);
    EXPECT_EQ(screen->CloseConfirmation()->ActionKeyTwo, "Yes");
    screen->CloseConfirmation()->ActionCallbackTwo();
    EXPECT_TRUE(*done);
    // Leaving is marked by -1, apart from the 0 of a selection in which nothing was chosen yet;
    // the runner completes on -1 without loading a node.
    EXPECT_EQ(selection->SelectedMiniPathId, -1);
    for (const auto& n : {chain.child, chain.node, chain.top})
        EXPECT_TRUE(n->ExitPath()) << n->Name;
    EXPECT_EQ(clock->Listeners(), 0u) << "a later draw warning finds nothing of it";
    // The count is taken before the warning is raised. A listener left behind would answer the
    // warning with a dialog and raise the count.
    const size_t dialogs = AppContent::Instance()->DialogRequests().size();
    clock->RaiseDrawWarning();
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs);
}

TEST_F(KenoMiniPathTest, AMiniPathInProgressIsResumedWithoutTheChoices) {
    auto chain = MakeChain(R"({"type":"miniPath","miniPaths":[{"id":11,"status":"available"},
        {"id":12,"status":"inProgress"},{"id":13,"status":"inProgress"}]})");
    auto selection = Make<KenoMiniPathSelectionVO>();
    auto command = Make<Vexlo::Keno::ShowMiniPathChoicesCommand>(selection, chain.child, clock);
    EXPECT_TRUE(*Start(command));
    // Two entries are in progress, 12 and 13; the first in list order is resumed.
    EXPECT_EQ(selection->SelectedMiniPathId, 12);
    EXPECT_FALSE(Active("UGUI VIEW"));
    EXPECT_EQ(clock->Listeners(), 0u);
}

TEST_F(KenoMiniPathTest, TheRunnerLoadsEachNodeOfTheChosenPathUntilItEnds) {
    // Three rounds: two ads, then the end of the mini path.
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0,"game":{"type":"advertisement"}})"));
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0,"game":{"type":"advertisement"}})"));
    // Error code 0 without a game is how the server says that the path has no more nodes, so the
    // runner stops here without an error.
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0})"));
    auto chain = MakeChain(MINI_PATHS);
    auto selection = Make<KenoMiniPathSelectionVO>();
    selection->SelectedMiniPathId = 12;
    auto runner = Make<Vexlo::Keno::StartKenoMiniPathCommand>(selection, chain.child, clock);
    auto done = Start(runner);
    WaitUntil([&] { return *done; });
    ASSERT_TRUE(*done);
    const auto loads = server->Http().ReceivedOn(LOAD_PATH);
    ASSERT_EQ(loads.size(), 3u);
    // Every round asks with the chosen mini path's id and not with an id from the node before.
    for (const auto& load : loads)
        EXPECT_EQ(load.Query("pathGameScheduleId"), "12");
    EXPECT_TRUE(chain.child->IsPathComplete);
    // Completion stays on the child, unlike ExitPath and the maintenance flag, which climb to the
    // top. If it climbed, the outer keno path would end together with its mini path.
    EXPECT_FALSE(chain.node->IsPathComplete) << "a finished mini path does not end the run";
    EXPECT_TRUE(Engine::Log::Contains("Keno Mini Path Complete"));

    // The finished mini path is reported with the mini-path node's item; maintenance goes up.
    server->SetCase(COMPLETE, "maintenance");
    // Uses the same child as the runner on purpose: its IsPathComplete is what lets the report go
    // out, as the next test shows with a child that was not completed.
    auto complete = Make<Vexlo::Keno::CompleteKenoMiniPathCommand>(selection, chain.child, clock);
    auto reported = Start(complete);
    RunUntilNetwork([&] { return *reported; });
    ASSERT_EQ(server->Http().ReceivedOn(COMPLETE).size(), 1u);
    EXPECT_EQ(server->Http().ReceivedOn(COMPLETE)[0].Query("pathGameSetItemId"), "80");
    for (const auto& n : {chain.child, chain.node, chain.top})
        EXPECT_TRUE(n->HadMaintenanceError()) << n->Name;
}

// Covers the two ways to end without a finished mini path: the player left the choices, or the
// time ran out on the way.
TEST_F(KenoMiniPathTest, ALeftOrUnfinishedMiniPathAsksTheServerNothing) {
    auto chain = MakeChain(MINI_PATHS);
    auto left = Make<KenoMiniPathSelectionVO>();
    left->SelectedMiniPathId = -1;
    EXPECT_TRUE(*Start(Make<Vexlo::Keno::StartKenoMiniPathCommand>(left, chain.child, clock)));
    // Out of time after one node.
    clock->hasTime = false;
    // The time is checked after a node and not before the first, so one load still goes out with
    // hasTime false, and one answer has to be scripted for it.
    auto chosen = Make<KenoMiniPathSelectionVO>();
    chosen->SelectedMiniPathId = 11;
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0,"game":{"type":"advertisement"}})"));
    auto done = Start(Make<Vexlo::Keno::StartKenoMiniPathCommand>(chosen, chain.child, clock));
    WaitUntil([&] { return *done; });
    EXPECT_TRUE(Engine::Log::Contains("Keno Mini Path Time's Up"));
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_PATH).size(), 1u);
    // A mini path was chosen here, but the child is not complete, so the command ends at once and
    // sends no report.
    EXPECT_TRUE(*Start(Make<Vexlo::Keno::CompleteKenoMiniPathCommand>(chosen, chain.child, clock)));
    // A few frames give a request sent by mistake the time to reach the server before the list is
    // checked.
    Frames(5);
    EXPECT_TRUE(server->Http().ReceivedOn(COMPLETE).empty());
}

TEST_F(KenoMiniPathTest, ClosingTheRegistrationModalUnregisteredLeavesThePath) {
    AppContent::Instance()->UserData()->SetIsFullRegistered(false);
    auto chain = MakeChain(MINI_PATHS);
    auto selection = Make<KenoMiniPathSelectionVO>();
    // With a valid choice made, the missing registration is what stops the run, and not an empty
    // selection.
    selection->SelectedMiniPathId = 11;
    auto done = Start(Make<Vexlo::Keno::StartKenoMiniPathCommand>(selection, chain.child, clock));
    std::shared_ptr<Tarsil::Content::AbstractContentController> modal;
    // The assignment inside the condition keeps the modal that ended the wait.
    WaitUntil([&] { return (modal = Active("UGUI PROMPT")) != nullptr; });
    ASSERT_TRUE(modal);
    Advance(1.0);
    modal->Close();
    WaitUntil([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_TRUE(chain.top->ExitPath());
    // The registration gate stands before the first load, so the server was asked for nothing.
    EXPECT_TRUE(server->Http().ReceivedOn(LOAD_PATH).empty());
}

TEST_F(KenoMiniPathTest, TheTimeWasterHudDimsSlidesAndPopsItsButtonInOnTime) {
    // Two other HUDs are put up first to show which of them the time waster removes: the token HUD
    // goes and the keno HUD stays.
    auto tokenHud = Make<GroupScreen>("UGUI HUD");
    auto kenoHud = Make<GroupScreen>("UGUI KENO HUD");
    Manager()->Show(tokenHud);
    Manager()->Show(kenoHud);
    WaitLoaded(tokenHud);
    WaitLoaded(kenoHud);
    Advance(1.0);
    auto hud = Make<Vexlo::Keno::TimeWasterHUDController>();
    hud->SetKenoController(clock);
    Manager()->Show(hud);
    WaitLoaded(hud);
    const auto& ui = *hud->Content();
    const float F = ui.FrameHeight(), B = ui.BarHeight();
    ASSERT_GT(F, 0);
    // Heights are measured from the middle of the frame. With a frame of 1000 and a bar of 200 the
    // bar starts at -600, just below the bottom edge, rests at -400 on that edge, and ends at 400
    // under the top edge.
    EXPECT_FLOAT_EQ(ui.ContentBar->anchoredPosition().y, -F / 2 - B / 2);
    EXPECT_FLOAT_EQ(ui.PlayNowBtnRect->localScale().x, 0);
    Advance(1.5);
    EXPECT_NEAR(ui.ContentBar->anchoredPosition().y, B / 2 - F / 2, 1.0f) << "on the bottom edge at 1.5 s";
    EXPECT_NE(Active("UGUI HUD"), tokenHud) << "playing in takes the token HUD away";
    EXPECT_EQ(tokenHud->playOutCompletions, 1);
    EXPECT_EQ(Active("UGUI KENO HUD"), kenoHud) << "but not the keno HUD";
    EXPECT_EQ(kenoHud->playOutCompletions, 0);
    EXPECT_EQ(hud->PlayModeRuns(), 0);
    // The steps add up to 2.05 s here, then to 2.55 s, just before the button's start at 2.6 s,
    // and to 3.05 s, when it has its full size.
    Advance(0.55);
    EXPECT_NEAR(ui.VisualsContainer->color().a, 0.5f, 0.01f);
    EXPECT_EQ(hud->PlayModeRuns(), 1) << "asked for at load, run once after play-in";
    Advance(0.5);
    EXPECT_NEAR(ui.PlayNowBtnRect->localScale().x, 0.0f, 0.01f) << "the button waits until 2.6 s";
    Advance(0.5);
    EXPECT_NEAR(ui.ContentBar->anchoredPosition().y, F / 2 - B / 2, 1.0f) << "at the top by 3 s";
    EXPECT_NEAR(ui.PlayNowBtnRect->localScale().x, 1.0f, 0.01f);
    clock->hasTime = true;
    Advance(0.1);
    // The label shows minutes and seconds, so 100 seconds read as 01:40.
    EXPECT_EQ(ui.TimeLbl->text(), "01:40");
    // Play now closes it, with nobody listening.
    Tap(ui.PlayNowBtn);
    EXPECT_TRUE(hud->IsClearRequested());
    // The tap merely asks for the HUD to be cleared; it is disposed of after it has had time to
    // play out.
    Advance(2.5);
    EXPECT_TRUE(hud->IsDisposed());
}

TEST_F(KenoMiniPathTest, TheTimeWasterShowsTheServersMachineUnderItsHudOrEndsWithoutOne) {
    auto command = Make<Vexlo::Keno::ShowKenoTimeWasterCommand>();
    auto done = Start(command);
    std::shared_ptr<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController> slots;
    // The screen can be active before its content has loaded, so the wait asks for both. The cast
    // gives null while a screen of another type is up.
    WaitUntil([&] {
        slots = std::dynamic_pointer_cast<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController>(
            Active("UGUI VIEW"));
        return slots && slots->Content();
    });
    ASSERT_TRUE(slots);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Vexlo::Keno::TimeWasterHUDController>(Active("UGUI KENO TIME WASTER HUD")));
    EXPECT_EQ(server->Http().ReceivedOn(GET_MACHINE).size(), 1u);
    EXPECT_FALSE(*done);
    // The time waster ends on the close-ready event, so raising it by hand saves playing the
    // machine.
    Dispatch(slots->OnCloseReady, slots.get());
    EXPECT_TRUE(*done);

    // No machine: logged, no slot screen, the HUD goes.
    server->Http().ScriptNext(GET_MACHINE, Answer::Status(500, "down"));
    // The first machine is cleared away, or its screen could be taken for one shown by the failed
    // run in the last check.
    Manager()->Clear("UGUI VIEW");
    Advance(1.0);
    auto failed = Make<Vexlo::Keno::ShowKenoTimeWasterCommand>();
    auto ended = Start(failed);
    WaitUntil([&] { return *ended; });
    ASSERT_TRUE(*ended);
    EXPECT_TRUE(Engine::Log::Contains("ShowSlotMachineCommand: the server gave no slot machine"));
    EXPECT_FALSE(std::dynamic_pointer_cast<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController>(
        Active("UGUI VIEW")));
}

// The nodes of the local server's mini paths, 11 (a bonus scratch card) and 12 (a slot machine).
class KenoInstantWinNodeTest : public KenoMiniPathTest {
protected:
    // Starts the command that loads and plays the next node of the given path. Nothing is scripted
    // for these tests, so the local server's own answers decide which game comes.
    std::shared_ptr<bool> StartWalk(int32_t pathId, const std::shared_ptr<KenoPathNodeVO>& node) {
        return Start(Make<Vexlo::Keno::HandleNextKenoPathNodeCommand>(pathId, node, clock));
    }
    // Waits for a view of the wanted type that has its content and has finished its transition, so
    // that a test can act on it at once. Callers assert on the result, since the cast yields null
    // for a view of another type. The inner "template" keyword is needed because the type of view
    // depends on T.
    template <typename T>
    std::shared_ptr<T> WaitForView() {
        std::shared_ptr<T> view;
        WaitUntil([&] {
            view = std::dynamic_pointer_cast<T>(Active("UGUI VIEW"));
            return view && view->template GetContent<Tarsil::Content::AbstractContent>() &&
                   !view->IsInTransition();
        });
        return view;
    }
    // The reward is looked for in the error group, apart from the game's view group, so the game
    // can stay on screen beneath it.
    std::shared_ptr<Tarsil::Content::AbstractContentController> WaitForReward() {
        std::shared_ptr<Tarsil::Content::AbstractContentController> reward;
        WaitUntil([&] { return (reward = Active("UGUI ERROR")) != nullptr && !reward->IsInTransition(); });
        return reward;
    }
    // std::count returns a signed number; the cast lets it be compared with unsigned values such
    // as 1u.
    size_t Count(const std::string& event) const {
        return static_cast<size_t>(std::count(tracking.events.begin(), tracking.events.end(), event));
    }
};

TEST_F(KenoInstantWinNodeTest, AScratchCardPlaysRewardsAndClosesAndIsNotPlayedAgainAfterTheShutdown) {
    auto node = Make<KenoPathNodeVO>("MiniPath_Path_0");
    auto done = StartWalk(11, node);
    auto card = WaitForView<Vexlo::Lotto::Scratch::ViewScratchCardControllerNew>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->ScratchInitData()->SubmissionURL, "api/1.0/keno/play-bonus-game");
    EXPECT_TRUE(card->ScratchInitData()->IsFromPathController);
    EXPECT_EQ(Count("KENO_IWE_START"), 1u);
    // Revealing the card is what sends the play to the server, so the request is checked once the
    // reward is up.
    card->Reveal();
    auto reward = WaitForReward();
    ASSERT_TRUE(reward);
    const auto plays = server->Http().ReceivedOn("/api/1.0/keno/play-bonus-game");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Query("pathGameSetItemId"), "111");
    const auto& vo = AppContent::Instance()->DialogRequests();
    (void)vo;
    // The shutdown comes with the reward up: the card is revealed again, but neither played nor
    // rewarded a second time.
    clock->RaiseDrawWarning();
    // The warning has to have asked for a dialog, as the next line uses the last one in the list.
    ASSERT_FALSE(AppContent::Instance()->DialogRequests().empty());
    AppContent::Instance()->DialogRequests().back().vo->ActionCallbackTwo();  // "Let's Go!"
    WaitUntil([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_TRUE(node->GoToPreLiveDraw());
    // Still one request after the second reveal: the card was played before the shutdown and must
    // not be played twice.
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/keno/play-bonus-game").size(), 1u);
    // The walk was cut short by the shutdown, so its start was tracked but not its completion.
    EXPECT_EQ(Count("KENO_IWE_COMPLETE"), 0u) << "only a play sequence run to its end";
    // The reward from before the shutdown is still up and is closed by the test, with a second for
    // it to go away.
    reward->Close();
    Advance(1.0);
}

TEST_F(KenoInstantWinNodeTest, ASlotNodeShowsItsMachineAndAfterTheShutdownWaitsForItToFinish) {
    auto node = Make<KenoPathNodeVO>("MiniPath_Path_0");
    auto done = StartWalk(12, node);
    auto slots = WaitForView<Vexlo::Lotto::Game::SlotMachine::ViewSlotMachineController>();
    ASSERT_TRUE(slots);
    EXPECT_EQ(Count("KENO_IWE_START"), 1u);
    EXPECT_EQ(slots->SpinsLeft(), 3);
    // Already close-ready at the shutdown: the wait finishes the machine on the server at once.
    slots->SetIsCloseReady(true);
    // With the screen close-ready beforehand, the wait takes its immediate branch and calls
    // SubmitSlots without waiting for OnCloseReady.
    clock->RaiseDrawWarning();
    // The dialog's first action leaves for the lobby and sets ExitPath at once, while the second
    // one in the scratch card test leads to the drawing. The command itself goes on until the
    // machine has finished.
    AppContent::Instance()->DialogRequests().back().vo->ActionCallbackOne();  // back to the lobby
    EXPECT_TRUE(node->ExitPath());
    WaitUntil([&] { return !server->Http().ReceivedOn("/api/1.0/slots/finish-machine").empty(); });
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/finish-machine").size(), 1u);
    Frames(3);
    // The walk may still be waiting for the machine's continue event. It is raised by hand if so,
    // and left alone if the command has already completed.
    if (!*done) Dispatch(slots->OnPathGameContinuePath, slots.get());
    WaitUntil([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_EQ(Count("KENO_IWE_COMPLETE"), 0u);
}

TEST_F(KenoInstantWinNodeTest, AtTheDrawAnInstantWinNodeEndsAtOnce) {
    auto node = Make<KenoPathNodeVO>("MiniPath_Path_0");
    auto done = StartWalk(11, node);
    auto card = WaitForView<Vexlo::Lotto::Scratch::ViewScratchCardControllerNew>();
    ASSERT_TRUE(card);
    // Counted before the draw, so that an alert raised by it would show as a difference.
    const size_t dialogs = AppContent::Instance()->DialogRequests().size();
    // Unlike the warning, the draw itself waits for neither the player nor the server: the command
    // is done when this call returns. The card was not revealed, so there is no play to send.
    clock->RaiseDraw();
    EXPECT_TRUE(*done);
    EXPECT_TRUE(node->GoToPreLiveDraw());
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs) << "no alert at the draw";
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/play-bonus-game").empty());
    // The ended walk leaves no listener on the clock, so a later warning or draw cannot reach it.
    EXPECT_EQ(clock->Listeners(), 0u);
}

}  // namespace
