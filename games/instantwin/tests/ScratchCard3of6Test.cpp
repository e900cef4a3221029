/*
 * Plays the match-3-of-6 card, which gets no board from its caller and lays out its own six cells
 * around one prize. Three cells share a number and the prize; the other three are decoys. Tests
 * therefore read the numbers off the opened card instead of expecting fixed ones. The third
 * matching cell triggers a celebration, while the sixth cell or reveal all ends the card, and
 * submits must then rise exactly once.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/instantwin/scratch/ScratchCardNumberVO.h"
#include "games/instantwin/scratch/ViewScratchCard3of6ControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/tests/ScratchCardTestSupport.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"

using namespace ScratchCardTesting;
using Vexlo::Lotto::Scratch::ViewScratchCard3of6ControllerNew;
using Vexlo::Lotto::Scratch::ViewScratchCardControllerNew;
using Type = ScratchCardConfigVO::ScratchCardType;

namespace {

class ScratchCard3of6Test : public ScratchCardTest {
protected:
    // Passes a null board, so the prize record is the only game data the card gets; it is filled
    // in before Open so that the layout can show 250.
    std::shared_ptr<ViewScratchCard3of6ControllerNew> OpenCard() {
        auto init = Init(Type::MATCH_3_OF_6, nullptr);
        init->IWEPrizeVO = Make<Vexlo::Lotto::Data::LottoPathIWEPrizeVO>();
        init->IWEPrizeVO->PrizeValue = 250;
        return Open<ViewScratchCard3of6ControllerNew>(init);
    }
};

TEST_F(ScratchCard3of6Test, ThreeCellsShareTheNumberAndTokenPrizeAndThreeDecoysDiffer) {
    auto card = OpenCard();
    ASSERT_EQ(card->MatchNumbersLookup().size(), 6u);
    ASSERT_EQ(card->MatchNumbers().size(), 3u);
    const int32_t number = card->MatchNumbers()[0]->Info()->Number;
    // A set keeps one copy of each value, so a size of 3 at the end proves that the decoys also
    // differ from one another.
    std::set<int32_t> others;
    for (const auto& [record, cell] : card->MatchNumbersLookup()) {
        const bool matching = std::find(card->MatchNumbers().begin(), card->MatchNumbers().end(), cell) !=
                              card->MatchNumbers().end();
        if (matching) {
            EXPECT_EQ(record->Number, number);
            EXPECT_EQ(record->PrizeValue, 250u);
            EXPECT_EQ(cell->PrizeTypeTxt->text(), "Tokens");
            EXPECT_TRUE(cell->IconCoin->activeSelf());
        } else {
            EXPECT_NE(record->Number, number);
            others.insert(record->Number);
        }
    }
    EXPECT_EQ(others.size(), 3u);
    EXPECT_EQ(std::count(card->FakeTokens().begin(), card->FakeTokens().end(), 250u), 0)
        << "the prize left its pool";
}

TEST_F(ScratchCard3of6Test, TheThirdMatchCelebratesAndTheSixthCellEndsTheCardOnce) {
    auto card = OpenCard();
    for (size_t i = 0; i < 2; ++i)
        Uncover(*card->MatchNumbers()[i]);
    EXPECT_EQ(card->Content()->MatchAnimations(), 0);
    Uncover(*card->MatchNumbers()[2]);
    EXPECT_EQ(card->Content()->MatchAnimations(), 1);
    // This visits the three matching cells a second time, yet Scratched ends at 6 and not 9: a
    // cell counts once.
    for (const auto& [record, cell] : card->MatchNumbersLookup())
        Uncover(*cell);
    EXPECT_EQ(card->Scratched(), 6);
    EXPECT_TRUE(card->IsRevealed());
    EXPECT_EQ(card->Content()->MatchAnimations(), 2) << "the finish plays the match again";
    Advance(4.0);
    EXPECT_EQ(submits, 1);
    // The second wait shows that the ending does not repeat.
    Advance(4.0);
    EXPECT_EQ(submits, 1);
}

TEST_F(ScratchCard3of6Test, RevealAllPlaysTheMatchAtATenthAndEndsAboutThreePointTwoSecondsLater) {
    auto card = OpenCard();
    ScreenTest::Tap(card->BaseContent()->RevealAllBtn);
    // 0.25 s is short of the 0.3 s at which the match plays, and 0.35 s is past it.
    Advance(0.25);
    EXPECT_EQ(card->Content()->MatchAnimations(), 0) << "0.2 s delay, then 0.1 s";
    Advance(0.1);
    EXPECT_EQ(card->Content()->MatchAnimations(), 1);
    // The clock goes to 3.05 s and then to 3.35 s, so the submit must fall between the two.
    Advance(2.7);
    EXPECT_EQ(submits, 0);
    Advance(0.3);
    EXPECT_EQ(submits, 1);
}

}  // namespace
