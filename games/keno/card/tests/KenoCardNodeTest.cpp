/*
 * Takes a keno path node from loading to completion against the local game server and checks the
 * requests sent, the tracked events, the HUD's count and the flags on the node and its parent.
 * StartNode runs the command and waits for a playable card; the tests then tap numbers and buttons
 * on it and wait for the outcome. Server answers are chosen beforehand, either as a fixture case
 * for a path or as a script for the next requests. The completions counter shows that the command
 * has ended, while the node's own flags tell success from failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "framework/content/ContentGroup.h"
#include "framework/data/Value.h"
#include "games/keno/card/tests/KenoCardTestSupport.h"
#include "games/keno/hud/KenoProgressBarHUDContent.h"
#include "games/keno/hud/KenoProgressBarHUDController.h"
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace {

using namespace KenoCardTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Keno::HandleNextKenoPathNodeCommand;
using Vexlo::Keno::KenoPathNodeVO;
using Vexlo::Keno::KenoProgressBarHUDController;
using Vexlo::Lotto::AppContent;

constexpr const char* PLAY_CARD = "/api/1.0/keno/play-card";
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";

// Records every keno event with its parameters: "EVENT Key=value ...".
class EventLog : public Tarsil::Core::TAbstractDisposable, public Vexlo::Common::Tracking::ITrackableSDK {
public:
    // Lines go straight into the fixture's events by reference, so events.clear() in a test
    // empties the record here too.
    explicit EventLog(std::vector<std::string>& lines) : m_Lines(lines) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        std::string line = event;
        if (params)
            for (const auto& [key, value] : *params) {
                // Only string and int32_t values are written; a parameter of another type leaves
                // no trace in the line.
                if (const auto* text = value.TryGet<std::string>())
                    line += " " + key + "=" + *text;
                else if (const auto* number = value.TryGet<int32_t>())
                    line += " " + key + "=" + std::to_string(*number);
            }
        m_Lines.push_back(line);
    }
    std::string ToString() const override { return "Tests.EventLog"; }

private:
    std::vector<std::string>& m_Lines;
};

// A keno card node loaded from the local game server's main path and played on its screen.
class KenoCardNodeTest : public KenoCardTest {
protected:
    void SetUp() override {
        KenoCardTest::SetUp();
        // The app context's buses and caches, for the signed-in player.
        AppContent::Instance()->Init();
        SignIn();
        auto& appData = AppContent::Instance()->AppData;
        appData = Make<Vexlo::Lotto::Data::AppDataVO>();
        appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        appData->Config->ShouldShowWeeklyEntires = true;
        auto manager = Make<Vexlo::Common::Tracking::TrackingManager>();
        manager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                      Make<EventLog>(events));
        AppContent::Instance()->TrackingManager = manager;
        // node hangs under top, and top under nothing, so a flag passed up the chain can be read
        // at top.
        top->ParentNode.reset();
        node->ParentNode = top;
    }

    // Loads the next node of the path and plays it until its card has played in.
    std::shared_ptr<ViewKenoCardsController> StartNode() {
        // The command takes the node and clock as they are now, so a test that swaps node must do
        // it before this call. Holding the command in run keeps it alive after the function
        // returns.
        run = Make<HandleNextKenoPathNodeCommand>(0, node, clock);
        run->OnComplete().Add([this] { ++completions; });
        run->Execute();
        std::shared_ptr<ViewKenoCardsController> card;
        WaitUntil([&] {
            card = std::dynamic_pointer_cast<ViewKenoCardsController>(Active("UGUI VIEW"));
            return card && card->CurrentViewState == ViewKenoCardsController::ViewState::Normal;
        });
        return card;
    }
    // An empty list just taps Submit again with the numbers already marked.
    void PickAndSubmit(const std::shared_ptr<ViewKenoCardsController>& card, std::vector<int32_t> numbers) {
        for (int32_t n : numbers)
            TapNumber(card, n);
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    }
    // The whole line has to match, parameters included, so an extra parameter in the event makes
    // this false.
    bool Has(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }

    std::vector<std::string> events;
    std::shared_ptr<KenoPathNodeVO> top = Make<KenoPathNodeVO>("Path_0");
    std::shared_ptr<KenoPathNodeVO> node = Make<KenoPathNodeVO>("MiniPath_Path_0");
    std::shared_ptr<HandleNextKenoPathNodeCommand> run;
    int completions = 0;
};

TEST_F(KenoCardNodeTest, TheCardIsPlayedItsEntriesCountedAndItClosesStampedComplete) {
    clock->cardIndex = 0;
    auto card = StartNode();
    ASSERT_TRUE(card);
    EXPECT_TRUE(Engine::Log::Contains("No Contest")) << "the node has no banner";
    const auto& loader = AppContent::Instance()->LoaderRequests();
    ASSERT_GE(loader.size(), 2u);
    EXPECT_EQ(loader[0], AppContent::LoaderRequest::Show);
    EXPECT_EQ(card->KenoInitData()->ItemID, 70);
    EXPECT_EQ(card->KenoInitData()->ThemeCacheGroup, "CG_KenoCards");
    EXPECT_EQ(card->KenoInitData()->KenoCardIndex, 0);
    EXPECT_EQ(card->KenoNumberButtons().size(), 80u);

    PickAndSubmit(card, {44, 7, 19, 80, 1, 63, 12, 30, 55, 9});
    // Both the request and the event are awaited, so the checks below do not depend on which comes
    // first. Card index 0 is tracked as Card=1.
    WaitUntil([&] { return server->Http().CountOn(PLAY_CARD) == 1 && Has("KENO_GAME_COMPLETE Card=1"); });
    const auto plays = server->Http().ReceivedOn(PLAY_CARD);
    ASSERT_EQ(plays.size(), 1u);
    // Picks are sent in ascending order, not in the order of the taps, and %2C is the encoded
    // comma: 44, 7, 19 alone would go out as 7%2C19%2C44.
    EXPECT_NE(plays[0].queryString.find("kenoCardPicks=1%2C7%2C9%2C12%2C19%2C30%2C44%2C55%2C63%2C80"),
              std::string::npos)
        << plays[0].queryString;
    EXPECT_NE(plays[0].queryString.find("pathGameSetItemId=70"), std::string::npos);
    EXPECT_TRUE(Has("KENO_GAME_COMPLETE Card=1")) << ::testing::PrintToString(events);

    // The HUD counts the weekly entry: 07, then 08.
    std::shared_ptr<KenoProgressBarHUDController> hud;
    // Polling stops while the count is under way, which is the moment 07 can still be read; 3 s
    // later it has become 08.
    WaitUntil([&] {
        hud = std::dynamic_pointer_cast<KenoProgressBarHUDController>(Active("UGUI KENO HUD"));
        return hud && hud->IsUpdatingContestEntries();
    });
    if (!hud)
        for (const auto& line : Engine::Log::Lines())
            std::cerr << "LOG " << line.text << "\n";
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->text(), "07");
    Advance(3.0);
    EXPECT_EQ(hud->Content()->EntriesNumberLbl->text(), "08");
    WaitUntil([&] { return completions == 1; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(card->IsDisposed()) << "the card has played out and gone";
    EXPECT_TRUE(node->NodeCompleteSuccess);
    ASSERT_TRUE(node->ContestEntries);
    EXPECT_FALSE(node->ExitPath());
}

TEST_F(KenoCardNodeTest, AFailedSubmitStillClosesTheCardAndTheHudAnswersAtOnce) {
    // The second case reaches the client as valid JSON with errorCode 0 and still has to count as
    // a failure.
    const struct {
        const char* name;
        Answer answer;
    } cases[] = {{"transport", Answer::Status(500, "down")},
                 {"refused answer", Answer::Json(R"({"errorCode":0,"contestEntries":1})")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from empty counters and a new node, since the last round's event would
        // satisfy Has() and its completion would end the wait at once.
        events.clear();
        completions = 0;
        node = Make<KenoPathNodeVO>("Path_1");
        server->Http().ClearReceived();
        server->SetCase(LOAD_PATH, "keno-card");
        // Queued five times so that repeated requests get the same answer.
        for (int i = 0; i < 5; ++i)
            server->Http().ScriptNext(PLAY_CARD, c.answer);
        auto card = StartNode();
        ASSERT_TRUE(card);
        Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
        Advance(1.2);
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
        WaitUntil([&] { return completions == 1; });
        EXPECT_EQ(completions, 1);
        // The node completes even so; callers have to read NodeCompleteSuccess, because OnComplete
        // also follows a failure.
        EXPECT_FALSE(node->NodeCompleteSuccess);
        EXPECT_FALSE(node->ContestEntries);
        EXPECT_TRUE(Has("KENO_GAME_SUBMITFAIL Error=N/A")) << ::testing::PrintToString(events);
        EXPECT_TRUE(card->IsDisposed());
    }
}

TEST_F(KenoCardNodeTest, ServerVerdictsSetTheirFlagsUpTheChainAndTheCardCloses) {
    const struct {
        const char* fixtureCase;
        bool KenoPathNodeVO::*unused;
        int which;
    } cases[] = {{"live-draw", nullptr, 312}, {"maintenance", nullptr, 104}, {"cheating", nullptr, 106}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixtureCase);
        completions = 0;
        // A new chain for each verdict: a flag set on the old top would still be there and break
        // the comparisons below.
        top = Make<KenoPathNodeVO>("Path_0");
        node = Make<KenoPathNodeVO>("MiniPath_Path_0");
        node->ParentNode = top;
        server->SetCase(LOAD_PATH, "keno-card");
        // 106 is answered by a scripted reply, which serves one request; the other two come from
        // the server's fixture cases.
        if (c.which == 106)
            server->Http().ScriptNext(PLAY_CARD,
                                      Answer::Json(R"({"errorCode":106,"errorDescription":"cheating"})"));
        else
            server->SetCase(PLAY_CARD, c.fixtureCase);
        auto card = StartNode();
        ASSERT_TRUE(card);
        Engine::Testing::UIDriver::Tap(*card->Content()->QuickPickBtn->SceneObject());
        Advance(1.2);
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
        WaitUntil([&] { return completions == 1; });
        EXPECT_EQ(completions, 1);
        // All three flags are compared each time, so a verdict must set its own and no other: 104
        // gives false, true, false.
        EXPECT_EQ(top->HadKenoLiveDrawError(), c.which == 312);
        EXPECT_EQ(top->HadMaintenanceError(), c.which == 104);
        EXPECT_EQ(top->HadCheatingError(), c.which == 106);
        EXPECT_TRUE(card->IsDisposed());
        server->SetCase(PLAY_CARD, "");
    }
}

TEST_F(KenoCardNodeTest, RepeatedNumbersBringTheCardBackUntilAFreshSetIsTaken) {
    server->SetCase(LOAD_PATH, "keno-card");
    // Two refusals are queued for three submissions, so the third gets the server's own answer.
    server->Http().ScriptNext(PLAY_CARD, Answer::Json(R"({"errorCode":315,"errorDescription":"again"})"));
    server->Http().ScriptNext(PLAY_CARD, Answer::Json(R"({"errorCode":315,"errorDescription":"again"})"));
    auto card = StartNode();
    ASSERT_TRUE(card);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt == 0) {
            PickAndSubmit(card, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        } else {
            if (card->KenoNumberButtons().empty())
                for (const auto& line : Engine::Log::Lines())
                    std::cerr << "LOG " << line.text << "\n";
            ASSERT_FALSE(card->IsDisposed());
            // Tapping 10 takes it out again and 11 fills the gap, so the second set is 1 to 9 and
            // 11.
            TapNumber(card, 10);
            PickAndSubmit(card, {11});
        }
        std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> dialog;
        WaitUntil([&] {
            dialog =
                std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
            return dialog && dialog->Content();
        });
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->DataVO()->HeaderKey, "OOPS!");
        EXPECT_EQ(dialog->DataVO()->ActionKeyOne, "TRY AGAIN");
        EXPECT_EQ(dialog->DataVO()->MessageKey,
                  "You already played those numbers!\nPlease pick a different set of numbers and re-submit.");
        // While the player is being asked, the node must neither complete nor lose its card.
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(card->IsDisposed());
        Advance(1.0);
        // The callback may be empty, hence the test before the call. The dialog is then closed and
        // awaited, or the next round could find this one still active.
        dialog->DataVO()->ActionCallbackOne ? dialog->DataVO()->ActionCallbackOne() : void();
        dialog->Close();
        WaitUntil([&] { return dialog->IsDisposed(); });
        Advance(0.5);
    }
    // No number is changed here: whether the set counts as repeated is up to the server's answer,
    // so the same ten pass this time.
    PickAndSubmit(card, {});
    WaitUntil([&] { return completions == 1; });
    EXPECT_EQ(server->Http().CountOn(PLAY_CARD), 3u) << "the node submitted again each time";
    EXPECT_TRUE(node->NodeCompleteSuccess);
    EXPECT_FALSE(node->HadDuplicatesError);
    EXPECT_EQ(completions, 1);
}

TEST_F(KenoCardNodeTest, TheLobbyButtonEndsTheNodeWithExitPathUpTheChain) {
    server->SetCase(LOAD_PATH, "keno-card");
    auto card = StartNode();
    ASSERT_TRUE(card);
    Engine::Testing::UIDriver::Tap(*card->Content()->LobbyBtn->SceneObject());
    std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> dialog;
    WaitUntil([&] {
        dialog = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
        return dialog && dialog->Content();
    });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->DataVO()->ActionKeyOne, "No");
    EXPECT_EQ(dialog->DataVO()->ActionKeyTwo, "Yes");
    // Yes is the second action. The completion is checked without waiting, so the node has to end
    // inside this call.
    dialog->DataVO()->ActionCallbackTwo();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(node->ExitPath());
    EXPECT_TRUE(top->ExitPath());
}

TEST_F(KenoCardNodeTest, ADrawWarningWhilePickingEndsTheNodeWithTheCardStillShown) {
    clock->cardIndex = 1;
    server->SetCase(LOAD_PATH, "keno-card");
    auto card = StartNode();
    ASSERT_TRUE(card);
    clock->RaiseDrawWarning();
    std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> alert;
    // This alert opens in its own notification group, not in the error group used by the other
    // dialogs.
    WaitUntil([&] {
        alert = std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(
            Active("UGUI KENO NOTIFICATION"));
        return alert && alert->Content();
    });
    ASSERT_TRUE(alert);
    alert->DataVO()->ActionCallbackTwo();
    WaitUntil([&] { return completions == 1; });
    EXPECT_TRUE(top->GoToPreLiveDraw());
    // The node is over but the card must stay up and active, unlike after a submission, where it
    // is disposed.
    EXPECT_FALSE(card->IsDisposed());
    EXPECT_EQ(Active("UGUI VIEW"), card);
}

}  // namespace
