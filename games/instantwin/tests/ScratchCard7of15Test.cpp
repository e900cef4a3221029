/*
 * Plays the match-7-of-15 card on boards written as JSON. The layout pairs each matched square
 * with the match cell of the same number; uncovering both halves lights the pair, and uncovering
 * every cell or tapping reveal all starts the fade, the highlights and the submit. Drags are
 * noticed in two ways: through the cells' scratched state and through the upload count of the
 * cover's mask. Boards with too many or too few squares check that the layout fills what it can
 * and keeps spare cells out of the lookups.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ContentNew.h"
#include "games/instantwin/scratch/ViewScratchCard7of15ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/tests/ScratchCardTestSupport.h"

using namespace ScratchCardTesting;
using Vexlo::Lotto::Scratch::ViewScratchCard7of15ControllerNew;
using Vexlo::Lotto::Scratch::ViewScratchCardControllerNew;
using Type = ScratchCardConfigVO::ScratchCardType;

namespace {

// Writes one square as JSON. The type is pasted in without escaping, so it must hold no quotes or
// backslashes.
std::string Square(int value, bool matched, int prize, const char* type) {
    return std::string("{\"value\":") + std::to_string(value) +
           ",\"matched\":" + (matched ? "true" : "false") + ",\"prizeValue\":" + std::to_string(prize) +
           ",\"prizeValueType\":\"" + type + "\"}";
}

// Two matched squares (4 for $5 cash, 22 for 100 tokens) among 15, and seven winning numbers.
std::string TwoMatchBoard() {
    std::string squares = Square(4, true, 5, "Monetary Prize") + "," + Square(22, true, 100, "tokens");
    // Thirteen fillers bring the board to 2 + 13 = 15 squares. None of them is among the seven
    // winning numbers, so 4 and 22 stay the only pairs.
    for (int v : {3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18})
        squares += "," + Square(v, false, 50, "TOKENS");
    return R"({"winningNumbers":[4,9,17,22,30,41,52],"squares":[)" + squares + "]}";
}

class ScratchCard7of15Test : public ScratchCardTest {
protected:
    std::shared_ptr<ViewScratchCard7of15ControllerNew> OpenCard(const std::string& board = TwoMatchBoard()) {
        return Open<ViewScratchCard7of15ControllerNew>(Init(Type::MATCH_7_OF_15, Board(board)));
    }
};

TEST_F(ScratchCard7of15Test, LaysOutTheServerBoardWithItsPairs) {
    auto card = OpenCard();
    ASSERT_EQ(card->MatchCells().size(), 7u);
    ASSERT_EQ(card->YourCells().size(), 15u);
    // The matched numbers 4 and 22 take their places among the seven, though the layout takes them
    // out of the board's own list.
    EXPECT_EQ(Numbers(card->MatchCells()), (std::vector<int32_t>{4, 9, 17, 22, 30, 41, 52}));
    // The board text lists 4 and 22 first, but the numbers are expected in ascending order.
    EXPECT_EQ(Numbers(card->YourCells()),
              (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 22}));
    ASSERT_EQ(card->MatchNumbers().size(), 2u);
    // A pair holds the match cell first and the player's cell second. Their records point at each
    // other, so either half can find its partner when it is uncovered.
    for (const auto& [matchCell, yourCell] : card->MatchNumbers()) {
        EXPECT_TRUE(matchCell->Info()->IsWinner);
        EXPECT_TRUE(yourCell->Info()->IsWinner);
        EXPECT_EQ(matchCell->Info()->GetMatch(), yourCell->Info());
        EXPECT_EQ(yourCell->Info()->GetMatch(), matchCell->Info());
    }
    // The square's type follows the app's one rule: "Monetary Prize" contains "monetary".
    const auto& four = card->MatchNumbers()[0].second;
    EXPECT_EQ(four->Info()->Number, 4);
    EXPECT_EQ(four->PrizeValueTxt->text(), "$5");
    EXPECT_EQ(four->PrizeTypeTxt->text(), "Dollars");
    EXPECT_EQ(card->MatchNumbers()[1].second->PrizeTypeTxt->text(), "Tokens");
    // The labels and the matched values taken out of the board's winning numbers.
    EXPECT_EQ(card->Content()->MatchNumbersLbl->text(), "Match Numbers");
    EXPECT_EQ(card->Content()->YourNumbersLbl->text(), "Your Numbers");
    // Opening the card changes the board record: 4 and 22 are consumed by the pairs and five
    // numbers remain. Code that reads this list afterwards does not see all seven.
    EXPECT_EQ(card->ScratchInitData()->Board->WinningNumbers, (std::vector<int32_t>{9, 17, 30, 41, 52}));
    ASSERT_TRUE(card->ScratchArea());
    // The mask has been uploaded once by the time the card is open; later tests compare against
    // this count to see whether a drag wore it.
    EXPECT_EQ(card->ScratchArea()->Mask()->uploadCount(), 1u);
}

TEST_F(ScratchCard7of15Test, ADragUncoversTheCellUnderItAndAPairLightsUpOnItsSecondHalf) {
    auto card = OpenCard();
    ASSERT_EQ(card->MatchNumbers().size(), 2u);
    const auto [matchCell, yourCell] = card->MatchNumbers()[0];
    // Taken after opening, so the upload made by the layout is not mistaken for the drag.
    const auto uploads = card->ScratchArea()->Mask()->uploadCount();

    Uncover(*yourCell);
    EXPECT_TRUE(yourCell->Info()->IsScratched);
    EXPECT_EQ(card->ScratchedTotal(), 1);
    EXPECT_GT(card->ScratchArea()->Mask()->uploadCount(), uploads) << "the drag wore the mask";
    // One second is longer than the 0.85 s a complete pair needs, so a pair lit by one half alone
    // would show up here.
    Advance(1.0);
    EXPECT_EQ(card->Content()->HighlightedPairs(), 0) << "one half uncovered lights nothing";

    Uncover(*yourCell);
    EXPECT_EQ(card->ScratchedTotal(), 1) << "an uncovered cell does not count twice";

    Uncover(*matchCell);
    EXPECT_TRUE(matchCell->Info()->IsScratched);
    // The highlight is due at 0.6 + 0.25 = 0.85 s; the checks at 0.8 s and 1.0 s sit on either
    // side of it.
    Advance(0.8);
    EXPECT_EQ(card->Content()->HighlightedPairs(), 0) << "0.6 s delay, then 0.25 s";
    Advance(0.2);
    EXPECT_EQ(card->Content()->HighlightedPairs(), 1);
    // The two halves light up differently: the match cell's number takes another material, the
    // player's number turns white.
    EXPECT_EQ(matchCell->NumberTxt->fontSharedMaterial(), card->Content()->PrizeNumberMatchLabelMaterial);
    EXPECT_EQ(yourCell->NumberTxt->color(), Engine::Color::white());

    // A tap scratches nothing.
    const auto before = card->ScratchArea()->Mask()->uploadCount();
    auto other = card->YourCells().back();
    Engine::Testing::UIDriver::Tap(*other->sceneObject());
    EXPECT_FALSE(other->Info()->IsScratched);
    EXPECT_EQ(card->ScratchArea()->Mask()->uploadCount(), before);
}

TEST_F(ScratchCard7of15Test, UncoveringAllTwentyTwoCellsFadesHighlightsWaitsAndHandsOver) {
    auto card = OpenCard();
    for (const auto& cell : card->MatchCells())
        Uncover(*cell);
    for (const auto& cell : card->YourCells())
        Uncover(*cell);
    EXPECT_EQ(card->ScratchedTotal(), 22);
    EXPECT_TRUE(card->IsRevealed());
    const auto& material = card->BaseContent()->ScratchArea->material();
    // From the last cell on, the clock reads 0.5 s in mid-fade, 1.1 s with the cover gone, 1.6 s
    // with the highlights played and 3.1 s still waiting; the submit falls before 3.7 s.
    Advance(0.5);
    EXPECT_GT(material->GetFloat("_Alpha"), 0.0f);
    EXPECT_EQ(submits, 0);
    Advance(0.6);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.0f) << "the 1 s fade";
    Advance(0.5);
    // HighlightedPairs counts highlights played, not different pairs, so two pairs give 4.
    EXPECT_EQ(card->Content()->HighlightedPairs(), 2 + 2) << "each pair as it completed, then all pairs";
    Advance(1.5);
    EXPECT_EQ(submits, 0) << "2 s after the highlights";
    Advance(0.6);
    EXPECT_EQ(submits, 1);
    // Reveal all after the end still works and raises the submit again (the keno reveal waits for it).
    card->Reveal();
    Advance(4.0);
    EXPECT_EQ(submits, 2);
}

TEST_F(ScratchCard7of15Test, RevealAllAnimatesOnlyIncompletePairsAndWorksOnce) {
    auto card = OpenCard();
    ASSERT_EQ(card->MatchNumbers().size(), 2u);
    const auto [matchCell, yourCell] = card->MatchNumbers()[0];
    // The first pair is completed by hand and given time to light up, so that reveal all finds one
    // finished pair and one open pair.
    Uncover(*matchCell);
    Uncover(*yourCell);
    Advance(1.0);
    ASSERT_EQ(card->Content()->HighlightedPairs(), 1);
    ScreenTest::Tap(card->BaseContent()->RevealAllBtn);
    // The flag is set by the tap itself, long before submits rises, so the second tap just below
    // has no effect.
    EXPECT_TRUE(card->WasSubmitted());
    ScreenTest::Tap(card->BaseContent()->RevealAllBtn);
    // 0.2 s delay, the second pair at 0 (+0.6 s + 0.25 s), 1 s fade, 2 s interval.
    Advance(1.2);
    EXPECT_EQ(card->Content()->HighlightedPairs(), 2) << "only the pair not yet complete";
    // The clock reaches 3.4 s. Delay, fade and interval add up to 0.2 + 1 + 2 = 3.2 s, so the
    // pair's 0.85 s has to run alongside the fade and not before it.
    Advance(2.2);
    EXPECT_EQ(submits, 1);
    // Scratching the rest after reveal all does not finish the card again.
    for (const auto& cell : card->MatchCells())
        Uncover(*cell);
    for (const auto& cell : card->YourCells())
        Uncover(*cell);
    Advance(5.0);
    EXPECT_EQ(submits, 1);
}

TEST_F(ScratchCard7of15Test, ABoardThatDoesNotFitIsLaidOutAsFarAsItFits) {
    // Eight matched squares but only seven match cells, and three squares short of fifteen.
    std::string squares;
    for (int v = 1; v <= 8; ++v)
        squares += (v > 1 ? "," : "") + Square(v, true, 10, "tokens");
    for (int v = 20; v < 24; ++v)
        squares += "," + Square(v, false, 10, "tokens");
    // Seven matched squares find a match cell and the eighth is left out, so 7 + 4 plain squares =
    // 11 cells are used and 15 - 11 = 4 stay empty.
    auto card = OpenCard(R"({"winningNumbers":[1,2,3,4,5,6,7,8],"squares":[)" + squares + "]}");
    EXPECT_EQ(card->MatchNumbers().size(), 7u);
    EXPECT_EQ(card->MatchNumbersLookup().size(), 7u);
    EXPECT_EQ(card->YourNumbersLookup().size(), 11u);
    int empty = 0;
    for (const auto& cell : card->YourCells())
        empty += !cell->Info()->IsUsed;
    EXPECT_EQ(empty, 4) << "spare cells stay as cloned, outside the lookups";
    // The misfit must be reported as an error and not pass silently; the exact number of lines is
    // left open.
    EXPECT_GE(ErrorLines(), 1);
}

TEST_F(ScratchCard7of15Test, MatchCellsWithoutWinningNumbersStayEmpty) {
    // No winning numbers at all for the free match cells: nothing is drawn from an empty list.
    auto bare = OpenCard(R"({"winningNumbers":[],"squares":[)" + Square(1, false, 5, "cash") + "]}");
    // The one square is still laid out, so a missing list of winning numbers empties only the
    // match side.
    EXPECT_EQ(bare->MatchNumbersLookup().size(), 0u);
    EXPECT_EQ(bare->YourNumbersLookup().size(), 1u);
}

}  // namespace
