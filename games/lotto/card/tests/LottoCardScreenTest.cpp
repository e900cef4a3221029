#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/content/ContentManager.h"
#include "games/lotto/card/ViewCoachingBubbleContent.h"
#include "games/lotto/card/ViewCoachingBubbleController.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "games/lotto/card/tests/LottoCardTestSupport.h"
#include "shell/screens/GenericErrorController.h"

using namespace LottoCardTesting;
using Numbers = std::vector<int32_t>;

namespace {

TEST_F(LottoCardTest, EachKindOfCardSubmitsExactlyThePicksMade) {
    struct Case {
        const char* name;
        CardSpec spec;
        Numbers taps;
        int32_t powerTap;  // 0: none
        const char* labelBefore;
        Numbers numbers;
        Numbers secondary;
    };
    const Case cases[] = {
        {"plain card", {8, 40}, {12, 3, 40, 7, 21, 1, 33, 18}, 0, "SUBMIT", {1, 3, 7, 12, 18, 21, 33, 40}, {}},
        {"chosen power number", {8, 40, 1, 20, 7}, {5, 2, 9, 14, 8, 30, 22, 11}, 0, "SUBMIT",
         {2, 5, 8, 9, 11, 14, 22, 30}, {7}},
        {"two-step card", {8, 40, 1, 20, 0, 10000}, {6, 4, 2, 8, 10, 12, 14, 16}, 13, "CONTINUE",
         {2, 4, 6, 8, 10, 12, 14, 16}, {13}},
        {"pick-4 card in pick order", {4, 20}, {9, 3, 17, 1}, 0, "SUBMIT", {9, 3, 17, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        submits.clear();
        auto card = OpenPlaying(c.spec);
        for (int32_t n : c.taps) {
            EXPECT_FALSE(SubmitEnabled(card)) << "before the pick is complete";
            TapNumber(card, n);
        }
        EXPECT_EQ(Row(card), c.taps) << "the row shows the picks in the order made";
        EXPECT_TRUE(SubmitEnabled(card));
        if (c.spec.powerPick == 0 || c.spec.powerNumber > 0)
            EXPECT_EQ(SubmitLabel(card), c.labelBefore);
        else
            EXPECT_EQ(SubmitLabel(card), c.labelBefore);
        Tap(card->Content()->SubmitBtn);
        if (c.powerTap) {
            EXPECT_TRUE(submits.empty()) << "continue moves to the power step";
            EXPECT_FALSE(SubmitEnabled(card));
            EXPECT_EQ(SubmitLabel(card), "SUBMIT");
            Advance(0.9);
            TapPower(card, c.powerTap);
            Advance(0.5);
            ASSERT_TRUE(SubmitEnabled(card));
            Tap(card->Content()->SubmitBtn);
            EXPECT_TRUE(submits.empty()) << "the encouragement prompt comes first";
            auto prompt = std::dynamic_pointer_cast<Vexlo::Lotto::Cards::VevazEdedeEncouragementPromptController>(
                Active("UGUI PROMPT"));
            ASSERT_NE(prompt, nullptr);
            RunUntilNetwork([&] { return prompt->Content() != nullptr; });
            Advance(0.6);
            EXPECT_EQ(prompt->Content()->PowerNumberLbl->text(), std::to_string(c.powerTap));
            Tap(prompt->Content()->ContinueBtn);
            Tap(prompt->Content()->ContinueBtn);
            Advance(0.6);
        }
        ASSERT_EQ(submits.size(), 1u);
        EXPECT_EQ(submits[0].Numbers(), c.numbers);
        ASSERT_TRUE(submits[0].SecondaryNumbers().has_value());
        EXPECT_EQ(*submits[0].SecondaryNumbers(), c.secondary);
        // Submitted: the buttons are unhooked.
        Tap(card->Content()->SubmitBtn);
        TapNumber(card, c.taps[0]);
        EXPECT_EQ(submits.size(), 1u);
        card->Close();
        Advance(1);
        EXPECT_TRUE(card->IsDisposed());
    }
}

}  // namespace
