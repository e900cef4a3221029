/*
 * Plays the tic-tac-toe, crossword and bingo boards from tile start to path end, with real pointer
 * input against the local game server. Each test starts the tile with a server case, waits until
 * the board can be scratched, drags over its spots and then checks the single play request and the
 * timeline through ExpectOnePlayAndTheEnd. The timeline and the server's request log pile up
 * within a test, so a test that plays twice has to clear both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/boards/ViewDorovedarOredController.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/nodes/tests/GamePathTestSupport.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace TilePathTesting;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Path::PathControllerEventArgs;
using Vexlo::Lotto::Path::PathGameScreens;
using Vexlo::Lotto::Scratch::ViewDorovedarOredController;
using Vexlo::Lotto::Scratch::ViewScratchRadAreVaController;
using Vexlo::Lotto::Scratch::ViewScratchVoravAveviController;

constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// The three boards played through a tile path against the local game server's board cases.
class BoardPathTest : public GamePathTest {
protected:
    BoardPathTest()
        : GamePathTest({"CG_Contests", "CG_ScratchCardsTicTacToe", "CG_ScratchCardsDorovedarOred",
                        "CG_ScratchCardsBingo", "CG_UIImages"},
                       "Board Tile", 20.0) {}
    void SetUp() override {
        GamePathTest::SetUp();
        // Follows the base's SetUp, which initialises the app context used here.
        AppContent::Instance()->TutorialManager->SaveFlag(ViewDorovedarOredController::TUTORIAL_FLAG, true);
        // The boards' plays are what is followed here; the game over after them has its own tests.
        PathGameScreens::InstantWinGameOverScreen = nullptr;
    }
    // The board once it answers and nothing lies over it any more (the loader fades out).
    template <typename Board, typename FirstSpot>
    std::shared_ptr<Board> WaitForBoard(FirstSpot firstSpot) {
        // Looked up afresh on each pass, since the active view may still be another screen. The
        // spot is asked for only once the board has content and is interactive, and the topmost
        // hit there must be the scratch surface, so input would not land on an overlay.
        std::shared_ptr<Board> board;
        Drive([&] {
            board = std::dynamic_pointer_cast<Board>(Active("UGUI VIEW"));
            if (!board || !board->Content() || !board->IsInteractive()) return false;
            const auto hits =
                Engine::UI::EventSystem::RaycastAll(Engine::Testing::UIDriver::PointOf(*firstSpot(*board)));
            return !hits.empty() && hits.front().object && hits.front().object->name() == "ScratchSurface";
        });
        return board;
    }
    // Ends on the object after a short stroke from the left: for a point at (500, 300) the drag
    // runs from (470, 300) to (500, 300).
    static void DragOnto(const Engine::SceneObject& object) {
        const auto p = Engine::Testing::UIDriver::PointOf(object);
        Engine::Testing::UIDriver::DragAlong({{p.x - 30, p.y}, p});
    }
    // One play without picks, its success and catch-all in order, and the finished tile's end.
    void ExpectOnePlayAndTheEnd(const char* trackingName) {
        // Waits for either ending, so a path that leaves by an exit fails on the check for
        // "complete" below and not by running out of time. The limit is 30 seconds here instead of
        // the fixture's 20.
        Drive([&] { return timeline->Has("complete") || timeline->IndexOf("exit:") >= 0; }, 30.0);
        const auto plays = server->Http().ReceivedOn(PLAY_TILE);
        // Stops this helper before plays[0] is read from an empty list.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].queryString.find("Picks"), std::string::npos) << plays[0].queryString;
        // For "TicTacToe" this is "track:mkt:Gameplay_TicTacToe_Submit_success Sequence=1".
        const std::string success =
            std::string("track:mkt:Gameplay_") + trackingName + "_Submit_success Sequence=1";
        EXPECT_TRUE(timeline->Has(success)) << ::testing::PrintToString(timeline->Starting("track:"));
        EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
        // A missing entry has index -1 and would pass as earlier, so the two checks above are
        // needed for this one to mean anything.
        EXPECT_LT(timeline->IndexOf(success), timeline->IndexOf("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"));
        EXPECT_TRUE(timeline->Has("complete")) << ::testing::PrintToString(timeline->entries);
    }
};

TEST_F(BoardPathTest, TheTicTacToeBoardPlaysByItsThirdWinnerAndByRevealAll) {
    for (bool revealAll : {false, true}) {
        SCOPED_TRACE(revealAll ? "reveal all" : "scratching");
        // Leftovers of the first round would satisfy the waits and counts of the second.
        timeline->entries.clear();
        server->Http().ClearReceived();
        Start("tic-tac-toe");
        auto board = WaitForBoard<ViewScratchRadAreVaController>(
            [](const ViewScratchRadAreVaController& b) { return b.BoardElements().front()->sceneObject(); });
        ASSERT_TRUE(board);
        // The splash from the game data, loaded into the node's group.
        EXPECT_TRUE(board->Content()->Splash->enabled());
        int submits = 0;
        board->OnSubmit.Add([&](auto&&...) { ++submits; });
        if (revealAll) {
            Engine::Testing::UIDriver::Tap(*board->Content()->RevealAllBtn->SceneObject());
        } else {
            // The indexes count from zero, so these are the second, fifth and eighth squares. No
            // frames are driven between the last drag and the reveal check: the third square has
            // to reveal the board by itself.
            for (int square : {1, 4, 7})
                DragOnto(*board->BoardElements()[static_cast<size_t>(square)]->sceneObject());
        }
        EXPECT_TRUE(board->IsRevealed());
        Drive([&] { return !server->Http().ReceivedOn(PLAY_TILE).empty(); });
        EXPECT_EQ(submits, 1);
        ExpectOnePlayAndTheEnd("TicTacToe");
        // The old board must be gone before the next round, or WaitForBoard could pick it up
        // again.
        Manager()->Clear("UGUI VIEW");
        Drive([&] { return Active("UGUI VIEW") == nullptr; });
    }
}

TEST_F(BoardPathTest, TheCrosswordBoardPlaysByItsLettersAndWipesTheImageCacheOnClose) {
    Start("crossword");
    auto board = WaitForBoard<ViewDorovedarOredController>([](const ViewDorovedarOredController& b) {
        return b.Content()->ScratchLettersList().front()->sceneObject();
    });
    ASSERT_TRUE(board);
    // A marker texture in the node's cache group: it is in memory while the board plays and must
    // be gone once the close has wiped the cache.
    AppContent::Instance()->MemoryCacheManager()->AddTextureToMemory("CG_ScratchCardsDorovedarOred", "old",
                                                                     Make<Engine::Texture2D>(1, 1));
    ASSERT_EQ(board->Content()->ScratchLettersList().size(), 6u);
    // The node's images, each held while the board plays; the logo too is let go on close.
    const auto& textures = AppContent::Instance()->TextureManager();
    const std::string media = server->BaseURL() + "media/scratch/";
    std::vector<std::string> images;
    for (const char* name : {"splash.png", "card-background.png", "scratch-foreground.png", "card-logo.png"})
        images.push_back(media + name);
    std::vector<int32_t> held;
    // The counts are taken while the board is up, as the baseline for the release check after the
    // path has ended.
    for (const auto& url : images)
        held.push_back(textures->StoredRequests(url));
    // Covers the splash, the card background and the scratch foreground; the logo, last in the
    // list, is not required to be held.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_GE(held[i], 1) << images[i];
    for (const auto& letter : board->Content()->ScratchLettersList())
        DragOnto(*letter->sceneObject());
    ExpectOnePlayAndTheEnd("Crossword");
    // Closing takes one request off each image and does not go below zero: 2 held becomes 1, and 0
    // stays 0.
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(textures->StoredRequests(images[i]), std::max(0, held[i] - 1)) << images[i];
    EXPECT_FALSE(AppContent::Instance()->MemoryCacheManager()->IsTextureInMemory(
        "CG_ScratchCardsDorovedarOred", "old"));
}

// Scratches every spot in list order; the results have to start with the last drag, before any
// further frame is driven.
TEST_F(BoardPathTest, TheBingoBoardPlaysByItsCallerNumbers) {
    Start("bingo");
    auto board = WaitForBoard<ViewScratchVoravAveviController>(
        [](const ViewScratchVoravAveviController& b) { return b.BoardElements().front()->sceneObject(); });
    ASSERT_TRUE(board);
    ASSERT_EQ(board->BoardElements().size(), 24u);
    for (const auto& spot : board->BoardElements())
        DragOnto(*spot->sceneObject());
    EXPECT_TRUE(board->ResultsStarted());
    ExpectOnePlayAndTheEnd("Bingo");
}

}  // namespace
