/*
 * Drives the token promotion modal through the screen manager, with engine time advanced by hand,
 * and reads the result off the modal's content. The first two tests build the modal themselves
 * through ShowSlidIn, which returns once the slide-in is over, so later advances measure the
 * count-up alone. The last two run ShowTokenBonusCommand instead and have to find the modal in its
 * group through WaitForModal. In each loop a case closes its modal and lets two seconds pass, so
 * the next one starts with the group free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "lobby/entrance/ShowTokenBonusCommand.h"
#include "lobby/records/TokenBonusVO.h"
#include "path/data/ContestVO.h"
#include "rewards/prompts/SuperPrizePromotionInitData.h"
#include "rewards/prompts/SuperPrizePromotionModalContent.h"
#include "rewards/prompts/SuperPrizePromotionModalController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::AppLobby::ShowTokenBonusCommand;
using Vexlo::Lotto::UI::SuperPrizePromotionInitData;
using Vexlo::Lotto::UI::SuperPrizePromotionModalController;

// The screen group the tests look in, both to find a modal they did not create and to check that
// nothing is left after closing.
constexpr char GROUP[] = "UGUI VIEW";

class SuperPrizePromotionModalTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
    }
    // Shown in its group and slid in: the content is initialised and counting.
    std::shared_ptr<SuperPrizePromotionModalController> ShowSlidIn(const std::string& header,
                                                                   const std::string& subheader,
                                                                   int32_t tokens,
                                                                   const std::string& layout) {
        // Show hands the controller back before its layout has loaded, so the content may be used
        // only after the wait below.
        auto modal = Manager()->Show(Make<SuperPrizePromotionModalController>(
            Make<SuperPrizePromotionInitData>(header, subheader, tokens), layout));
        WaitLoaded(modal);
        int playedIn = 0;
        modal->OnPlayInComplete.Add([&] { ++playedIn; });
        // Ends on the first play-in signal or after two seconds. If the signal does not come, the
        // count stays 0 and the check below reports it.
        RunUntil([&] { return playedIn > 0; }, 2.0);
        EXPECT_EQ(playedIn, 1);
        return modal;
    }
    // Frames of 1/60 s, the loader's fades included, until the command's modal has its layout.
    std::shared_ptr<SuperPrizePromotionModalController> WaitForModal() {
        // Holds null whenever the group is empty or shows another kind of screen. A modal found
        // without its content is not returned yet, as callers read the content at once. After 600
        // rounds, ten seconds of engine time, the result is null and the caller's assertion stops
        // the test.
        std::shared_ptr<SuperPrizePromotionModalController> modal;
        for (int i = 0; i < 600; ++i) {
            modal = std::dynamic_pointer_cast<SuperPrizePromotionModalController>(Active(GROUP));
            if (modal && modal->Content()) return modal;
            Engine::WebRequest::WaitForNetwork(0.005);
            Frames(1);
        }
        return nullptr;
    }
    // Reads the part's own active flag, so a hidden parent does not matter here.
    static bool Shown(const std::shared_ptr<Engine::Component>& part) {
        return part->sceneObject()->activeSelf();
    }
};

TEST_F(SuperPrizePromotionModalTest, TheModalShowsItsTextsAndCountsTheTokensUpInOneSecond) {
    struct Case {
        const char* name;
        const char* layout;
        std::string header;
        std::string subheader;
        int32_t tokens;
        // Expected height is 100 for each line of the header: "A\nB\nC" has two breaks, so three
        // lines and 300.
        float headerHeight;
        // The amount at the end of the count-up; empty: the amount and the divider are hidden.
        std::string amount;
    };
    const std::vector<Case> cases{
        {"one line, a sub-header", SuperPrizePromotionModalController::LAYOUT, "FIRST PLAY BONUS!",
         "Play tomorrow for more", 12345, 100, "12,345 TOKENS"},
        {"two lines, no sub-header, portrait", SuperPrizePromotionModalController::LAYOUT_PORTRAIT,
         "Nice Job! You've Scored\nThe Big One", "", 250, 200, "250 TOKENS"},
        {"three lines", SuperPrizePromotionModalController::LAYOUT, "A\nB\nC", "Sub", 1, 300, "1 TOKENS"},
        {"no tokens", SuperPrizePromotionModalController::LAYOUT, "TOKEN BONUS!", "Sub", 0, 100, ""},
        {"tokens below zero", SuperPrizePromotionModalController::LAYOUT_PORTRAIT, "TOKEN BONUS!", "", -5,
         100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto modal = ShowSlidIn(c.header, c.subheader, c.tokens, c.layout);
        ASSERT_TRUE(modal->Content());
        EXPECT_EQ(modal->ContentPrefabID(), std::string(c.layout) + ".prefab");
        const auto& ui = *modal->Content();
        EXPECT_EQ(ui.m_NiceJobLabel->text(), c.header);
        EXPECT_FLOAT_EQ(ui.m_NiceJobLabel->rectTransform()->sizeDelta().y, c.headerHeight);
        // The height has to be on the layout element as well as on the rect, so that a layout pass
        // working from the preferred height keeps it.
        EXPECT_FLOAT_EQ(
            ui.m_NiceJobLabel->sceneObject()->GetComponent<Engine::UI::LayoutElement>()->preferredHeight(),
            c.headerHeight);
        EXPECT_EQ(Shown(ui.m_PlayOfTheDayLabel), !c.subheader.empty());
        if (!c.subheader.empty()) {
            EXPECT_EQ(ui.m_PlayOfTheDayLabel->text(), c.subheader);
        }
        EXPECT_EQ(
            ui.m_LegalLabel->text(),
            "Tokens can be redeemed for additional prize opportunities in the Vexlo Rewards Token Exchange");
        EXPECT_EQ(ui.m_ContinueButtonLabel->text(), "CONTINUE");
        EXPECT_EQ(ui.m_BackButtonLabel->text(), "Back to Quibbo Lobby!");
        EXPECT_TRUE(Shown(ui.m_RenderTexture));
        EXPECT_TRUE(Shown(ui.m_ContinueButton) && Shown(ui.m_BackButton));
        // Zero and negative amounts have an empty expected text: for 0 and -5 the label and the
        // divider must both be off, and the count-up checks are skipped.
        EXPECT_EQ(Shown(ui.m_TokenAmountLabel), !c.amount.empty());
        EXPECT_EQ(ui.m_Divider->activeSelf(), !c.amount.empty());
        if (!c.amount.empty()) {
            Advance(0.5);
            EXPECT_GT(ui.TokenCurrentTotal(), 0);
            // Halfway through the second the total lies strictly between 0 and the goal. For a
            // single token no whole number lies between, so the check above already demands 1 and
            // the upper bound is left out.
            if (c.tokens > 1) {
                EXPECT_LT(ui.TokenCurrentTotal(), c.tokens);
            }
            // Brings the time to 1.05 s, just past the one-second count, where the total must
            // equal the goal exactly.
            Advance(0.55);
            EXPECT_EQ(ui.TokenCurrentTotal(), c.tokens);
            EXPECT_EQ(ui.m_TokenAmountLabel->text(), c.amount);
            EXPECT_FALSE(ui.IsCounting());
        }
        modal->Clear();
        Advance(2);
        EXPECT_TRUE(modal->IsDisposed());
    }
}

TEST_F(SuperPrizePromotionModalTest, EitherButtonClosesTheModalAndClosingStopsTheCountUp) {
    for (bool continueButton : {true, false}) {
        SCOPED_TRACE(continueButton ? "continue" : "back");
        auto modal = ShowSlidIn("TOKEN BONUS!", "", 5000, SuperPrizePromotionModalController::LAYOUT);
        // Taken by value, because the content is read again after the modal has been disposed.
        auto content = modal->Content();
        Advance(0.3);
        ASSERT_TRUE(content->IsCounting());
        const int32_t before = content->TokenCurrentTotal();
        EXPECT_GT(before, 0);
        EXPECT_LT(before, 5000);
        Tap(continueButton ? content->m_ContinueButton : content->m_BackButton);
        // Longer than what remained of the count, so a count-up left running would have reached
        // 5000 by now. That is what lets the last check tell a stopped count from a finished one.
        Advance(2);
        EXPECT_TRUE(modal->IsDisposed());
        EXPECT_EQ(Active(GROUP), nullptr);
        EXPECT_FALSE(content->IsCounting());
        EXPECT_LT(content->TokenCurrentTotal(), 5000) << "the count-up stopped where it was";
    }
}

TEST_F(SuperPrizePromotionModalTest, TheTokenBonusCommandShowsTheModalInItsOrientationAndEndsWhenItCloses) {
    struct Case {
        const char* orientation;
        const char* layout;
    };
    // An empty orientation gets the same layout as landscape; portrait is the one value here that
    // selects the other.
    const Case cases[] = {{"portrait", SuperPrizePromotionModalController::LAYOUT_PORTRAIT},
                          {"landscape", SuperPrizePromotionModalController::LAYOUT},
                          {"", SuperPrizePromotionModalController::LAYOUT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto bonus = Make<Vexlo::Lotto::Data::TokenBonusVO>("Play again tomorrow", 300);
        auto command = Make<ShowTokenBonusCommand>(bonus, c.orientation);
        bool done = false;
        // Added before Execute, since a command can complete inside that call, as the contest that
        // was not entered does in the next test.
        command->OnComplete().Add([&] { done = true; });
        command->Execute();
        auto modal = WaitForModal();
        ASSERT_TRUE(modal);
        EXPECT_EQ(modal->ContentPrefabID(), std::string(c.layout) + ".prefab");
        // The slide in (0.2 s pause, 0.5 s) and the count-up (1 s).
        Advance(1.75);
        // 1.7 s of animation fit in the 1.75 s advanced, so the amount is final here. The header
        // is not part of the bonus record made above; its text becomes the sub-header.
        EXPECT_EQ(modal->Content()->m_NiceJobLabel->text(), "FIRST PLAY BONUS!");
        EXPECT_EQ(modal->Content()->m_PlayOfTheDayLabel->text(), "Play again tomorrow");
        EXPECT_EQ(modal->Content()->m_TokenAmountLabel->text(), "300 TOKENS");
        EXPECT_FALSE(done) << "the command waits for the modal";
        Tap(modal->Content()->m_ContinueButton);
        Advance(2);
        EXPECT_TRUE(done);
        EXPECT_TRUE(modal->IsDisposed());
    }
}

TEST_F(SuperPrizePromotionModalTest, AContestEntryIsHeadedByItsCopyAndAContestNotEnteredShowsNothing) {
    auto entered = Make<Vexlo::Lotto::AppLobby::ContestVO>();
    entered->Copy = "THE BIG ONE";
    entered->IsEntered = true;
    entered->TokenAward = 50;
    auto command = Make<ShowTokenBonusCommand>(entered, "landscape");
    bool done = false;
    command->OnComplete().Add([&] { done = true; });
    command->Execute();
    auto modal = WaitForModal();
    ASSERT_TRUE(modal);
    // Past the 0.7 s slide-in, so the buttons respond. The count-up would end at 1.7 s, and its
    // amount is therefore not checked here.
    Advance(1.5);
    EXPECT_EQ(modal->Content()->m_NiceJobLabel->text(), "Nice Job! You've Scored\nTHE BIG ONE");
    // The contest's copy goes on a second line below the fixed praise, which makes two lines and a
    // height of 200.
    EXPECT_FLOAT_EQ(modal->Content()->m_NiceJobLabel->rectTransform()->sizeDelta().y, 200);
    EXPECT_FALSE(modal->Content()->m_PlayOfTheDayLabel->sceneObject()->activeSelf());
    Tap(modal->Content()->m_BackButton);
    Advance(2);
    EXPECT_TRUE(done);

    bool skipped = false;
    auto none = Make<ShowTokenBonusCommand>(Make<Vexlo::Lotto::AppLobby::ContestVO>(), "landscape");
    none->OnComplete().Add([&] { skipped = true; });
    none->Execute();
    // Checked before any frame runs: for a contest that is not entered the command completes
    // within Execute itself.
    EXPECT_TRUE(skipped);
    // Gives a modal that was wrongly requested time to turn up in the group before the check.
    Advance(1);
    EXPECT_EQ(Active(GROUP), nullptr);
}

}  // namespace
