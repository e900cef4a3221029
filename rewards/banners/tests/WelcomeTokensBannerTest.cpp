/*
 * Checks the welcome-tokens banner on its own and behind the lobby command that shows it. The
 * first test takes one banner per case from flat and transparent to full height, through its delay
 * and out again. The second runs the command and expects it to complete only once the banner has
 * closed. Both advance the clock in chosen steps, so a check can sit just before or just after a
 * change is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "lobby/entrance/ShowRewardsWelcomeTokensCommand.h"
#include "rewards/banners/ViewWelcomeTokensContent.h"
#include "rewards/banners/ViewWelcomeTokensController.h"
#include "rewards/banners/ViewWelcomeTokensInitData.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::AppLobby::ShowRewardsWelcomeTokensCommand;
using Vexlo::Lotto::Notification::ViewWelcomeTokensController;
using Vexlo::Lotto::Notification::ViewWelcomeTokensInitData;

constexpr char GROUP[] = "UGUI UPPER PROMPT";
// The panel's laid-out height.
constexpr float PANEL_HEIGHT = 260.0f;

class WelcomeTokensBannerTest : public ScreenTest {
protected:
    // Builds the app data and its config by hand with rewards enabled, so no server reply has to
    // supply them.
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SetIsRewardsEnabled(true);
    }
};

TEST_F(WelcomeTokensBannerTest, TheBannerGrowsInWithItsTokensAndClosesAfterItsDelayOrStays) {
    struct Case {
        uint64_t tokens;
        std::string description;
        float delay;
        const char* shownTokens;
    };
    // The cases vary the digit grouping (7, 12,345 and 1,000,000), an empty or a filled
    // description, and a delay of 0, with which the banner stays until its group is cleared.
    const Case cases[] = {{12345, "", 3.0f, "12,345 TOKENS!"},
                          {1000000, "For joining today", 1.5f, "1,000,000 TOKENS!"},
                          {7, "Welcome back", 0.0f, "7 TOKENS!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownTokens);
        auto banner = Manager()->Show(Make<ViewWelcomeTokensController>(
            Make<ViewWelcomeTokensInitData>(c.tokens, c.description, c.delay)));
        WaitLoaded(banner);
        int playedIn = 0, playedOut = 0;
        banner->OnPlayInComplete.Add([&] { ++playedIn; });
        banner->OnPlayOutComplete.Add([&] { ++playedOut; });
        // A plain reference that keeps nothing alive. The controller lets go of its content in
        // DisposeSelf, so ui must not be read after the banner has closed.
        const auto& ui = *banner->Content();
        EXPECT_EQ(ui.m_YouBankedLabel->text(), "YOU BANKED");
        EXPECT_EQ(ui.m_TokensLabel->text(), c.shownTokens);
        // The label's box has to be fitted to the text it was given, whatever the length of the
        // amount.
        EXPECT_EQ(ui.m_TokensLabel->rectTransform()->sizeDelta(), ui.m_TokensLabel->preferredSize());
        EXPECT_EQ(ui.m_DescriptionLabel->sceneObject()->activeSelf(), !c.description.empty());
        EXPECT_EQ(ui.m_DescriptionLabel->text(), c.description);
        EXPECT_FLOAT_EQ(ui.m_CanvasGroup->alpha(), 0);

        Frames(1, 0);
        EXPECT_FLOAT_EQ(ui.m_Rect->sizeDelta().y, 0) << "it grows from no height";
        // 0.25 s is past the 0.2 s fade but only half of the 0.5 s growth, so the panel is opaque
        // while it is still opening.
        Advance(0.25);
        EXPECT_FLOAT_EQ(ui.m_CanvasGroup->alpha(), 1) << "the fade takes 0.2 s";
        EXPECT_GT(ui.m_Rect->sizeDelta().y, 0);
        EXPECT_EQ(playedIn, 0);
        // Now at 0.55 s, so the growth is over and the delay has been running for about 0.05 s.
        Advance(0.3);
        EXPECT_FLOAT_EQ(ui.m_Rect->sizeDelta().y, PANEL_HEIGHT);
        EXPECT_EQ(playedIn, 1);

        if (c.delay <= 0) {
            Advance(30);
            EXPECT_EQ(Active(GROUP), banner);
            Manager()->Clear(GROUP);
        } else {
            // With a delay of 3 s this stops about 2.95 s into it; the next 0.2 s end near 3.15 s,
            // with the panel already shrinking.
            Advance(c.delay - 0.1);
            EXPECT_EQ(playedOut, 0) << "not before its delay";
            EXPECT_FLOAT_EQ(ui.m_Rect->sizeDelta().y, PANEL_HEIGHT);
            Advance(0.2);
            EXPECT_LT(ui.m_Rect->sizeDelta().y, PANEL_HEIGHT) << "closing";
        }
        // One second covers the 0.5 s close, whether the clear or the timer began it. Both ways
        // must complete the play-out exactly once.
        Advance(1);
        EXPECT_EQ(playedOut, 1);
        EXPECT_TRUE(banner->IsDisposed());
        EXPECT_EQ(Active(GROUP), nullptr);
    }
}

TEST_F(WelcomeTokensBannerTest, TheLobbysCommandShowsTheBannerAndEndsWhenItHasClosed) {
    bool done = false;
    auto command = Make<ShowRewardsWelcomeTokensCommand>(500, "", 2.0f);
    command->OnComplete().Add([&] { done = true; });
    command->Execute();
    std::shared_ptr<ViewWelcomeTokensController> banner;
    // The command makes the banner itself, so the test picks it up from the group. The cast gives
    // null for another kind of screen, and the wait goes on until the content is there.
    WaitUntil([&] {
        banner = std::dynamic_pointer_cast<ViewWelcomeTokensController>(Active(GROUP));
        return banner && banner->Content();
    });
    ASSERT_TRUE(banner && banner->Content());
    EXPECT_EQ(banner->Content()->m_TokensLabel->text(), "500 TOKENS!");
    // Growing 0.5 s, staying 2 s and closing 0.5 s make 3 s: at 2.0 s the command must still be
    // waiting, at 3.2 s it has completed.
    Advance(2.0);
    EXPECT_FALSE(done) << "it waits for the banner";
    Advance(1.2);
    EXPECT_TRUE(banner->IsDisposed());
    EXPECT_TRUE(done);
}

}  // namespace
