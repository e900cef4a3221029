/*
 * Drives the three-by-three scratch board and its pay-table modal through drags, taps and a
 * stepped clock. A card names a winning line; the board marks that line's squares as winners,
 * ignores input during the intro, and ends either when the third winner is uncovered or on reveal
 * all. Both ways run the same ending: cover fade, win line if there is one, then a single submit.
 * The submits counter records hand-overs to the host, while a stand-alone board posts its result
 * itself. Since most checks sit just before or after a timed step, changing a delay in the board
 * means recomputing the Advance calls here.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/tests/BoardTestSupport.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "server/data/GenericErrorDataVO.h"

namespace {

using namespace BoardTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::TicTacToeCardGameDataVO;
using Vexlo::Lotto::Data::RadAreVaConfigVO;
using Vexlo::Lotto::Scratch::RadAreVaBoardElement;
using Vexlo::Lotto::Scratch::RadAreVaPayTableModalController;
using Vexlo::Lotto::Scratch::ViewRadAreVaInitData;
using Vexlo::Lotto::Scratch::ViewScratchRadAreVaController;
using Type = RadAreVaBoardElement::RadAreVaType;

// Length of the intro on the test clock. Tests that want a playable board advance slightly past
// it, because drags and taps before that are dropped.
constexpr double INTRO_SECONDS = 6.4;

class RadAreVaBoardTest : public BoardTest {
protected:
    // Both line and squares are pasted into the JSON as they stand, so the caller supplies the
    // quotes; that is how a bare null can be passed as the line. With fromPath true the end of the
    // card is counted in submits; with false the board sends its own request.
    std::shared_ptr<ViewScratchRadAreVaController> OpenBoard(
        const std::string& line, const std::string& squares = R"("O","X","O","x","X","o","O","X","q")",
        bool fromPath = true) {
        // Two different things are called "payTable" here: the outer one lists the prize rows, the
        // one inside "card" names the winning line. The outer list has six rows for five prize
        // cells, so that one is left over.
        auto data = Read<TicTacToeCardGameDataVO>(
            R"({"gameId": 61, "payTable": [{"name": "row1", "prizeType": "MONETARY", "amount": 500},
                {"name": "row2", "prizeType": "Token", "amount": 50},
                {"name": "row3", "prizeType": "cash prize", "amount": 1000},
                {"name": "row4", "amount": 7}, {"name": "a", "prizeType": "Token", "amount": 1},
                {"name": "b", "prizeType": "Token", "amount": 2}],
                "card": {"payTable": )" +
            line + R"(, "squares": [)" + squares + "]}}");
        auto config = std::make_shared<RadAreVaConfigVO>(*data);
        // These two counts become the progress text "Game 2 of 5".
        config->CurrentItemCount = 2;
        config->TotalItemCount = 5;
        auto init = std::make_shared<ViewRadAreVaInitData>(nullptr, data, config, "CG_ScratchCardsTicTacToe",
                                                           fromPath);
        init->SubmissionURL = "api/2.0/lotto/play-bonus";
        return Open<ViewScratchRadAreVaController>(init);
    }
    // Reads how opaque the scratch cover still is: it drops below 1 while the fade runs and is 0
    // once the cover is gone.
    static float Alpha(const ViewScratchRadAreVaController& board) {
        return board.Content()->ScratchArea->material()->GetFloat("_Alpha");
    }
    // Square indexes run 0 to 8, row by row. The drag itself takes frames, so it also moves the
    // clock.
    static void Scratch(const ViewScratchRadAreVaController& board, int square) {
        DragOnto(*board.BoardElements()[static_cast<size_t>(square)]->sceneObject());
    }
};

TEST_F(RadAreVaBoardTest, TheCardsLineMarksItsSquaresAndTheTagsAndProgressReadAsLaidDown) {
    auto board = OpenBoard(R"("column2")");
    ASSERT_EQ(board->BoardElements().size(), 9u);
    std::vector<int> winners;
    std::vector<Type> types;
    for (size_t i = 0; i < 9; ++i) {
        if (board->BoardElements()[i]->IsWinner) winners.push_back(static_cast<int>(i));
        types.push_back(board->BoardElements()[i]->Type);
        // The X marker must be active exactly on the X squares; an O square that showed it would
        // display both.
        EXPECT_EQ(board->BoardElements()[i]->Marker_X->sceneObject()->activeSelf(),
                  board->BoardElements()[i]->Type == Type::X);
    }
    // Squares are numbered by row, so the middle column is 1, then 1 + 3 = 4, then 4 + 3 = 7.
    EXPECT_EQ(winners, (std::vector<int>{1, 4, 7}));
    // Lower-case markers read as X and O, anything else as X.
    EXPECT_EQ(types, (std::vector<Type>{Type::O, Type::X, Type::O, Type::X, Type::X, Type::O, Type::O,
                                        Type::X, Type::X}));
    const auto& c = *board->Content();
    EXPECT_EQ(c.ProgressIdentifier->text(), "Game 2 of 5");
    ASSERT_EQ(c.PrizeCells.size(), 5u);
    std::vector<std::pair<std::string, std::string>> tags;
    for (const auto& cell : c.PrizeCells)
        tags.emplace_back(cell->Currency->text(), cell->BonusCopy->text());
    EXPECT_EQ(tags[0], std::make_pair(std::string("$ 500"), std::string("+Bonus Tokens")));
    // A token row shows the bare word without its amount of 50 and gets no bonus text; only cash
    // rows carry "+Bonus Tokens".
    EXPECT_EQ(tags[1], std::make_pair(std::string("Tokens"), std::string("")));
    // "cash prize" is cash by the app's one rule; a row without prize type keeps its tag as laid out.
    EXPECT_EQ(tags[2], std::make_pair(std::string("$ 1000"), std::string("+Bonus Tokens")));
    EXPECT_EQ(tags[3], std::make_pair(std::string(""), std::string("")));
    // Six rows meet five cells: the sixth, "b", is dropped and logged instead of being written
    // past the end of the cells.
    EXPECT_TRUE(Engine::Log::Contains("1 pay-table rows have no prize tag; left out"));
    // The second value is the index into WinLines, so column2 draws WinLines[6]. The lookup is
    // case-sensitive, and an unknown name gives no value.
    EXPECT_EQ(ViewScratchRadAreVaController::Line("column2")->second, 6);
    EXPECT_FALSE(ViewScratchRadAreVaController::Line("Column2").has_value());
}

TEST_F(RadAreVaBoardTest, NothingAnswersDuringTheIntroAndTheThirdWinnerRevealsAndSubmitsOnce) {
    auto board = OpenBoard(R"("column2")");
    const auto& c = *board->Content();
    Advance(1.0);
    // One second into the intro, both ways of playing are tried; neither may leave a mark on the
    // count or the revealed flag.
    Scratch(*board, 1);
    Tap(c.RevealAllBtn);
    EXPECT_EQ(board->Scratched(), 0);
    EXPECT_FALSE(board->IsRevealed());
    // The grid lines follow one another: line 3 is drawn last. The drags' own frames count too.
    Advance(INTRO_SECONDS - 1.0 - 0.3);
    // The clock stands at about 6.1 s of 6.4, so the board is still closed although the first grid
    // line is already full.
    EXPECT_FALSE(board->IsInteractive());
    EXPECT_FLOAT_EQ(c.Gridlines[0]->fillAmount(), 1.0f);
    // This brings the clock to about 6.5 s, just past the intro.
    Advance(0.4);
    ASSERT_TRUE(board->IsInteractive());
    Scratch(*board, 1);
    // Square 0 lies outside column 2: it raises Scratched to 3 but leaves MatchesRevealed at 2,
    // which shows that the two counts are separate.
    Scratch(*board, 0);
    Scratch(*board, 4);
    EXPECT_EQ(board->MatchesRevealed(), 2);
    EXPECT_EQ(board->Scratched(), 3);
    EXPECT_FALSE(board->IsRevealed()) << "two winners only pulse";
    // The third winner starts the ending within the same drag, and input is closed at once, not
    // when the animations finish.
    Scratch(*board, 7);
    EXPECT_TRUE(board->IsRevealed());
    EXPECT_FALSE(board->IsInteractive());
    const auto& line = c.WinLines[6];
    EXPECT_TRUE(line->sceneObject()->activeSelf());
    // Times from here count from the reveal: at 0.7 s the line is still empty, at 1.0 s it is
    // partly drawn while the cover fades, and at 1.2 s it is full.
    Advance(0.7);
    EXPECT_FLOAT_EQ(line->fillAmount(), 0.0f) << "the line waits 0.8 s";
    Advance(0.3);
    EXPECT_GT(line->fillAmount(), 0.0f);
    EXPECT_LT(line->fillAmount(), 1.0f);
    EXPECT_LT(Alpha(*board), 1.0f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(line->fillAmount(), 1.0f);
    // Scratching and reveal all are dead now.
    Scratch(*board, 8);
    Tap(c.RevealAllBtn);
    // The clock reads about 1.5 s plus the frames of the drag just made, still short of 1.8; the
    // next 0.3 s crosses it.
    Advance(0.3);
    EXPECT_EQ(submits, 0) << "1.8 s after the reveal";
    Advance(0.3);
    EXPECT_EQ(submits, 1);
    EXPECT_FLOAT_EQ(Alpha(*board), 0.0f);
    // A long extra wait shows that neither the late drag nor the late tap queued a second submit.
    Advance(3.0);
    EXPECT_EQ(submits, 1);
    EXPECT_TRUE(board->BoardElements()[8]->IsScratched) << "the reveal uncovers every square";
}

TEST_F(RadAreVaBoardTest, RevealAllFirstPulsesTheThreeWinnersAndRunsTheSameEnding) {
    auto board = OpenBoard(R"("diagonal2")");
    Advance(INTRO_SECONDS + 0.1);
    // Listening starts after the intro, so the list holds only what the tap sets off.
    auto sounds = HearSounds();
    Tap(board->Content()->RevealAllBtn);
    EXPECT_EQ(*sounds, std::vector<std::string>{"ZMBTN2.wav"});
    // Reveal all counts the three winners at once, without waiting for the pulses.
    EXPECT_EQ(board->MatchesRevealed(), 3);
    EXPECT_TRUE(board->Content()->WinLines[5]->sceneObject()->activeSelf());
    for (const auto& element : board->BoardElements())
        EXPECT_TRUE(element->IsScratched);
    // 1.75 s and then 1.85 s bracket the same 1.8 s delay as after a third winner.
    Advance(1.75);
    EXPECT_EQ(submits, 0);
    Advance(0.1);
    EXPECT_EQ(submits, 1);
}

TEST_F(RadAreVaBoardTest, ACardWithoutAKnownLineStillFadesAndSubmitsOnce) {
    // The first value is a name no line has, the second is no name at all; both must leave the
    // board without winners yet still able to end.
    for (const char* line : {R"("column4")", "null"}) {
        SCOPED_TRACE(line);
        // Both rounds run in one fixture, so the count of the first would otherwise carry over
        // into the second.
        submits = 0;
        auto board = OpenBoard(line);
        for (const auto& element : board->BoardElements())
            EXPECT_FALSE(element->IsWinner);
        Advance(INTRO_SECONDS + 0.1);
        // Uncovering all nine squares does not end such a card, since the automatic ending hangs
        // on the third winner. Reveal all is its only way out.
        for (int i = 0; i < 9; ++i)
            Scratch(*board, i);
        EXPECT_FALSE(board->IsRevealed()) << "no winner to uncover";
        Tap(board->Content()->RevealAllBtn);
        for (const auto& image : board->Content()->WinLines)
            EXPECT_FALSE(image->sceneObject()->activeSelf());
        Advance(2.0);
        EXPECT_FLOAT_EQ(Alpha(*board), 0.0f);
        EXPECT_EQ(submits, 1);
    }
}

TEST_F(RadAreVaBoardTest, AStandAloneBoardWhosePlayFailsShowsTheFatalScreen) {
    AppContent::Instance()->Init();
    SignIn();
    // The failing answer is queued before the tap, because the board posts by itself during the
    // Advance that follows.
    server->Http().ScriptNext("/api/2.0/lotto/play-bonus", Answer::Status(500, "down"));
    // Row 1 is squares 0, 1 and 2; the false at the end makes the board stand alone.
    auto board = OpenBoard(R"("row1")", R"("X","X","X","O","O","X","O","X","O")", false);
    Advance(INTRO_SECONDS + 0.1);
    Tap(board->Content()->RevealAllBtn);
    Advance(2.0);
    EXPECT_EQ(submits, 0) << "a stand-alone board submits itself";
    // The reply arrives some frames after the request, so the test runs on until a fatal dialog is
    // the latest one asked for.
    RunUntilNetwork([&] {
        const auto& d = AppContent::Instance()->DialogRequests();
        return !d.empty() && d.back().kind == AppContent::DialogRequest::Kind::Fatal;
    });
    const auto& dialogs = AppContent::Instance()->DialogRequests();
    // Stops here if no dialog came, since back() on an empty list is undefined.
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().errorContext, "HandleSubmitRadAreVaFailure");
    EXPECT_EQ(dialogs.back().vo->MessageKey, "Could not sync to server.");
}

TEST_F(RadAreVaBoardTest, ThePayTableShowsDollarRowsByPositionAndLeavesOutRowsWithoutCells) {
    // The prize types contradict the positions on purpose: row 0 says "Token" and row 5 says
    // "MONETARY". The modal goes by position, so the first five rows show dollars and the later
    // ones "Tokens".
    auto data = Read<TicTacToeCardGameDataVO>(R"({"payTable": [)"
                                              R"({"amount": 500, "prizeType": "Token"}, {"amount": 250},
        {"amount": 100}, {"amount": 50}, {"amount": 25}, {"amount": 1000, "prizeType": "MONETARY"},
        {"amount": 1}, {"amount": 2}, {"amount": 3}]})");
    auto modal = Make<RadAreVaPayTableModalController>(data->PaytableData);
    Manager()->Show(modal);
    WaitLoaded(modal);
    Advance(1.0);
    const auto& cells = modal->Content()->PayTableCells;
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0]->Currency->text(), "$ 500");
    EXPECT_EQ(cells[0]->BonusCopy->text(), "+Bonus Tokens");
    EXPECT_EQ(cells[4]->Currency->text(), "$ 25");
    EXPECT_EQ(cells[5]->Currency->text(), "Tokens");
    EXPECT_EQ(cells[5]->BonusCopy->text(), "");
    // Nine rows against eight cells leave one over, which is logged.
    EXPECT_TRUE(Engine::Log::Contains("1 pay-table rows have no cell; left out"));
    auto sounds = HearSounds();
    Tap(modal->Content()->CloseBtn);
    EXPECT_EQ(*sounds, std::vector<std::string>{"ZMBTN3.wav"});
    // Closing takes time, so the modal is only expected to be gone after this second.
    Advance(1.0);
    EXPECT_NE(Active("UGUI MODAL"), modal);
}

}  // namespace

namespace {

TEST_F(RadAreVaBoardTest, ThePayTableButtonOpensThePayTableWithoutASound) {
    auto board = OpenBoard(R"("column2")");
    Advance(INTRO_SECONDS + 0.1);
    auto sounds = HearSounds();
    Tap(board->Content()->PaytableBtn);
    // The tap does not bring the modal up at once, so frames are run until it is the active one.
    // The result of the wait is not read, hence the same check again as an expectation.
    RunUntilNetwork([] {
        return std::dynamic_pointer_cast<RadAreVaPayTableModalController>(Active("UGUI MODAL")) != nullptr;
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<RadAreVaPayTableModalController>(Active("UGUI MODAL")));
    // The message is evaluated only when the expectation fails, that is when the list has an
    // entry, so front() never runs on an empty list.
    EXPECT_TRUE(sounds->empty()) << sounds->front();
}

}  // namespace
