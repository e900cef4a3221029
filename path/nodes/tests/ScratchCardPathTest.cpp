/*
 * Drives scratch-card tiles against the dev server: the card is scratched by simulated drags or
 * revealed at once, then the play request, the tracking and the way the path ends are checked.
 * What happens on the way lands in a shared timeline as text entries, and the tests wait on that
 * timeline or on the server's list of requests. Scripted answers and static screen hooks have to
 * be in place before the step that uses them. WaitForCard then gives a card that can be touched,
 * and DriveToTheEnd or a plain wait on Ended runs the path out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/command/AbstractCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of25Controller.h"
#include "games/instantwin/scratch/ViewScratchCardContentNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/scratch/ViewScratchDuzUduDiraController.h"
#include "lobby/modals/ViewCreatePasswordContent.h"
#include "lobby/modals/ViewCreatePasswordController.h"
#include "lobby/modals/ViewInstantWinGameOverContent.h"
#include "lobby/modals/ViewInstantWinGameOverController.h"
#include "path/engine/IPathScreen.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/PathScreens.h"
#include "path/engine/UserSelectionVO.h"
#include "path/nodes/PathNodeProviderRecords.h"
#include "path/nodes/PathNodeScratchCard.h"
#include "path/nodes/tests/GamePathTestSupport.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace TilePathTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Data::UserSelection;
using Vexlo::Lotto::Path::ExitReason;
using Vexlo::Lotto::Path::PathControllerEventArgs;
using Vexlo::Lotto::Path::PathGameScreens;
using Vexlo::Lotto::Scratch::ViewScratchCard7of15ControllerNew;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
// The same string queues a scripted answer and looks up the requests received, so the two cannot
// drift apart.
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// Adds touch and modal helpers to the game path fixture. The constructor names the cache groups,
// among them CG_ScratchCardsDuzUduDira, which one test fills with a texture and expects to find
// emptied.
class ScratchCardPathTest : public GamePathTest {
protected:
    ScratchCardPathTest()
        : GamePathTest({"CG_Contests", "CG_ScratchCards", "CG_ScratchCardsDuzUduDira", "CG_UIImages"},
                       "Scratch Tile", 15.0) {}
    // Waits until the active view is a Card with its content loaded, ready for scratches and
    // holding at least one match cell. The cast is repeated on each pass, so the result is null
    // when the last view looked at was of another type; callers assert on it before use.
    template <typename Card = ViewScratchCard7of15ControllerNew>
    std::shared_ptr<Card> WaitForCard() {
        std::shared_ptr<Card> card;
        Drive([&] {
            card = std::dynamic_pointer_cast<Card>(Active("UGUI VIEW"));
            if (!card || !card->Content() || !card->AcceptsScratches() || card->MatchCells().empty())
                return false;
            // Nothing over the card any more (the loader fades out).
            const auto hits = Engine::UI::EventSystem::RaycastAll(
                Engine::Testing::UIDriver::PointOf(*card->MatchCells().front()->sceneObject()));
            // The front-most hit at the first match cell has to be the scratch surface, since a
            // drag made while something covers it would land on the cover. The empty check comes
            // first because front() on an empty list is undefined.
            return !hits.empty() && hits.front().object && hits.front().object->name() == "ScratchSurface";
        });
        return card;
    }
    // Drags level from 40 units left of the cell's point to the point itself: a cell at (100, 50)
    // is scratched from (60, 50) to (100, 50).
    static void Uncover(const Vexlo::Lotto::Scratch::ScratchCardNumber& cell) {
        const auto p = Engine::Testing::UIDriver::PointOf(*cell.sceneObject());
        Engine::Testing::UIDriver::DragAlong({{p.x - 40, p.y}, p});
    }
    // Both endings count: an "exit:" entry with any reason number, or "complete" for a finished
    // path. IndexOf gives -1 when nothing matches, hence the comparison with 0. The whole timeline
    // is searched, so a test that runs several paths has to clear the entries between them.
    bool Ended() const { return timeline->IndexOf("exit:") >= 0 || timeline->IndexOf("complete") >= 0; }
    // Drives until the path has ended, answering the modals on the way once each has played in: a
    // create-password modal is forfeited, an instant-win game over is continued (or left by its
    // back button when it offers no continue). Counts the two.
    struct Answered {
        int passwords = 0;
        int gameOvers = 0;
    };
    Answered DriveToTheEnd(double wallLimit = 20.0) {
        Answered answered;
        // Holding the modal itself, not just its address, keeps it alive for the comparison, so a
        // later modal cannot turn up at the same address and be taken for the one already handled.
        std::shared_ptr<Tarsil::Content::AbstractContentController> seen;
        // Lives on the heap because the play-in handler shares it: a modal may outlive this call,
        // and a flag on the stack would then be gone.
        auto played = std::make_shared<bool>(false);
        Drive(
            [&] {
                if (Ended()) return true;
                auto modal = Active("UGUI MODAL");
                if (modal && modal != seen) {
                    // A new modal lowers the flag, so the wait for a play-in starts again. While
                    // the same modal stays up this block is skipped, and no second handler is
                    // added to it.
                    seen = modal;
                    *played = false;
                    modal->OnPlayInComplete.Add([played] { *played = true; });
                }
                // Once past this check the flag is lowered again, so a modal that stays active for
                // some frames while it closes is not tapped and counted twice.
                if (!seen || !*played) return false;
                *played = false;
                if (auto password =
                        std::dynamic_pointer_cast<Vexlo::Lotto::UI::ViewCreatePasswordController>(seen)) {
                    ++answered.passwords;
                    Engine::Testing::UIDriver::Tap(*password->Content()->ForfeitBtn->SceneObject());
                } else if (auto over =
                               std::dynamic_pointer_cast<Vexlo::Lotto::UI::ViewInstantWinGameOverController>(
                                   seen)) {
                    ++answered.gameOvers;
                    const auto& c = *over->Content();
                    // The button's own active flag tells whether a continue is offered. Tapping a
                    // hidden button would leave the modal open and the path waiting until the time
                    // limit.
                    const bool proceed = c.m_ContinueButton->SceneObject()->activeSelf();
                    Engine::Testing::UIDriver::Tap(
                        *(proceed ? c.m_ContinueButton : c.m_BackButton)->SceneObject());
                }
                return false;
            },
            wallLimit);
        return answered;
    }
};

// Follows one card from the first scratch to the finished tile. The plays are counted at the end,
// after a further Reveal and four more seconds, so a repeated hand-over that sent another request
// would show up as a second entry.
TEST_F(ScratchCardPathTest, ScratchingTheSevenOfFifteenCardSubmitsOnceAndTheFinishedTileCompletesThePath) {
    // 15 June 2020, 1:02 PM ET: the tile is loaded at 1:00 PM.
    server->SetClock([] { return int64_t{1592240520000}; });
    Start("scratch-7of15");
    auto card = WaitForCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->MatchCells().size(), 7u);
    // The theme's images from the tile's game data, the mask as large as the foreground.
    const auto& content = *card->BaseContent();
    EXPECT_TRUE(content.Background->enabled());
    ASSERT_TRUE(content.Background->texture());
    EXPECT_EQ(content.Background->texture()->width(), 16);
    EXPECT_TRUE(content.ScratchArea->enabled());
    ASSERT_TRUE(content.ScratchArea->material()->mainTexture());
    EXPECT_EQ(content.ScratchArea->material()->mainTexture()->width(), 268);
    EXPECT_EQ(card->ScratchArea()->Mask()->width(), 268);
    EXPECT_EQ(card->ScratchArea()->Mask()->height(), 164);
    int submits = 0;
    card->OnSubmitReady.Add([&] { ++submits; });
    for (const auto& cell : card->MatchCells())
        Uncover(*cell);
    for (const auto& cell : card->YourCells())
        Uncover(*cell);
    // Both groups of cells count: 7 match cells and 15 of the player's own give 22. No button is
    // tapped, so the scratching by itself has to lead to the play request waited for next.
    EXPECT_EQ(card->ScratchedTotal(), 22);
    Drive([&] { return !server->Http().ReceivedOn(PLAY_TILE).empty(); });
    EXPECT_EQ(submits, 1);
    // A later reveal (the card raises its hand-over again at its end) makes no second play.
    card->Reveal();
    EXPECT_EQ(DriveToTheEnd().gameOvers, 1);
    Advance(4.0);
    const auto plays = server->Http().ReceivedOn(PLAY_TILE);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Query("tileId"), "12");
    EXPECT_EQ(plays[0].Query("gameId"), "41");
    // Query gives the value still percent-encoded: %2F is a slash, %20 a space and %3A a colon.
    // This reads 06/15/2020 13:00:00, the time of the load and not the 1:02 PM of the clock.
    EXPECT_EQ(plays[0].Query("loadDate"), "06%2F15%2F2020%2013%3A00%3A00");
    // Picks belong to the lotto card's play request; a scratch card's play goes out without them.
    EXPECT_EQ(plays[0].queryString.find("lottoCardPicks"), std::string::npos);
    EXPECT_TRUE(timeline->Has("notice:Submitting..."));
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_Scratch7of15_Submit_success Sequence=1"))
        << ::testing::PrintToString(timeline->Starting("track:"));
    EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
    // A missing first entry would have index -1 and pass this comparison, so the order means
    // something only together with the Has checks above.
    EXPECT_LT(timeline->IndexOf("track:mkt:Gameplay_Scratch7of15_Submit_success"),
              timeline->IndexOf("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
    EXPECT_TRUE(timeline->Has("complete")) << ::testing::PrintToString(timeline->entries);
}

// One tap on the reveal-all button takes the place of the drags; the path must still send a single
// play and end as complete.
TEST_F(ScratchCardPathTest, TheSevenOfTwentyFiveTilePlaysByRevealAll) {
    Start("scratch-7of25");
    auto card = WaitForCard<Vexlo::Lotto::Scratch::ViewScratchCard7of25Controller>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->YourCells().size(), 25u);
    Engine::Testing::UIDriver::Tap(*card->BaseContent()->RevealAllBtn->SceneObject());
    EXPECT_EQ(DriveToTheEnd().gameOvers, 1);
    ASSERT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 1u);
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_Scratch7of25_Submit_success Sequence=1"));
    EXPECT_TRUE(timeline->Has("complete")) << ::testing::PrintToString(timeline->entries);
}

TEST_F(ScratchCardPathTest, TheSetForLifeTilePlaysByDragsAndWipesTheImageCache) {
    Start("scratch-7of20");
    auto card = WaitForCard<Vexlo::Lotto::Scratch::ViewScratchDuzUduDiraController>();
    ASSERT_TRUE(card);
    // The texture is added once the card is already up, so a wipe at the start of the path could
    // not explain its absence at the end.
    AppContent::Instance()->MemoryCacheManager()->AddTextureToMemory("CG_ScratchCardsDuzUduDira", "old",
                                                                     Make<Engine::Texture2D>(1, 1));
    for (const auto& cell : card->MatchCells())
        Uncover(*cell);
    for (const auto& cell : card->YourCells())
        Uncover(*cell);
    EXPECT_EQ(card->ScratchedTotal(), 27);
    EXPECT_EQ(DriveToTheEnd().gameOvers, 1);
    ASSERT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 1u);
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_DuzUduDira_Submit_success Sequence=1"));
    EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
    EXPECT_TRUE(timeline->Has("complete")) << ::testing::PrintToString(timeline->entries);
    EXPECT_FALSE(
        AppContent::Instance()->MemoryCacheManager()->IsTextureInMemory("CG_ScratchCardsDuzUduDira", "old"));
}

// The 500 is queued before the path starts, so the first play request meets it. The failure is
// tracked under the card's name, the completion entry stays out, and the exit carries ExitError.
TEST_F(ScratchCardPathTest, AFailedPlayTracksTheFailureAndLeavesThroughTheErrorExit) {
    server->Http().ScriptNext(PLAY_TILE, Answer::Status(500, "down"));
    Start("scratch-7of15");
    auto card = WaitForCard();
    ASSERT_TRUE(card);
    Engine::Testing::UIDriver::Tap(*card->BaseContent()->RevealAllBtn->SceneObject());
    Drive([&] { return Ended(); }, 20.0);
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_Scratch7of15_Submit_fail Sequence=1"))
        << ::testing::PrintToString(timeline->Starting("track:"));
    EXPECT_FALSE(timeline->Has("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
    EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::ExitError))))
        << ::testing::PrintToString(timeline->entries);
}

// The error dialog the invalid-game exit waits for, closed by the test.
class HeldErrorModal : public Tarsil::Command::AbstractCommand {
public:
    void Close() {
        // Completing is tied to the executing state, so a call before the command has started, or
        // a second one after it has completed, does nothing.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }

protected:
    // Left empty so that the command goes on executing until Close completes it, which holds the
    // exit flow behind it.
    void ExecuteActual() override {}
};

// A reply with errorCode 0 but the status invalidGame leaves by NodeRequestedExit, not by
// ExitError as the HTTP failure does. The two log lines mark the start and the end of the exit
// flow, and the second must be missing while the dialog is open.
TEST_F(ScratchCardPathTest, AnInvalidGameAnswerLeavesAfterTheErrorDialogAndLogsItsEnd) {
    // The outer pointer is shared with the hook by value, since the hook is static and can outlast
    // this body. The inner one is null until the exit flow asks for its dialog, and that change is
    // what the test waits for.
    auto modal = std::make_shared<std::shared_ptr<HeldErrorModal>>();
    Vexlo::Lotto::Path::PathScreens::ErrorModalCommand = [modal] {
        *modal = Make<HeldErrorModal>();
        return std::shared_ptr<Tarsil::Command::ICommand>(*modal);
    };
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(R"({"errorCode": 0, "status": "invalidGame"})"));
    Start("scratch-7of15");
    auto card = WaitForCard();
    ASSERT_TRUE(card);
    Engine::Testing::UIDriver::Tap(*card->BaseContent()->RevealAllBtn->SceneObject());
    Drive([&] { return *modal != nullptr; }, 20.0);
    ASSERT_TRUE(*modal);
    EXPECT_TRUE(Engine::Log::Contains("ExecuteErrorExitFlow();"));
    EXPECT_FALSE(Engine::Log::Contains("HandleErrorExitFlowSequentialCommandOnComplete();"));
    Advance(1.0);
    EXPECT_FALSE(Ended()) << "the path waits for the dialog";
    (*modal)->Close();
    Drive([&] { return Ended(); }, 20.0);
    EXPECT_TRUE(Engine::Log::Contains("HandleErrorExitFlowSequentialCommandOnComplete();"));
    EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit))))
        << ::testing::PrintToString(timeline->entries);
}

// Builds the node by hand with no controller behind it, so the test itself calls Load, Start and
// finally Dispose. The node must raise its error exit once, log the reason and open no view.
TEST_F(ScratchCardPathTest, ATemplateWithoutACardEndsThroughTheErrorExitWithItsReason) {
    auto init =
        std::make_shared<Vexlo::Lotto::Scratch::ViewScratchCardInitData>(3, 4, "CG_ScratchCards", true);
    init->Template = "match9of99";
    init->PathData =
        Make<PathDataVO>(12, std::string("Scratch Tile"), std::nullopt, std::string("landscape"), false);
    auto node = Make<Vexlo::Lotto::Path::PathNodeScratchCard>(
        nullptr, init, Vexlo::Lotto::Path::PathNodeProviderRecords::CacheRecord("CG_ScratchCards"),
        Vexlo::Lotto::Path::PathNodeProviderRecords::GameTracking());
    int errorExits = 0;
    node->OnNodeErrorExit().Add([&] { ++errorExits; });
    node->Load();
    node->Start();
    RunUntil([&] { return errorExits > 0; }, 2.0);
    EXPECT_EQ(errorExits, 1);
    EXPECT_TRUE(Engine::Log::Contains("The template 'match9of99' names no scratch card"));
    EXPECT_EQ(Active("UGUI VIEW"), nullptr);
    node->Dispose();
}

// Pastes its arguments into the JSON without escaping. The prizes land inside the array's
// brackets, so a caller joins several with commas; the upgrade type lands inside quotes.
std::string ScratchAnswer(const std::string& prizes, const std::string& upgrade) {
    return R"({"errorCode": 0, "status": "active", "type": "scratchCard", "lpTrackingName": "Scratch",
        "gameplayCount": 1, "totalGameplayCount": 1, "loadDate": "06/15/2020 13:00:00",
        "userUpgradeData": {"upgradeType": ")" +
           upgrade + R"(", "tokens": 0}, "gameData": {"gameId": 41, "template": "match7of15",
        "logoImagePath": "{server}media/scratch/card-logo.png", "prizes": [)" +
           prizes + R"(], "board": {"winningNumbers": [1, 2, 3, 4, 5, 6, 7], "squares": []}}})";
}

// The game-over screen comes only with a password or a cash win, with the sums unrounded; the
// flow's labels and the exit by the recorded choice follow the reply's status.
TEST_F(ScratchCardPathTest, TheGameOverScreenComesWithAPasswordOrACashWinAndGetsTheWholeSums) {
    // gameOver tells whether the screen's factory is expected to be called. back and proceed are
    // the labels it should then receive, with an empty text for a label left unset.
    struct Case {
        const char* name;
        std::string prizes;
        const char* upgrade;
        const char* status;
        bool gameOver;
        const char* back;
        const char* proceed;
    };
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold: it would become
    // 16777216. A sum that passed through a float on its way to the screen would therefore fail
    // the comparison below.
    const std::string big = R"({"prizeValue": 16777217, "prizeType": {"name": "tokens"}})";
    const std::string cash =
        R"({"prizeValue": 20, "prizeType": {"name": "cash"}, "claimInformation": {"claimCode": "C-9"}})";
    const Case cases[] = {
        {"password, tokens, game complete", big, "", "played", true, "", "CONTINUE"},
        {"password, loop complete", big, "", "loopFinished", true, "BACK HOME", "PLAY AGAIN"},
        {"no password, tokens only", big, "noPassword", "played", false, "", ""},
        {"no password, cash", big + "," + cash, "noPassword", "played", true, "", "CONTINUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An exit left over from the case before would make Ended true at once.
        timeline->entries.clear();
        auto shown = std::make_shared<std::vector<std::string>>();
        PathGameScreens::InstantWinGameOverScreen =
            [shown](const auto& selection, uint64_t tokens, uint64_t cashWon, const std::string& claims,
                    const std::string& logo, const std::string& group) {
                // One call becomes one line of text, so a single comparison covers the arguments.
                // The first case gives "16777217|0|||CONTINUE|CG_ScratchCards|1": no claims, no
                // back label, and a final 1 because a logo came along.
                shown->push_back(std::to_string(tokens) + "|" + std::to_string(cashWon) + "|" + claims + "|" +
                                 selection->BackOptionLabel.value_or("") + "|" +
                                 selection->ContinueOptionLabel.value_or("") + "|" + group + "|" +
                                 std::to_string(!logo.empty()));
                return std::shared_ptr<Vexlo::Lotto::Path::IPathScreen>();
            };
        // Answers queued for one path are used in order: this one brings the card, and the one
        // below, if queued, answers the load that follows the play.
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(ScratchAnswer(c.prizes, c.upgrade)));
        // Only a Continue loads the next step.
        if (!c.gameOver)
            server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
        server->Http().ScriptNext(
            PLAY_TILE, Answer::Json(std::string(R"({"errorCode": 0, "status": ")") + c.status + "\"}"));
        Start("");
        auto card = WaitForCard();
        ASSERT_TRUE(card);
        card->Reveal();
        const auto answered = DriveToTheEnd();
        // A player without a password is asked for one before the play; this one forfeits.
        EXPECT_EQ(answered.passwords, std::string(c.upgrade).empty() ? 0 : 1);
        if (!c.gameOver) {
            EXPECT_TRUE(shown->empty());
            // Without a screen the choice is Continue: the path goes on to its next load.
            EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::PathComplete))))
                << ::testing::PrintToString(timeline->entries);
            continue;
        }
        ASSERT_EQ(shown->size(), 1u);
        const bool hasPassword = std::string(c.upgrade).empty();
        // Without a password the tokens are expected as 0 although the prize list still holds
        // them. The last case thus gives "0|20|C-9" with a line break after the claim code.
        const std::string tokens = hasPassword ? "16777217" : "0";
        const std::string cashWon = c.prizes.find("cash") != std::string::npos ? "20" : "0";
        const std::string claims = cashWon == "20" ? "C-9\n" : "";
        EXPECT_EQ(shown->front(), tokens + "|" + cashWon + "|" + claims + "|" + c.back + "|" + c.proceed +
                                      "|CG_ScratchCards|1");
        // The factory gave no screen: the choice stays Unspecified and the node leaves.
        EXPECT_TRUE(Engine::Log::Contains("UserSelection.Unspecified"));
        EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit))))
            << ::testing::PrintToString(timeline->entries);
    }
}

}  // namespace
