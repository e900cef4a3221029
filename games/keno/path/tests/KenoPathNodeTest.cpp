/*
 * Plays Keno path nodes against a local game server whose answers the tests choose and a clock
 * they move by hand. One route loads a node over the network and follows it to its end; the other
 * starts a test-only node directly and ends it through a draw warning, a draw, a button or elapsed
 * time. Results are read from flags on the node and its parents, from requested dialogs, tracked
 * events and server requests. Several tests reuse one clock, server and recorder for a row of
 * cases, so they reset what must start fresh and compare counts with a baseline taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "devserver/Answer.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/UpdateHandle.h"
#include "games/keno/path/AbstractKenoPathNodeCommand.h"
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/LoadKenoPathCommand.h"
#include "games/keno/path/tests/ManualKenoClock.h"
#include "games/keno/path/tests/TrackingRecorder.h"
#include "games/keno/records/ProgressBarVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::Keno::AbstractKenoPathNodeCommand;
using Vexlo::Keno::HandleNextKenoPathNodeCommand;
using Vexlo::Keno::KenoPathNodeVO;
using Vexlo::Keno::LoadKenoPathCommand;
using Vexlo::Keno::Testing::ManualKenoClock;
using Vexlo::Keno::Testing::TrackingRecorder;
using Vexlo::Lotto::AppContent;

// Scripted answers, named cases and the list of received requests are all looked up by this path,
// so it has to equal the one the load command calls.
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";

// A node that plays until the clock ends it, as the slot machine and the scratch card do; its
// closing commands after an answered alert are counted.
class HeldNodeCommand : public AbstractKenoPathNodeCommand {
public:
    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;
    int warnings = 0;
    // Reaches 1 when a button answers the alert and stays 0 when the draw or the automatic return
    // ends the node.
    int postActions = 0;

protected:
    // Nothing here completes the command. It stays open until the inherited handling of a warning
    // or a draw finishes it, which lets a test choose the moment.
    void ExecuteActual() override {
        SubscribeToDrawWarning();
        SubscribeToDraw();
    }
    void InternalHandleDrawWarning() override { ++warnings; }
    // The counter rises when the returned command is executed, not when this list is built, so a
    // list that is asked for but never run leaves postActions at 0.
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> PostDrawNotificationActions() override {
        return {Make<Tarsil::Command::ExecuteActionCommand>(Engine::Bound(this, [this] { ++postActions; }))};
    }
};

// A mini path's inner node under its mini-path node under a top-level node.
struct Chain {
    // The links run from child to parent: inner to mini to top. Flag setters climb along
    // ParentNode, so a write on mini can reach top but has no way down to inner.
    std::shared_ptr<KenoPathNodeVO> top = Make<KenoPathNodeVO>("Path_0");
    std::shared_ptr<KenoPathNodeVO> mini = Make<KenoPathNodeVO>("MiniPath_Path_0");
    std::shared_ptr<KenoPathNodeVO> inner = Make<KenoPathNodeVO>("MiniPath_Path_0_1");
    Chain() {
        mini->ParentNode = top;
        inner->ParentNode = mini;
    }
    // Raw pointers borrowed from the members, lowest node first. They are valid only while the
    // Chain lives.
    std::vector<KenoPathNodeVO*> all() const { return {inner.get(), mini.get(), top.get()}; }
};

class KenoPathNodeTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        tracking.Install();
        clock = Make<ManualKenoClock>();
        // The alert for a player without a card greets by first name, so this full name is what
        // makes the expected text there say "Robin".
        AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("Robin Quill"));
    }
    // Undoes SetUp in reverse: the clock is disposed and released while the base fixture is still
    // up.
    void TearDown() override {
        clock->Dispose();
        clock.reset();
        GameServerFixture::TearDown();
    }

    // Loads one node against the server's answer and starts playing it; the flag tells when it is done.
    std::shared_ptr<bool> StartNode(const std::shared_ptr<KenoPathNodeVO>& node) {
        // Shared between the completion handler and the caller, because the node may finish long
        // after this function has returned.
        auto done = std::make_shared<bool>(false);
        auto command = Make<HandleNextKenoPathNodeCommand>(0, node, clock);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // Progress marks an applied answer. A failed load leaves it null, so without the second
        // condition a node that ended that way would keep this waiting.
        RunUntilNetwork([&] { return node->Progress != nullptr || *done; });
        return done;
    }
    // Hands back the flag instead of asserting, so a node that does not end within the limit shows
    // up as false in the caller's own check.
    bool PlayNode(const std::shared_ptr<KenoPathNodeVO>& node) {
        auto done = StartNode(node);
        RunUntil([&] { return *done; }, 5.0);
        return *done;
    }

    // Skips the server load: the node is played as it stands, with no type or progress. The
    // handler writes through the raw pointer, so the caller's bool must outlive the command. The
    // command is returned so that its counters can be read.
    std::shared_ptr<HeldNodeCommand> StartHeldNode(const std::shared_ptr<KenoPathNodeVO>& node, bool* done) {
        auto command = Make<HeldNodeCommand>(node, clock);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        return command;
    }

    // Call this after a dialog has been requested, since an empty list has no last element to
    // return.
    const AppContent::DialogRequest& LastDialog() const {
        return AppContent::Instance()->DialogRequests().back();
    }
    size_t DialogCount() const { return AppContent::Instance()->DialogRequests().size(); }
    // An automatic return that is still waiting counts as one active call here. Other calls may be
    // active too, so tests compare with an earlier reading rather than with zero.
    static size_t PendingAssetCalls() {
        return Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle()->ActiveCallCount();
    }

    TrackingRecorder tracking;
    std::shared_ptr<ManualKenoClock> clock;
};

TEST_F(KenoPathNodeTest, FlagsThatEndAPathReachEveryParentButNoChild) {
    using Setter = void (KenoPathNodeVO::*)(bool);
    using Getter = bool (KenoPathNodeVO::*)() const;
    // Pairs of member pointers let one loop put all five flags through the same checks. A new flag
    // that should climb to the parents needs just one more row.
    const struct {
        const char* name;
        Setter set;
        Getter get;
    } flags[] = {
        {"GoToPreLiveDraw", &KenoPathNodeVO::SetGoToPreLiveDraw, &KenoPathNodeVO::GoToPreLiveDraw},
        {"ExitPath", &KenoPathNodeVO::SetExitPath, &KenoPathNodeVO::ExitPath},
        {"HadMaintenanceError", &KenoPathNodeVO::SetHadMaintenanceError,
         &KenoPathNodeVO::HadMaintenanceError},
        {"HadKenoLiveDrawError", &KenoPathNodeVO::SetHadKenoLiveDrawError,
         &KenoPathNodeVO::HadKenoLiveDrawError},
        {"HadCheatingError", &KenoPathNodeVO::SetHadCheatingError, &KenoPathNodeVO::HadCheatingError},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.name);
        Chain fromInner;
        (fromInner.inner.get()->*flag.set)(true);
        for (auto* node : fromInner.all())
            EXPECT_TRUE((node->*flag.get)()) << node->Name;

        // A fresh chain, because the first one already has the flag set on all three nodes.
        // Starting in the middle shows both directions at once: top changes, inner does not.
        Chain fromMini;
        (fromMini.mini.get()->*flag.set)(true);
        EXPECT_FALSE((fromMini.inner.get()->*flag.get)());
        EXPECT_TRUE((fromMini.top.get()->*flag.get)());
        // Clearing travels up the same way.
        (fromMini.mini.get()->*flag.set)(false);
        EXPECT_FALSE((fromMini.top.get()->*flag.get)());
    }
    // These two are plain fields, not setters, so a write stays on its own node. That is what lets
    // a mini path's inner node be complete without completing the path around it.
    Chain plain;
    plain.inner->IsPathComplete = true;
    plain.inner->HadDuplicatesError = true;
    EXPECT_FALSE(plain.mini->IsPathComplete);
    EXPECT_FALSE(plain.mini->HadDuplicatesError);
}

TEST_F(KenoPathNodeTest, ALoadAppliesTheAnswerToTheNodeAndItsParents) {
    // The last three rows carry no progress items, yet the node still gets a Progress object with
    // an empty list.
    const struct {
        const char* fixtureCase;
        const char* type;
        bool liveDraw, maintenance, cheating;
        size_t progressItems;
    } cases[] = {
        {"no-game", "", false, false, false, 9},  {"keno-card", "kenoCard", false, false, false, 9},
        {"live-draw", "", true, false, false, 0}, {"maintenance", "", false, true, false, 0},
        {"cheating", "", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixtureCase);
        server->SetCase(LOAD_PATH, c.fixtureCase);
        Chain chain;
        // Verdicts of an earlier answer: each answer writes all three afresh, up the chain.
        chain.top->SetHadKenoLiveDrawError(true);
        // Set on top alone, so the inner node starts clean. In the "keno-card" row all three must
        // come back as false on top, which works only if the load writes false up the chain as
        // well as true.
        chain.top->SetHadMaintenanceError(true);
        chain.top->SetHadCheatingError(true);
        bool done = false;
        auto load = Make<LoadKenoPathCommand>(0, chain.inner);
        load->OnComplete().Add([&done] { done = true; });
        load->Execute();
        RunUntilNetwork([&] { return done; });
        ASSERT_TRUE(done);
        EXPECT_EQ(chain.inner->Type, c.type);
        // The answer's type is optional while the node's own Type is a plain string. A missing
        // type is therefore compared as "", which is what the node holds in that case.
        EXPECT_EQ(chain.inner->NodeData->Type().value_or(""), c.type);
        ASSERT_TRUE(chain.inner->Progress);
        EXPECT_EQ(chain.inner->Progress->Items.size(), c.progressItems);
        // The mini node is left out: a verdict written on inner can reach top only by passing
        // through it.
        for (auto* node : {chain.inner.get(), chain.top.get()}) {
            EXPECT_EQ(node->HadKenoLiveDrawError(), c.liveDraw) << node->Name;
            EXPECT_EQ(node->HadMaintenanceError(), c.maintenance) << node->Name;
            EXPECT_EQ(node->HadCheatingError(), c.cheating) << node->Name;
        }
    }
    // The loads above used schedule id 0, which is sent as no parameter at all. The load further
    // down uses 3 and must send "3".
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_PATH).back().Query("pathGameScheduleId"), std::nullopt);

    // A failed call leaves the node exactly as it was.
    server->Http().ScriptNext(LOAD_PATH, Answer::Status(500, "down"));
    Chain chain;
    // Values that differ from a new node's defaults, so that a failed load which reset the node
    // would be noticed. ExitPath set on inner also climbs to top, where it is checked afterwards.
    chain.inner->Type = "kenoCard";
    chain.inner->SetExitPath(true);
    bool done = false;
    auto load = Make<LoadKenoPathCommand>(3, chain.inner);
    load->OnComplete().Add([&done] { done = true; });
    load->Execute();
    RunUntilNetwork([&] { return done; });
    // A failed call still completes the command; otherwise whoever waits on it would never go on.
    EXPECT_TRUE(done);
    EXPECT_EQ(chain.inner->Type, "kenoCard");
    EXPECT_TRUE(chain.top->ExitPath());
    EXPECT_FALSE(chain.inner->Progress);
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_PATH).back().Query("pathGameScheduleId"),
              std::optional<std::string>("3"));
}

TEST_F(KenoPathNodeTest, EachNodeTypeEndsAsItsTableSays) {
    // No game (and a type outside the table): the path is complete, a second later.
    for (const char* body : {R"({"errorCode":0})", R"({"errorCode":0,"game":{"type":"bogus"}})"}) {
        SCOPED_TRACE(body);
        server->Http().ScriptNext(LOAD_PATH, Answer::Json(body));
        server->Http().ClearReceived();
        auto node = Make<KenoPathNodeVO>("Path_0");
        auto done = StartNode(node);
        EXPECT_TRUE(node->IsPathComplete);
        // 0.9 falls short of the one-second delay and the further 0.2 brings the total to 1.1,
        // just past it.
        Advance(0.9);
        EXPECT_FALSE(*done);
        Advance(0.2);
        EXPECT_TRUE(*done);
        // Once the node has finished, nothing may still be held alive on its behalf.
        EXPECT_EQ(Engine::KeepAlive::Count(), 0u);
        EXPECT_FALSE(node->ExitPath());
    }

    // A mini path already in progress is played on at once on its child node, and finished, the
    // server is told with the mini-path node's item; the node's progress reached the clock first.
    server->SetCase(LOAD_PATH, "no-game");
    // This case answers the second load, the one for the child node. The answer scripted below is
    // used up by the first load, so the child gets "no game" and completes by itself.
    server->Http().ClearReceived();
    // Of the two mini paths, 11 is merely available and 12 is in progress, so the second load must
    // ask for 12. The set item id 80 must come back in the completion call.
    std::string miniPath =
        R"({"errorCode":0,"game":{"type":"miniPath","name":"Path_0","setItemId":80,"miniPaths":[)"
        R"({"id":11,"status":"available"},{"id":12,"status":"inProgress"}]},"progressBar":{"items":[)";
    // Nine items, with a comma before all but the first. The closing brackets for the list, the
    // progress bar and the whole answer are added when it is scripted.
    for (int i = 0; i < 9; ++i)
        miniPath += std::string(i ? "," : "") + R"({"type":"Card","completed":false})";
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(miniPath + "]}}"));
    AppContent::Instance()->UserData()->SetIsFullRegistered(true);
    Chain chain;
    auto played = StartNode(chain.inner);
    // Two loads and the completion call, with the path-complete node's second between them.
    for (int i = 0; i < 200 && !*played; ++i) {
        // Game time moves by 0.05 only on turns where the network wait returns false, so the
        // one-second delay takes 20 such turns. The cap of 200 turns keeps a stuck node from
        // hanging the test.
        if (!Engine::WebRequest::WaitForNetwork(0.02)) Advance(0.05);
        Frames(1, 0);
    }
    ASSERT_TRUE(*played);
    const auto loads = server->Http().ReceivedOn(LOAD_PATH);
    // Must stop the test on failure, because loads[1] is read next. The first entry is the inner
    // node's own load.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].Query("pathGameScheduleId"), std::optional<std::string>("12"));
    const auto completions = server->Http().ReceivedOn("/api/1.0/keno/complete-mini-path");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].Query("pathGameSetItemId"), std::optional<std::string>("80"));
    EXPECT_FALSE(chain.inner->IsPathComplete) << "a finished mini path does not end the path";
    EXPECT_FALSE(chain.top->ExitPath());
    ASSERT_FALSE(clock->progressUpdates.empty());
    // Compares pointers: the clock must have been given this very Progress object. The whole list
    // is searched because its place among the updates does not matter.
    EXPECT_NE(std::find(clock->progressUpdates.begin(), clock->progressUpdates.end(), chain.inner->Progress),
              clock->progressUpdates.end());
    EXPECT_EQ(chain.inner->Progress->Items.size(), 9u);

    // An advertisement shows the loader, tries its placement (which no network fills) and leaves
    // the loader up for what follows.
    server->SetCase(LOAD_PATH, "advertisement");
    server->Http().ClearReceived();
    auto app = AppContent::Instance();
    const size_t loaderRequests = app->LoaderRequests().size();
    auto ad = Make<KenoPathNodeVO>("Path_1");
    ASSERT_TRUE(PlayNode(ad));
    EXPECT_TRUE(app->IsViewLottoLoaderShown());
    // Exactly one new request, and it is a Show, so no hide followed it.
    ASSERT_EQ(app->LoaderRequests().size(), loaderRequests + 1);
    EXPECT_EQ(app->LoaderRequests().back(), AppContent::LoaderRequest::Show);
    EXPECT_TRUE(Engine::Log::Contains("KenoPathNodeAdvertisementCommand - EXECUTE"));
    EXPECT_TRUE(Engine::Log::Contains("KenoPathNodeAdvertisementCommand - COMPLETE"));
    // Its placement's waterfall has no network: the load fails at once and the show ends.
    EXPECT_TRUE(Engine::Log::Contains(
        "<color=#00FF00>[WaterfallHandle] CompleteLoad: (Failure) State='Loading'</color>"));
    EXPECT_TRUE(Engine::Log::Contains("[ShowAdHandleCommand] HandleOnLoadFailure"));
    // With none of these flags set, the advertisement ends without stopping the path.
    EXPECT_FALSE(ad->ExitPath() || ad->IsPathComplete || ad->GoToPreLiveDraw());
    // None of these nodes listens to the clock.
    EXPECT_EQ(clock->Listeners(), 0u);
}

TEST_F(KenoPathNodeTest, TheDrawWarningAfterACardAsksTheDrawingOrTheLobby) {
    // Both answers track the popup and the chosen option, in that order; going to the lobby adds
    // the skip event at the end.
    const struct {
        const char* answer;
        bool pressLetsGo;
        std::vector<std::string> tracked;
    } cases[] = {
        {"lobby",
         false,
         {"KENO_LIVEDRAW_POPUP_DISPLAYED", "KENO_LIVEDRAW_POPUP_SELECT Option=No", "KENO_LIVEDRAW_SKIP"}},
        {"let's go", true, {"KENO_LIVEDRAW_POPUP_DISPLAYED", "KENO_LIVEDRAW_POPUP_SELECT Option=Yes"}},
    };
    // Any count above zero stands for a card played in this round, which gives the dialog with two
    // buttons. With 0 the player gets the other alert.
    clock->cardIndex = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The recorder is shared by both rows, so the first row's events would otherwise be
        // compared again in the second.
        tracking.events.clear();
        Chain chain;
        bool done = false;
        auto node = StartHeldNode(chain.inner, &done);
        const size_t before = DialogCount();
        clock->RaiseDrawWarning();
        ASSERT_EQ(DialogCount(), before + 1);
        const auto& dialog = LastDialog();
        EXPECT_EQ(dialog.overrideGroup, std::optional<std::string>("UGUI KENO NOTIFICATION"));
        const auto& copy = *AppContent::Instance()->LocaleManager;
        EXPECT_EQ(dialog.vo->HeaderKey, copy.GetCopy("CP_KENO_ALERT_HEADER"));
        EXPECT_EQ(dialog.vo->MessageKey, copy.GetCopy("CP_KENO_ALERT_SOON"));
        EXPECT_EQ(dialog.vo->ActionKeyOne, copy.GetCopy("CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY"));
        EXPECT_EQ(dialog.vo->ActionKeyTwo, copy.GetCopy("CP_KENO_ALERT_LETSGO"));
        EXPECT_TRUE(dialog.vo->AutoCloseActionBtnOne && dialog.vo->AutoCloseActionBtnTwo);
        EXPECT_EQ(node->warnings, 1);
        EXPECT_FALSE(done);

        // Keeps its own handle on the dialog's data, so both callbacks can be pressed again after
        // the node has ended.
        auto vo = dialog.vo;
        (c.pressLetsGo ? vo->ActionCallbackTwo : vo->ActionCallbackOne)();
        // The press ends the node at once; no time is advanced in between.
        EXPECT_TRUE(done);
        EXPECT_EQ(node->postActions, 1);
        for (auto* n : chain.all()) {
            EXPECT_EQ(n->GoToPreLiveDraw(), c.pressLetsGo) << n->Name;
            EXPECT_EQ(n->ExitPath(), !c.pressLetsGo) << n->Name;
        }
        EXPECT_EQ(tracking.events, c.tracked);
        // The player's button closed the dialog; the node does not close it again.
        EXPECT_FALSE(LastDialog().closed);
        // A second press of the other button, or a late draw, changes nothing.
        (c.pressLetsGo ? vo->ActionCallbackOne : vo->ActionCallbackTwo)();
        clock->RaiseDraw();
        EXPECT_EQ(chain.top->ExitPath(), !c.pressLetsGo);
        EXPECT_EQ(clock->Listeners(), 0u);
    }
}

TEST_F(KenoPathNodeTest, WithNoCardThePlayerIsSentBackToTheLobbyAfterTenSeconds) {
    clock->cardIndex = 0;
    // Taken before any alert is open, so a return timer left behind by either half of the test
    // would show as a difference.
    const size_t callsBefore = PendingAssetCalls();

    // Unanswered: back to the lobby by itself.
    Chain chain;
    bool done = false;
    auto node = StartHeldNode(chain.inner, &done);
    clock->RaiseDrawWarning();
    const auto& dialog = LastDialog();
    // This alert names no group override, unlike the one shown after a card, and offers one button
    // instead of two.
    EXPECT_EQ(dialog.overrideGroup, std::nullopt);
    EXPECT_EQ(dialog.vo->MessageKey,
              "Looks like you didn't play, Robin!\nThat's okay – The next round begins shortly!");
    EXPECT_TRUE(dialog.vo->ShouldShowActionBtnOne);
    EXPECT_FALSE(dialog.vo->ShouldShowActionBtnTwo);
    EXPECT_TRUE(tracking.events.empty());
    // 9.9 is just before the ten-second limit and the further 0.2 makes 10.1, just after it.
    Advance(9.9);
    EXPECT_FALSE(done);
    Advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(chain.top->ExitPath());
    EXPECT_FALSE(chain.top->GoToPreLiveDraw());
    // No button was pressed to close the dialog, so the node has to close it itself when the time
    // runs out.
    EXPECT_TRUE(LastDialog().closed);
    EXPECT_EQ(node->postActions, 0);

    // Answered in time: the automatic return is cancelled with the answer.
    Chain answered;
    bool answeredDone = false;
    auto second = StartHeldNode(answered.inner, &answeredDone);
    clock->RaiseDrawWarning();
    EXPECT_EQ(PendingAssetCalls(), callsBefore + 1);
    Advance(4.0);
    LastDialog().vo->ActionCallbackOne();
    EXPECT_TRUE(answeredDone);
    EXPECT_EQ(second->postActions, 1);
    // Back at the baseline after 4 of the 10 seconds: the answer removed the waiting return, which
    // could otherwise act on a node that has already ended.
    EXPECT_EQ(PendingAssetCalls(), callsBefore);
    // Events were not cleared since the first half, so this list also shows that the unanswered
    // return tracked nothing.
    EXPECT_EQ(tracking.events,
              (std::vector<std::string>{"KENO_LIVEDRAW_POPUP_SELECT Option=No", "KENO_LIVEDRAW_SKIP"}));
}

TEST_F(KenoPathNodeTest, TheDrawEndsTheNodeAndTakesItsOpenAlertWithIt) {
    // The card count decides where the draw leads: with 0 the player leaves the path, with 2 the
    // player goes to the drawing.
    const struct {
        int32_t cards;
        bool goesToDrawing;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        clock->cardIndex = c.cards;
        const size_t callsBefore = PendingAssetCalls();
        Chain chain;
        bool done = false;
        auto node = StartHeldNode(chain.inner, &done);
        clock->RaiseDrawWarning();
        ASSERT_FALSE(LastDialog().closed);
        clock->RaiseDraw();
        EXPECT_TRUE(done);
        EXPECT_EQ(chain.top->GoToPreLiveDraw(), c.goesToDrawing);
        EXPECT_EQ(chain.top->ExitPath(), !c.goesToDrawing);
        EXPECT_EQ(node->postActions, 0);
        // The alert left open by the warning goes with the node, and so does the automatic return.
        EXPECT_TRUE(LastDialog().closed);
        EXPECT_EQ(PendingAssetCalls(), callsBefore);
        // Runs past the ten-second mark, when a return that was still waiting would fire, to show
        // the outcome stays as the draw left it.
        Advance(11.0);
        EXPECT_EQ(chain.top->GoToPreLiveDraw(), c.goesToDrawing);
    }

    // A draw without a warning before it shows nothing.
    clock->cardIndex = 1;
    // Read after the loop, whose own warnings opened dialogs, so that only a dialog from this last
    // draw would change the count.
    const size_t dialogs = DialogCount();
    Chain chain;
    bool done = false;
    StartHeldNode(chain.inner, &done);
    clock->RaiseDraw();
    EXPECT_TRUE(done);
    EXPECT_TRUE(chain.top->GoToPreLiveDraw());
    EXPECT_EQ(DialogCount(), dialogs);
}

TEST_F(KenoPathNodeTest, EarlyOutCountsEveryStopButCheating) {
    using Mark = void (*)(KenoPathNodeVO&);
    // The marks capture nothing, so they convert to plain function pointers. The first row guards
    // against a check that reports a stop on an untouched node, and the last fixes cheating as the
    // one flag that does not count.
    const struct {
        const char* name;
        Mark mark;
        bool earlyOut;
    } cases[] = {
        {"nothing", [](KenoPathNodeVO&) {}, false},
        {"GoToPreLiveDraw", [](KenoPathNodeVO& n) { n.SetGoToPreLiveDraw(true); }, true},
        {"ExitPath", [](KenoPathNodeVO& n) { n.SetExitPath(true); }, true},
        {"HadMaintenanceError", [](KenoPathNodeVO& n) { n.SetHadMaintenanceError(true); }, true},
        {"HadKenoLiveDrawError", [](KenoPathNodeVO& n) { n.SetHadKenoLiveDrawError(true); }, true},
        {"HadDuplicatesError", [](KenoPathNodeVO& n) { n.HadDuplicatesError = true; }, true},
        {"IsPathComplete", [](KenoPathNodeVO& n) { n.IsPathComplete = true; }, true},
        {"HadCheatingError", [](KenoPathNodeVO& n) { n.SetHadCheatingError(true); }, false},
    };
    for (const auto& c : cases) {
        // A new node for each row, since a flag left from an earlier one would hide a flag that is
        // not counted.
        auto node = Make<KenoPathNodeVO>("Path_0");
        c.mark(*node);
        EXPECT_EQ(Vexlo::Keno::AbstractKenoPathCommand::EarlyOut(node), c.earlyOut) << c.name;
    }
}

TEST_F(KenoPathNodeTest, ASlotMachineNodeWithoutItsMachineIsSkipped) {
    // The answer names the slot machine type but carries no machine data. The node must log this
    // and complete, leaving the path free to go on and no listener behind on the clock.
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0,"game":{"type":"slotMachine"}})"));
    auto node = Make<KenoPathNodeVO>("Path_0");
    ASSERT_TRUE(PlayNode(node));
    EXPECT_TRUE(Engine::Log::Contains("the node has no slot machine"));
    EXPECT_FALSE(node->ExitPath());
    EXPECT_EQ(clock->Listeners(), 0u);
}

}  // namespace
