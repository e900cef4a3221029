/*
 * Tests what the prompt makes of a drawing's cards and of the pay lists: status messages, award
 * texts, their placement, and the rows of the pay table. A test writes the drawing's reply as JSON
 * through OpenOn and Card, then reads labels and positions from the finished layout. The pay lists
 * are indexed by the number of matches, and the cards and the pay table draw on the same lists.
 * Positions are checked as relations between measured widths, so they hold for other fonts and
 * icon sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "results/keno/KenoDidIWinCardElement.h"
#include "results/keno/KenoPayTableCashElement.h"
#include "results/keno/KenoPayTablePrompt.h"
#include "results/keno/KenoPayTableTokenElement.h"
#include "results/keno/tests/KenoDidIWinTestSupport.h"

using namespace KenoDidIWinTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::UI::KenoDidIWinCardElement;

namespace {

class KenoDidIWinCardsTest : public KenoDidIWinTest {
protected:
    // The prompt opened on a drawing with these cards.
    std::shared_ptr<KenoDidIWinPromptController> OpenOn(const std::string& cards, bool cash) {
        // Queued before Open, which sets off the request. The cards text goes into the reply as it
        // stands, so it has to be a complete JSON array; "[]" means no cards.
        server->Http().ScriptNext(
            DRAWING,
            Answer::Json(
                R"({"errorCode": 0, "winningNumbers": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "cardResults": )" +
                cards + R"(, "cashDrawing": )" + (cash ? "true" : "false") + "}"));
        auto prompt = Open();
        // Waits for the content and not for the play-in, so a test that taps a button has to
        // advance the time itself.
        EXPECT_TRUE(WaitForContent(prompt));
        return prompt;
    }
    // The index counts from 0 while the card's label counts from 1. The match count is simply
    // stated and not worked out from the picks, so a test can pair them freely.
    static std::string Card(int index, const std::string& picks, int matches, const std::string& status) {
        return R"({"cardIndex": )" + std::to_string(index) + R"(, "userNumbers": )" + picks +
               R"(, "numberOfMatches": )" + std::to_string(matches) + R"(, "status": ")" + status + R"("})";
    }
    static float X(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
        return rect->anchoredPosition().x;
    }
    // Labels hold no position of their own, so it is read from their transform, which has to be a
    // RectTransform for the cast to give a result.
    static float X(const std::shared_ptr<Engine::UI::Label>& label) {
        return std::dynamic_pointer_cast<Engine::UI::RectTransform>(label->transform())->anchoredPosition().x;
    }
};

TEST_F(KenoDidIWinCardsTest, ACardWithoutPicksShowsItsStatus) {
    auto prompt = OpenOn("[" + Card(0, "[]", 0, "didNotPlay") + "," + Card(1, "[]", 0, "toBeDrawn") + "," +
                             Card(2, "[]", 0, "failed") + "," + Card(3, "[]", 0, "mystery") + "]",
                         false);
    ASSERT_TRUE(prompt->Content());
    const auto& cards = prompt->CardElements();
    ASSERT_EQ(cards.size(), 4u);
    // In the order of the four cards above. The last status is unknown to the prompt, hence no
    // message of its own.
    const char* expected[] = {"DID NOT PLAY", "TO BE DRAWN", "FAILED", ""};
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->MessageLbl->text(), expected[i]) << "another status keeps the layout's text";
        EXPECT_TRUE(Shown(cards[i]->MessageLbl));
        EXPECT_TRUE(cards[i]->Numbers().empty());
        // The leading zero is written by hand, which works because there are fewer than ten cards.
        EXPECT_EQ(cards[i]->CardNumberLbl->text(), "0" + std::to_string(i + 1));
        EXPECT_EQ(cards[i]->TokenAwardLbl->text(), "No Tokens");
        EXPECT_FALSE(Shown(cards[i]->TokenIcon));
    }
}

TEST_F(KenoDidIWinCardsTest, AwardsReadTokensAndInACashDrawingTheCashLine) {
    const std::string picks = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]";
    struct Case {
        const char* name;
        bool cash;
        int matches;
        const char* tokens;
        bool cashLine;
        const char* cashText;
    };
    // The first two cases differ in the match count and show that a cash line needs a cash amount.
    // The first and third share nine matches and show that it also needs a cash drawing.
    const Case cases[] = {
        {"cash drawing, 9 matches", true, 9, "1,000", true, "$1,000.00"},
        {"cash drawing, no cash for 6", true, 6, "100", false, ""},
        {"token drawing, cash in the table", false, 9, "1,000", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prompt = OpenOn("[" + Card(0, picks, c.matches, "completed") + "]", c.cash);
        ASSERT_TRUE(prompt->Content());
        const auto& card = *prompt->CardElements().at(0);
        EXPECT_EQ(card.TokenAwardLbl->text(), c.tokens);
        EXPECT_TRUE(Shown(card.TokenIcon));
        EXPECT_EQ(card.IsCashLineShown(), c.cashLine);
        EXPECT_EQ(Shown(card.CashAwardLbl), c.cashLine);
        EXPECT_EQ(Shown(card.UpToCashIcon), c.cashLine);
        if (c.cashLine) {
            EXPECT_EQ(card.CashAwardLbl->text(), c.cashText);
            // With both lines on show they stand 25 above and 25 below the middle; a token line
            // alone moves to 0.
            EXPECT_EQ(card.TokenAwardContainer->anchoredPosition(), (Engine::Vector2{0, 25}));
            EXPECT_EQ(card.CashAwardContainer->anchoredPosition(), (Engine::Vector2{0, -25}));
            EXPECT_GT(X(card.CashAwardLbl), X(card.UpToCashIcon));
        } else {
            EXPECT_EQ(card.TokenAwardContainer->anchoredPosition(), (Engine::Vector2{0, 0}))
                << "alone, centred";
        }
        // The pair is centred: icon left of its place by half the text and 5, text right by half the icon
        // and 5.
        const float half = card.TokenAwardLbl->preferredSize().x / 2 + 5;
        EXPECT_FLOAT_EQ(X(card.TokenIcon), -half);
        EXPECT_FLOAT_EQ(X(card.TokenAwardLbl), card.TokenIcon->rect().width / 2 + 5);
        // The card reference points into this prompt, so it must not be used after the close.
        prompt->ClearSelf();
        Advance(0.6);
    }
}

TEST_F(KenoDidIWinCardsTest, ThePayTableListsTenRowsInEitherLayout) {
    auto prompt = OpenOn("[]", false);
    ASSERT_TRUE(prompt->Content());
    const auto& table = *prompt->Content()->KenoPayTablePrompt;
    // Entry i belongs to i + 1 matches: six matches are tokens[5], 100 tokens.
    const char* tokens[] = {"0", "0", "10", "20", "50", "100", "250", "500", "1,000", "5,000"};

    ASSERT_EQ(table.TokenRows().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& row = *table.TokenRows()[i];
        const bool even = (i + 1) % 2 == 0;
        EXPECT_EQ(row.MatchNumberLbl->text(), std::to_string(i + 1));
        EXPECT_EQ(row.PayAmountLbl->text(), tokens[i]);
        // Even rows carry the plain background. Row 10 is even too, but has the corner background
        // in its place, so exactly one of the two is on there.
        EXPECT_EQ(row.BG->activeSelf(), even && i != 9);
        EXPECT_EQ(row.CornerBG->activeSelf(), i == 9) << "the last row has the corner background";
        EXPECT_EQ(table.TokenRows()[i]->transform()->parent(), table.TokenLayoutTokenContainer);
    }

    // The cash layout splits the ten rows: 1 to 5 pay tokens only, 6 to 10 have a cash column as
    // well. Both index from 0, so the second half adds 6 for the match count and 5 for the token
    // list.
    ASSERT_EQ(table.CashLayoutTokenRows().size(), 5u);
    ASSERT_EQ(table.CashRows().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table.CashLayoutTokenRows()[i]->MatchNumberLbl->text(), std::to_string(i + 1));
        EXPECT_EQ(table.CashLayoutTokenRows()[i]->BG->activeSelf(), (i + 1) % 2 == 0);
    }
    const char* cash[] = {"$0", "$10", "$100", "$1,000", "$100,000"};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 6);
        const auto& row = *table.CashRows()[i];
        EXPECT_EQ(row.MatchNumberLbl->text(), std::to_string(i + 6));
        EXPECT_EQ(row.TokenAmountLbl->text(), tokens[i + 5]);
        EXPECT_EQ(row.CashAmountLbl->text(), cash[i]);
        // The parity follows the match number and not the position in the list, so the stripes run
        // on from the first half: row 6, at i = 0, has a background.
        EXPECT_EQ(row.BG->activeSelf(), (i + 6) % 2 == 0);
        EXPECT_EQ(row.IsCashAward(), i > 0);
    }
    // Six matches win no cash: the tokens stand where the cash amount would.
    const auto& noCash = *table.CashRows()[0];
    EXPECT_FALSE(noCash.CashAmountLbl->sceneObject()->activeSelf());
    EXPECT_FALSE(noCash.PlusIcon->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(X(noCash.TokenIcon), X(noCash.CashAmountLbl) - 25);
    EXPECT_FLOAT_EQ(X(noCash.TokenAmountLbl), X(noCash.TokenIcon) + noCash.TokenIcon->rect().width + 10);

    // Shown, a cash row lines up behind its rendered cash text: cash, plus, token icon, tokens.
    Advance(0.6);
    Tap(prompt->Content()->TEMP_CashPayTableBtn);
    Advance(0.6);
    const auto& withCash = *table.CashRows()[3];
    // With the cash text at 0 and 100 wide, and a plus 20 wide, the plus stands at 0 + 100 + 10 +
    // 10 = 120 and the token icon at 140. An icon 40 wide puts the token text at 190.
    EXPECT_FLOAT_EQ(X(withCash.PlusIcon), X(withCash.CashAmountLbl) +
                                              withCash.CashAmountLbl->preferredSize().x +
                                              withCash.PlusIcon->rect().width / 2 + 10);
    EXPECT_FLOAT_EQ(X(withCash.TokenIcon), X(withCash.PlusIcon) + withCash.PlusIcon->rect().width);
    EXPECT_FLOAT_EQ(X(withCash.TokenAmountLbl),
                    X(withCash.TokenIcon) + withCash.TokenIcon->rect().width + 10);
}

TEST_F(KenoDidIWinCardsTest, AMatchCountBeyondAShortPayListCountsAsNoneAndIsLoggedOnce) {
    // The cash list and the standard token list both end at index 2, so two matches still have an
    // entry and four do not. The lists are set before the prompt opens and reads them.
    SetPayLists(
        R"({"cashTimePayouts": [{"cash": [0, 0, 5]}, {"tokens": [0]}], "standardPayouts": [{"tokens": [0, 1, 2]}]})");
    auto prompt = OpenOn(
        "[" + Card(0, "[1, 2, 3, 4]", 4, "completed") + "," + Card(1, "[1, 2]", 2, "completed") + "]", true);
    ASSERT_TRUE(prompt->Content());
    const auto& cards = prompt->CardElements();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->TokenAwardLbl->text(), "No Tokens") << "4 matches lie past the list";
    EXPECT_FALSE(cards[0]->IsCashLineShown());
    // Two matches read index 2 of both lists: 2 tokens and 5 in cash.
    EXPECT_EQ(cards[1]->TokenAwardLbl->text(), "2");
    EXPECT_EQ(cards[1]->CashAwardLbl->text(), "$5.00");
    const auto& table = *prompt->Content()->KenoPayTablePrompt;
    // Row 0 stands for one match and reads index 1.
    EXPECT_EQ(table.TokenRows()[0]->PayAmountLbl->text(), "1");
    EXPECT_EQ(table.TokenRows()[9]->PayAmountLbl->text(), "0") << "rows past the list read 0";
    int logged = 0;
    for (const auto& line : Engine::Log::Lines())
        logged += line.text.find("[KenoPayLists]") != std::string::npos;
    EXPECT_EQ(logged, 2) << "once per list";
}

}  // namespace
