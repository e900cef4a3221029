/*
 * Plays lotto cards from the first tap to the submission without a screen. Main numbers are tapped
 * or quick-picked until the pick is complete, and PressSubmit then answers what comes next. A
 * plain card, or one given its power number, goes on to TakeSubmission; a two-step card moves to
 * its power grid, is submitted again and ends with ConfirmPrompt. Calls made at the wrong moment
 * must be answered with None, Ignored or an empty result and leave the card as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"
#include "framework/locale/LocaleManager.h"
#include "games/lotto/LottoCardSelection.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Cards::LottoCardSelection;
using Vexlo::Lotto::Cards::LottoCardSubmitGameEventArgs;
using Kind = LottoCardSelection::Kind;
using Phase = LottoCardSelection::Phase;
using Tap = LottoCardSelection::TapResult;
using Action = LottoCardSelection::SubmitAction;
using State = Vexlo::Lotto::Data::LottoNumberVO::State;

namespace {

class LottoCardSelectionTest : public Engine::Testing::EngineTest {
protected:
    // Labels are compared as shown texts, not keys, so the locale manager needs the default copy.
    void SetUp() override {
        EngineTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
    }
    // Cards are disposed before the engine fixture is torn down. They are kept in a list because a
    // test may make several.
    void TearDown() override {
        for (auto& c : cards)
            c->Dispose();
        cards.clear();
        EngineTest::TearDown();
    }

    // The power arguments decide the kind: none gives a plain card, a pool without a number a
    // two-step card, and a pool with a number a card whose power number is already chosen.
    std::shared_ptr<LottoCardSelection> Card(int32_t pick, int32_t from, int32_t powerPick = 0,
                                             int32_t powerFrom = 0, int32_t powerNumber = 0) {
        cards.push_back(Make<LottoCardSelection>(
            LottoCardSelection::Setup{pick, from, powerPick, powerFrom, powerNumber}));
        return cards.back();
    }

    static Tap TapMain(LottoCardSelection& card, int32_t number) {
        // Numbers start at 1 and the manager's index at 0, hence the - 1.
        return card.TapNumber((*card.NumberManager())[static_cast<size_t>(number - 1)]);
    }
    // A power-grid tap as the screen makes it: the undo first where the card asks for one.
    static bool TapPower(LottoCardSelection& card, int32_t number) {
        // Without the undo, a full power pick of one would refuse a different number, and a tap on
        // the picked number would unpick it.
        if (card.PowerTapUndoesFirst()) card.ResetVevazEdedeSelection();
        return card.TogglePowerNumber((*card.VevazEdedeNumberManager())[static_cast<size_t>(number - 1)]);
    }
    static std::vector<int32_t> PowerPicks(LottoCardSelection& card) {
        std::vector<int32_t> out;
        for (const auto& n : card.VevazEdedeNumberManager()->GetSelectedNumbers())
            out.push_back(n->Number);
        return out;
    }
    static std::string Copy(const char* key) { return AppContent::Instance()->LocaleManager->GetCopy(key); }

    std::vector<std::shared_ptr<LottoCardSelection>> cards;
};

// One walk through the card serves the three kinds; the table holds what differs between them, and
// labels has one entry more than presses.
TEST_F(LottoCardSelectionTest, EachKindOfCardSubmitsExactlyThePicksMadeWithItsLabels) {
    struct Case {
        const char* name;
        int32_t powerPick, powerFrom, powerNumber;
        Kind kind;
        std::vector<Action> presses;      // submit presses once the main pick is complete
        std::vector<std::string> labels;  // the submit label before each press, then after the last
        std::vector<int32_t> secondary;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, Kind::Plain, {Action::Submit}, {"SUBMIT", "SUBMIT"}, {}},
        {"chosen power number",
         1,
         20,
         14,
         Kind::ChosenPowerNumber,
         {Action::Submit},
         {"SUBMIT", "SUBMIT"},
         {14}},
        {"two-step",
         1,
         20,
         0,
         Kind::TwoStep,
         {Action::MoveToStepTwo, Action::ShowPrompt},
         {"CONTINUE", "SUBMIT", "SUBMIT"},
         {6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = Card(5, 30, c.powerPick, c.powerFrom, c.powerNumber);
        EXPECT_EQ(card->CardKind(), c.kind);
        EXPECT_EQ(card->VevazEdedeNumberManager() != nullptr, c.kind == Kind::TwoStep);
        // Tapped out of order on purpose: a hand-picked card of five submits its numbers
        // ascending, as expected below.
        for (int32_t n : {12, 3, 27, 8, 19})
            ASSERT_EQ(TapMain(*card, n), Tap::Changed);
        for (size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_EQ(Copy(card->SubmitLabelKey()), c.labels[i]);
            // The second press of a two-step card needs a power number first, so the refusal is
            // checked before 6 is tapped.
            if (c.presses[i] == Action::ShowPrompt) {
                EXPECT_FALSE(card->IsSubmitEnabled());
                EXPECT_EQ(card->PressSubmit(), Action::None);  // no power number yet
                ASSERT_TRUE(TapPower(*card, 6));
            }
            ASSERT_TRUE(card->IsSubmitEnabled());
            EXPECT_EQ(card->PressSubmit(), c.presses[i]);
        }
        EXPECT_EQ(Copy(card->SubmitLabelKey()), c.labels.back());
        // The last call depends on the kind: a two-step card has its prompt up and is finished by
        // confirming it, the others hand over their submission directly.
        std::optional<LottoCardSubmitGameEventArgs> sent =
            c.kind == Kind::TwoStep ? card->ConfirmPrompt() : card->TakeSubmission();
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->Numbers(), (std::vector<int32_t>{3, 8, 12, 19, 27}));
        // The secondary list is present even on a plain card, where it is empty.
        ASSERT_TRUE(sent->SecondaryNumbers().has_value());
        EXPECT_EQ(*sent->SecondaryNumbers(), c.secondary);
        // The card still holds the picks it sent, as pending, after handing them over.
        EXPECT_EQ(card->PendingSubmissionNumbers().size(), 5u);
        EXPECT_EQ(card->PendingSubmissionSecondaryNumbers().size(), c.secondary.size());

        // Submitted once: nothing more is taken, sent or changed.
        EXPECT_EQ(card->CurrentPhase(), Phase::Submitted);
        EXPECT_EQ(card->IsOnStepOne(), c.kind != Kind::TwoStep) << "only a two-step card leaves step one";
        EXPECT_EQ(card->PressSubmit(), Action::None);
        EXPECT_FALSE(card->TakeSubmission().has_value());
        EXPECT_FALSE(card->ConfirmPrompt().has_value());
        EXPECT_EQ(TapMain(*card, 1), Tap::Ignored);
    }
}

TEST_F(LottoCardSelectionTest, SubmitWaitsForACompletePickAndTheHelpNamesTheButtonOfTheStep) {
    auto plain = Card(3, 20);
    TapMain(*plain, 1);
    TapMain(*plain, 2);
    EXPECT_FALSE(plain->IsSubmitEnabled());
    // Two of three numbers are picked, so both ways to submit are refused and the card stays open
    // for more picks.
    EXPECT_EQ(plain->PressSubmit(), Action::None);
    EXPECT_FALSE(plain->TakeSubmission().has_value());
    EXPECT_STREQ(plain->HelpButtonWord(), "SUBMIT");

    auto twoStep = Card(3, 20, 1, 10);
    EXPECT_STREQ(twoStep->HelpButtonWord(), "CONTINUE");
    twoStep->QuickPick();
    EXPECT_EQ(twoStep->PressSubmit(), Action::MoveToStepTwo);
    EXPECT_STREQ(twoStep->HelpButtonWord(), "SUBMIT");
    // This card has a power pool too, but its number 4 is given, so there is no second step and no
    // CONTINUE.
    EXPECT_EQ(Card(3, 20, 1, 10, 4)->HelpButtonWord(), std::string("SUBMIT"));
}

TEST_F(LottoCardSelectionTest,
       Pick4CardsRefuseUnpicksShowingTheTipRefuseAFullCardSilentlyAndSubmitInPickOrder) {
    auto card = Card(4, 20);
    EXPECT_TRUE(card->IsPick4());
    for (int32_t n : {15, 2, 9})
        ASSERT_EQ(TapMain(*card, n), Tap::Changed);
    // The card has three of four numbers here, so it is the unpick that is refused, not a full
    // pick.
    EXPECT_EQ(TapMain(*card, 2), Tap::RefusedPick4);
    EXPECT_EQ(TapMain(*card, 11), Tap::Changed);
    EXPECT_EQ(TapMain(*card, 5), Tap::RefusedFull);
    // The card is full by now, yet tapping one of its own numbers still counts as a refused
    // unpick; RefusedFull is for numbers not yet picked.
    EXPECT_EQ(TapMain(*card, 15), Tap::RefusedPick4);
    ASSERT_EQ(card->PressSubmit(), Action::Submit);
    // Pick order and not ascending: 11 comes last because it was tapped after the refused 2.
    EXPECT_EQ(card->TakeSubmission()->Numbers(), (std::vector<int32_t>{15, 2, 9, 11}));

    // A card of any other size lets the player unpick, and a full card refuses without the tip.
    auto five = Card(5, 20);
    for (int32_t n : {1, 2, 3, 4, 5})
        TapMain(*five, n);
    EXPECT_EQ(TapMain(*five, 6), Tap::RefusedFull);
    // Unpicking answers Changed, the same as picking.
    EXPECT_EQ(TapMain(*five, 3), Tap::Changed);

    // Clear is the way back on a pick-4 card; a quick pick keeps the hand picks first in the order.
    auto again = Card(4, 20);
    TapMain(*again, 7);
    TapMain(*again, 1);
    // Clear returns the numbers it cleared, here 7 and 1.
    EXPECT_EQ(again->Clear().size(), 2u);
    EXPECT_TRUE(again->NumberManager()->GetSelectedNumbers().empty());
    TapMain(*again, 20);
    const auto fresh = again->QuickPick();
    // One of four is picked by hand, so three are drawn.
    ASSERT_EQ(fresh.size(), 3u);
    ASSERT_EQ(again->PressSubmit(), Action::Submit);
    std::vector<int32_t> expected{20};
    for (const auto& n : fresh)
        expected.push_back(n->Number);
    // The drawn numbers are read from what QuickPick returned, which makes the check independent
    // of the random draw.
    EXPECT_EQ(again->TakeSubmission()->Numbers(), expected);
}

TEST_F(LottoCardSelectionTest, APowerPickOfOneMovesWithEachTapAndOnlyClearUndoesIt) {
    auto card = Card(2, 10, 1, 8);
    // A quick pick is the short way through step one; which numbers it draws does not matter here.
    card->QuickPick();
    ASSERT_EQ(card->PressSubmit(), Action::MoveToStepTwo);
    EXPECT_FALSE(card->PowerTapUndoesFirst());  // nothing to undo yet
    EXPECT_TRUE(TapPower(*card, 3));
    EXPECT_EQ(PowerPicks(*card), (std::vector<int32_t>{3}));
    EXPECT_TRUE(card->PowerTapUndoesFirst());
    EXPECT_TRUE(TapPower(*card, 5));
    EXPECT_EQ(PowerPicks(*card), (std::vector<int32_t>{5}));
    EXPECT_TRUE(TapPower(*card, 5));  // undone, then picked again
    EXPECT_EQ(PowerPicks(*card), (std::vector<int32_t>{5}));
    EXPECT_TRUE(card->IsSubmitEnabled());

    const auto undone = card->Clear();
    ASSERT_EQ(undone.size(), 1u);
    // Clear hands back the undone numbers so that they can be animated; an empty list means there
    // is nothing to animate.
    EXPECT_EQ(undone[0]->Number, 5);
    EXPECT_TRUE(PowerPicks(*card).empty());
    EXPECT_TRUE(card->Clear().empty());  // nothing left: no animation
}

TEST_F(LottoCardSelectionTest, APowerPickOfMoreThanOneTogglesLikeTheMainGrid) {
    auto card = Card(2, 10, 2, 8);
    card->QuickPick();
    ASSERT_EQ(card->PressSubmit(), Action::MoveToStepTwo);
    EXPECT_TRUE(TapPower(*card, 3));
    // With room for two, a tap must not wipe the earlier pick, so the undo is not asked for.
    EXPECT_FALSE(card->PowerTapUndoesFirst());
    EXPECT_TRUE(TapPower(*card, 6));
    EXPECT_EQ(PowerPicks(*card), (std::vector<int32_t>{3, 6}));
    EXPECT_TRUE(card->IsSubmitEnabled()) << "taps alone complete the power pick";
    // The third number is refused while 3 and 6 are held; unpicking 3 then makes room for 8.
    EXPECT_FALSE(TapPower(*card, 1));  // full
    EXPECT_TRUE(TapPower(*card, 3));   // unpicked
    EXPECT_EQ(PowerPicks(*card), (std::vector<int32_t>{6}));
    EXPECT_FALSE(card->IsSubmitEnabled());
    EXPECT_TRUE(TapPower(*card, 8));
    ASSERT_EQ(card->PressSubmit(), Action::ShowPrompt);
    EXPECT_EQ(*card->ConfirmPrompt()->SecondaryNumbers(), (std::vector<int32_t>{6, 8}));
}

TEST_F(LottoCardSelectionTest, InStepTwoTheMainPicksAreFixedAndQuickPickAndClearActOnThePowerPool) {
    // Makes the draws below the same on every run. The last check compares the number sent with
    // one drawn before the Clear, so it depends on this seed and on the number of draws in
    // between.
    Engine::Random::Seed(7);
    auto card = Card(3, 15, 1, 6);
    for (int32_t n : {4, 10, 13})
        TapMain(*card, n);
    // Index 0 is the number 1 of the power pool; the grid exists from the start but takes no picks
    // until step two.
    EXPECT_FALSE(card->TogglePowerNumber((*card->VevazEdedeNumberManager())[0]))
        << "no power picks in step one";
    ASSERT_EQ(card->PressSubmit(), Action::MoveToStepTwo);
    EXPECT_FALSE(card->IsSubmitEnabled());

    // Picked and unpicked main numbers alike are ignored in step two, so 4, 10 and 13 can no
    // longer change.
    EXPECT_EQ(TapMain(*card, 4), Tap::Ignored);
    EXPECT_EQ(TapMain(*card, 1), Tap::Ignored);
    const auto power = card->QuickPick();
    ASSERT_EQ(power.size(), 1u);
    EXPECT_EQ(power[0]->CurrentState(), State::QuickSelected);
    EXPECT_TRUE(card->IsSubmitEnabled());
    EXPECT_EQ(card->Clear().size(), 1u);
    EXPECT_FALSE(card->IsSubmitEnabled());
    // Clear emptied the power pick and left the main picks alone.
    EXPECT_EQ(card->NumberManager()->GetSelectedNumbers().size(), 3u);

    card->QuickPick();
    ASSERT_EQ(card->PressSubmit(), Action::ShowPrompt);
    // While the prompt is up the card takes nothing more.
    EXPECT_TRUE(card->QuickPick().empty());
    EXPECT_TRUE(card->Clear().empty());
    EXPECT_EQ(card->PressSubmit(), Action::None);
    auto sent = card->ConfirmPrompt();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Numbers(), (std::vector<int32_t>{4, 10, 13}));
    EXPECT_EQ(*sent->SecondaryNumbers(), (std::vector<int32_t>{power[0]->Number}));
}

TEST_F(LottoCardSelectionTest, AQuickPickAfterHandPicksReturnsOnlyTheNewNumbersInDrawOrder) {
    auto card = Card(6, 40);
    TapMain(*card, 33);
    TapMain(*card, 2);
    const auto fresh = card->QuickPick();
    // Two of the six are picked by hand, so four are drawn, and the hand picks are not in the
    // returned list.
    ASSERT_EQ(fresh.size(), 4u);
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(fresh[i]->CurrentState(), State::QuickSelected);
        if (i > 0) {
            // The returned list is sorted by pick order, not by number.
            EXPECT_GT(fresh[i]->Order(), fresh[i - 1]->Order());
        }
    }
    // The second quick pick replaces only the first one's numbers.
    const auto second = card->QuickPick();
    EXPECT_EQ(second.size(), 4u);
    EXPECT_EQ(card->NumberManager()->GetUserSelectedNumbers().size(), 2u);
    // Submitted in the order the picked row shows them: the hand picks, then the draw.
    ASSERT_EQ(card->PressSubmit(), Action::Submit);
    // After a quick pick this card of six submits in pick order, unlike the hand-picked card of
    // five, which submits ascending. The numbers of the first draw must not turn up here.
    std::vector<int32_t> row{33, 2};
    for (const auto& n : second)
        row.push_back(n->Number);
    EXPECT_EQ(card->TakeSubmission()->Numbers(), row);
}

}  // namespace
