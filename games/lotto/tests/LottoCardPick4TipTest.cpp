/*
 * Checks how long the pick-4 tip stays up and what takes it down. Show opens it and starts a
 * ten-second timer; Notice is told of the player's actions and closes it early for some of them.
 * The two endings differ for the listener: an early close raises OnCloseRequested, while running
 * out of time does not. Time moves only through Advance, so the tests choose the exact moments.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/locale/LocaleManager.h"
#include "games/lotto/LottoCardPick4Tip.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Cards::LottoCardPick4Tip;
using Action = LottoCardPick4Tip::CardAction;

namespace {

class LottoCardPick4TipTest : public Engine::Testing::EngineTest {
protected:
    // The tip's text is looked up in the locale manager, so the default copy is put there for the
    // text check to find.
    void SetUp() override {
        EngineTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        tip = Make<LottoCardPick4Tip>();
        tip->OnCloseRequested.Add([this] { ++closeRequests; });
    }
    // One test has already disposed the tip by now, so Dispose has to bear a second call.
    void TearDown() override {
        tip->Dispose();
        tip.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<LottoCardPick4Tip> tip;
    int closeRequests = 0;
};

TEST_F(LottoCardPick4TipTest, TheTipShowsItsCopyAboveTheBottomBarForTenSeconds) {
    const auto bubble = tip->Show(-480, 120);
    EXPECT_EQ(bubble.Text(),
              "Individual numbers cannot be deselected. Please press \"CLEAR\" to remove all numbers and try "
              "again.");
    // The tip sits 40 above the top of the bar: -480 + 120 + 40 = -320.
    EXPECT_EQ(bubble.Position(), (Engine::Vector2{0, -480 + 120 + 40}));
    EXPECT_EQ(bubble.AutoCloseDelaySeconds(), 10.0f);
    EXPECT_TRUE(tip->IsShown());
    Advance(9.9);
    EXPECT_TRUE(tip->IsShown());
    Advance(0.2);
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ(closeRequests, 0) << "the bubble closes itself at its time";

    // Shown again while up, it starts its ten seconds again.
    tip->Show(0, 100);
    Advance(6);
    tip->Show(0, 100);
    // Twelve seconds after the first Show but six after the second, so the tip is still up; 4.1
    // more make 10.1.
    Advance(6);
    EXPECT_TRUE(tip->IsShown());
    Advance(4.1);
    EXPECT_FALSE(tip->IsShown());
}

TEST_F(LottoCardPick4TipTest, CloseClearQuickPickAndAnEnabledSubmitCloseItEarly) {
    struct Case {
        Action action;
        bool submitEnabled;
        bool closes;
    };
    const Case cases[] = {
        {Action::Close, false, true}, {Action::Clear, false, true},   {Action::QuickPick, false, true},
        {Action::Submit, true, true}, {Action::Submit, false, false}, {Action::NumberTap, false, false},
        {Action::Help, false, false}, {Action::Rules, false, false},  {Action::Facts, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        closeRequests = 0;
        tip->Show(0, 0);
        Advance(3);
        tip->Notice(c.action, c.submitEnabled);
        EXPECT_EQ(tip->IsShown(), !c.closes);
        // The count tells an early close from a refusal to close: a disabled Submit must raise no
        // request.
        EXPECT_EQ(closeRequests, c.closes ? 1 : 0);
        // A closed tip stays closed; the actions do nothing more.
        tip->Notice(Action::Close);
        Advance(10);
        EXPECT_FALSE(tip->IsShown());
        // One request in both kinds of case: either the action closed the tip and Close found
        // nothing to do, or Close was the first to close it.
        EXPECT_EQ(closeRequests, 1);
    }
}

TEST_F(LottoCardPick4TipTest, ATipClosedEarlyIsNotClosedAgainByItsOldTimer) {
    tip->Show(0, 0);
    tip->Notice(Action::Clear);
    ASSERT_EQ(closeRequests, 1);
    // The second Show comes at 5 seconds, so its time ends at 15, while the first tip's would have
    // ended at 10.
    Advance(5);
    tip->Show(0, 0);
    Advance(5.5);  // the first tip's time has passed, the second's has not
    EXPECT_TRUE(tip->IsShown());
    // Dispose takes the tip down without a close request, so the count stays at the one from
    // Clear.
    tip->Dispose();
    Advance(5);
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ(closeRequests, 1);
}

}  // namespace
