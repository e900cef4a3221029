/*
 * Drives the bingo scratch board and its pay-table modal through simulated time, drags and taps,
 * and checks what they show and when the game submits. Board tests build a game from JSON text,
 * open the board on it, advance the clock past the intro and then scratch or reveal. Because
 * everything hangs on the clock, the amounts passed to Advance add up within a test, and moving
 * one shifts all later checks. The pay-table tests either show the modal directly from pay-table
 * rows or reach it through the board's button.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "games/instantwin/tests/BoardTestSupport.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/VoravAveviConfigVO.h"

namespace {

using namespace BoardTesting;
using Vexlo::Lotto::AppLobby::BingoCardGameDataVO;
using Vexlo::Lotto::Data::VoravAveviConfigVO;
using Vexlo::Lotto::Scratch::ViewScratchVoravAveviController;
using Vexlo::Lotto::Scratch::ViewVoravAveviInitData;
using Vexlo::Lotto::Scratch::VoravAveviCardElement;
using Vexlo::Lotto::Scratch::VoravAveviPayTableModalController;

// Builds the squares as JSON objects joined by commas but without the enclosing brackets, so a
// caller can splice several runs into one array. Squares(201, 2) gives value 201 and value 202,
// both with matched false; a count of 0 gives an empty string.
std::string Squares(int first, int count, const std::vector<int>& matched = {}) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int n = first + i;
        const bool m = std::find(matched.begin(), matched.end(), n) != matched.end();
        out += std::string(i ? "," : "") + R"({"value":)" + std::to_string(n) + R"(,"matched":)" +
               (m ? "true" : "false") + "}";
    }
    return out;
}

// Fixture that opens boards whose card one is fixed, while the caller numbers and card two vary by
// test.
class VoravAveviBoardTest : public BoardTest {
protected:
    // The callers text goes into the pickedNumbers array as it stands, so it must be a
    // comma-separated list with no trailing comma. Card one holds 101 to 125, with 101 and 102
    // flagged as matched, and wins by singleCol; card two defaults to 201 to 225 with no matches
    // and wins by 3Matches. The low numbers most tests call are therefore on neither card.
    std::shared_ptr<ViewScratchVoravAveviController> OpenBoard(const std::string& callers,
                                                               const std::string& cardTwo = Squares(201,
                                                                                                    25)) {
        auto data = Read<BingoCardGameDataVO>(
            R"({"gameId": 63, "payTable": [{"name": "singleCol", "prizeType": "MONETARY", "amount": 500},
                {"name": "3Matches", "prizeType": "Token", "amount": 50}],
                "pickedNumbers": [)" +
            callers + R"(], "cardOne": {"payTable": "singleCol", "squares": [)" +
            Squares(101, 25, {101, 102}) + R"(]}, "cardTwo": {"payTable": "3Matches", "squares": [)" +
            cardTwo + "]}}");
        auto config = std::make_shared<VoravAveviConfigVO>(*data);
        auto init =
            std::make_shared<ViewVoravAveviInitData>(nullptr, data, config, "CG_ScratchCardsBingo", true);
        return Open<ViewScratchVoravAveviController>(init);
    }
    // Picks out one card's squares in the order of CardElements, so an index into the result is
    // the square's position on that card: id 0 is card one, id 1 card two.
    static std::vector<std::shared_ptr<VoravAveviCardElement>> Card(
        const ViewScratchVoravAveviController& board, int id) {
        std::vector<std::shared_ptr<VoravAveviCardElement>> out;
        for (const auto& square : board.CardElements())
            if (square->CardID == id) out.push_back(square);
        return out;
    }
    // Makes the list OpenBoard expects: AllCallers(3) is "1,2,3" and AllCallers(2, 5) is "5,6".
    static std::string AllCallers(int count, int from = 1) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += std::string(i ? "," : "") + std::to_string(from + i);
        return out;
    }
};

TEST_F(VoravAveviBoardTest, TheCentreSquaresAreFreeAndANumberOnBothCardsMarksOneSquareOnEach) {
    auto board = OpenBoard("101,205," + AllCallers(22, 1));
    ASSERT_EQ(Card(*board, 0).size(), 25u);
    ASSERT_EQ(Card(*board, 1).size(), 25u);
    for (int c = 0; c < 2; ++c) {
        const auto squares = Card(*board, c);
        // Index 12 is the middle of 25 squares: two rows of five, then two more. It must already
        // count as scratched, with the logo in place of its number, before any time passes.
        const auto& free = squares[12];
        EXPECT_TRUE(free->VexloLogo->sceneObject()->activeSelf());
        EXPECT_TRUE(free->DotIsWhite());
        EXPECT_FALSE(free->NumberLabel->sceneObject()->activeSelf());
        EXPECT_TRUE(free->IsScratched);
        // The neighbour just before the centre shows that the white dot belongs to the free square
        // alone.
        EXPECT_FALSE(squares[11]->DotIsWhite());
    }
    Advance(5.6);
    ASSERT_TRUE(board->IsInteractive());
    // A caller number that stands on both cards: card one's 101 and card two's 205 (made 101 below).
    auto both =
        OpenBoard("101," + AllCallers(23, 1), Squares(201, 4) + R"(,{"value":101})" + "," + Squares(206, 20));
    Advance(5.6);
    // The first board element stands for the first caller number, 101, so one drag has to mark a
    // square on both cards.
    DragOnto(*both->BoardElements()[0]->sceneObject());
    EXPECT_TRUE(Card(*both, 0)[0]->DotIsWhite());
    // The spliced 101 follows 201 to 204 and so sits at index 4; 206 to 225 fill the card up to
    // 25. Its JSON has no matched key, yet it must be a winner once the number is scratched.
    EXPECT_TRUE(Card(*both, 1)[4]->DotIsWhite());
    EXPECT_TRUE(Card(*both, 1)[4]->IsWinner);
    EXPECT_FALSE(Card(*both, 1)[3]->DotIsWhite());
}

TEST_F(VoravAveviBoardTest, NothingAnswersBeforeCardOneHasSlidIn) {
    auto board = OpenBoard(AllCallers(24));
    const auto& c = *board->Content();
    // Just short of the end of the intro: the board is still locked here and must be open after a
    // further 0.15 s, which is why other tests wait 5.6 s before touching it.
    Advance(5.4);
    // Both ways of playing are tried while the board is locked, and neither may scratch a spot or
    // change the button's text.
    DragOnto(*board->BoardElements()[0]->sceneObject());
    Tap(c.RevealAllBtn);
    EXPECT_EQ(board->Scratched(), 0);
    EXPECT_FALSE(board->IsInteractive());
    EXPECT_FLOAT_EQ(c.IntroContainer->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(c.Logo_Bingo->localScale().x, 1.0f);
    EXPECT_EQ(c.RevealAllBtn->sceneObject()->GetComponentInChildren<Engine::UI::Label>()->text(),
              "REVEAL ALL");
    Advance(0.15);
    EXPECT_TRUE(board->IsInteractive());
}

TEST_F(VoravAveviBoardTest, TheResultsComeEveryTwoSecondsAndTheSubmitAtTwelve) {
    auto board = OpenBoard(AllCallers(24));
    const auto& c = *board->Content();
    Advance(5.6);
    // Scratching every caller number starts the results at once.
    for (const auto& spot : board->BoardElements())
        DragOnto(*spot->sceneObject());
    EXPECT_EQ(board->Scratched(), 24);
    ASSERT_TRUE(board->ResultsStarted());
    const auto one = Card(*board, 0);
    // Callers 1 to 24 are not on card one, so its first square, 101, wins through the matched flag
    // in the data.
    EXPECT_TRUE(one[0]->IsWinner);
    Advance(0.1);
    EXPECT_FALSE(one[0]->DotIsWhite()) << "card one's winners blink from 0 s";
    const auto& results = c.CardResults;
    // The drag's own frames have passed since the start: each check keeps a margin of them.
    Advance(1.75);
    EXPECT_FALSE(results[0]->CardResults->sceneObject()->activeSelf());
    Advance(0.3);
    EXPECT_TRUE(results[0]->CardResults->sceneObject()->activeSelf());
    EXPECT_EQ(results[0]->CardResults->text(), "A Column");
    EXPECT_FALSE(results[0]->CardPayout->sceneObject()->activeSelf());
    Advance(2.0);
    EXPECT_EQ(results[0]->CardPayout->text(), "$500");
    Advance(1.7);
    EXPECT_FALSE(Card(*board, 1).empty());
    // At about 5.85 s card one has shown both its result and its payout, while card two must still
    // be blank.
    EXPECT_FALSE(results[1]->CardResults->sceneObject()->activeSelf());
    Advance(2.3);
    EXPECT_EQ(results[1]->CardResults->text(), "3 Matches");
    Advance(2.0);
    EXPECT_EQ(results[1]->CardPayout->text(), "50 Tokens");
    EXPECT_TRUE(one[0]->DotIsWhite()) << "a blink ends white";
    Advance(1.7);
    // About 11.85 s in, just before the submit is due; the next 0.3 s carries the clock over
    // twelve.
    EXPECT_EQ(submits, 0);
    Advance(0.3);
    EXPECT_EQ(submits, 1);
    // Scratching again, or reveal all, changes nothing.
    DragOnto(*board->BoardElements()[0]->sceneObject());
    Tap(c.RevealAllBtn);
    // Longer than a whole run of results, so a second run started by the drag or the tap would
    // show up as a second submit.
    Advance(13.0);
    EXPECT_EQ(submits, 1);
}

// Reveal all starts the same countdown as scratching by hand. The board is disposed at 11 s, and
// the further 2 s pass the twelfth second, when the submit would have come.
TEST_F(VoravAveviBoardTest, DisposingDuringTheResultsCancelsTheSubmit) {
    auto board = OpenBoard(AllCallers(24));
    Advance(5.6);
    Tap(board->Content()->RevealAllBtn);
    EXPECT_TRUE(board->IsRevealed());
    Advance(11.0);
    EXPECT_EQ(submits, 0);
    board->Dispose();
    Advance(2.0);
    EXPECT_EQ(submits, 0);
}

// With 20 callers, the marker at index 20 is the first one without a number and must be hidden.
// Results have to start after 20 scratches, since waiting for spots nobody can scratch would leave
// the game unfinished.
TEST_F(VoravAveviBoardTest, AShortCardTwoAndMissingCallerNumbersStillFinish) {
    auto board = OpenBoard(AllCallers(20), Squares(201, 10));
    EXPECT_EQ(Card(*board, 1).size(), 10u) << "card two is walked by its own squares";
    EXPECT_EQ(board->BoardElements().size(), 20u);
    EXPECT_FALSE(board->Content()->BoardMarkers[20]->sceneObject()->activeSelf());
    Advance(5.6);
    for (const auto& spot : board->BoardElements())
        DragOnto(*spot->sceneObject());
    EXPECT_TRUE(board->ResultsStarted()) << "the hidden spots are not counted";
    Advance(12.1);
    EXPECT_EQ(submits, 1);
}

TEST_F(VoravAveviBoardTest, ResultNamesAndPayoutsReadByTheirTables) {
    auto board = OpenBoard(AllCallers(24));
    struct Case {
        const char* name;
        const char* text;
    };
    // The Matches suffix is matched by case: "7Matches" gains a space, while "7matches" comes back
    // unchanged. A range such as "1-2Matches" is spelled out with "or".
    for (const auto& c :
         {Case{"singleCol", "A Column"}, Case{"7Matches", "7 Matches"}, Case{"7matches", "7matches"},
          Case{"1-2Matches", "1 or 2 Matches"}, Case{"corners", "4 Corners"}})
        EXPECT_EQ(ViewScratchVoravAveviController::ResultText(c.name), c.text) << c.name;
    EXPECT_EQ(board->GetRewardFromPaytable("singleCol"), "$500");
    EXPECT_EQ(board->GetRewardFromPaytable("3Matches"), "50 Tokens");
    // The test data has no fullCard row, and a name missing from the pay table gives an empty
    // text.
    EXPECT_EQ(board->GetRewardFromPaytable("fullCard"), "");
}

TEST_F(VoravAveviBoardTest, ThePayTableHasItsTwelveRowsCashFirstAndItsCloseButtonClosesIt) {
    std::string rows;
    // Thirteen amounts for twelve cells: the last one, 5, has no place, and the modal must log
    // that and carry on.
    const int amounts[] = {500, 250, 100, 50, 25, 1000, 500, 250, 100, 50, 25, 10, 5};
    for (size_t i = 0; i < std::size(amounts); ++i)
        rows += std::string(i ? "," : "") + R"({"amount":)" + std::to_string(amounts[i]) + "}";
    // The rows carry only amounts, so the headers and the split between dollars and tokens checked
    // below come from each row's position: the first five are cash, the rest tokens.
    auto data = Read<BingoCardGameDataVO>(R"({"payTable": [)" + rows + "]}");
    auto modal = Make<VoravAveviPayTableModalController>(data->PaytableData);
    Manager()->Show(modal);
    WaitLoaded(modal);
    const auto& cells = modal->Content()->PayTableCells;
    ASSERT_EQ(cells.size(), 12u);
    std::vector<std::string> headers, currency;
    for (const auto& cell : cells) {
        headers.push_back(cell->Header->text());
        currency.push_back(cell->Currency->text());
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"Full Card", "Full X", "Single Row", "Single Column",
                                                 "Single Diagonal", "4 Corners", "7 Matches", "6 Matches",
                                                 "5 Matches", "4 Matches", "3 Matches", "1-2 Matches"}));
    EXPECT_EQ(currency, (std::vector<std::string>{"$ 500", "$ 250", "$ 100", "$ 50", "$ 25", "1000 Tokens",
                                                  "500 Tokens", "250 Tokens", "100 Tokens", "50 Tokens",
                                                  "25 Tokens", "10 Tokens"}));
    EXPECT_TRUE(Engine::Log::Contains("1 pay-table rows have no cell; left out"));
    Advance(1.0);
    // Listening starts once the modal is open, so the list holds only what the close button plays.
    auto sounds = HearSounds();
    Tap(modal->Content()->CloseBtn);
    EXPECT_EQ(*sounds, std::vector<std::string>{"ZMBTN3.wav"});
    Advance(1.0);
    EXPECT_NE(Active("UGUI MODAL"), modal);
}

}  // namespace

namespace {

// Listening starts before the tap, so a sound made by the button or by the modal's opening would
// be caught.
TEST_F(VoravAveviBoardTest, ThePayTableButtonOpensThePayTableWithoutASound) {
    auto board = OpenBoard(AllCallers(24));
    Advance(5.6);
    auto sounds = HearSounds();
    Tap(board->Content()->PaytableBtn);
    // The modal is not there as soon as the tap returns, so the test runs until it becomes the
    // active one.
    RunUntilNetwork([] {
        return std::dynamic_pointer_cast<VoravAveviPayTableModalController>(Active("UGUI MODAL")) != nullptr;
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<VoravAveviPayTableModalController>(Active("UGUI MODAL")));
    // The streamed message is evaluated only when the expectation fails, and then the list has an
    // entry for front() to read.
    EXPECT_TRUE(sounds->empty()) << sounds->front();
}

}  // namespace
