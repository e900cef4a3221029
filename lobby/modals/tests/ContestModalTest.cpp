/*
 * Tests the contest modal from command to dispose, with images fetched from the local test server.
 * The fixture prepares the cache groups and offers Show, which runs the command to completion and
 * returns the active modal. The cases cover the banner's size limits, closing by button and by
 * display time, an empty path, an image that fails to load, and the background fade. Simulated
 * time moves through Advance, while the image download takes real time, so Show has to wait for
 * both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/TextureManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ContestModalContent.h"
#include "lobby/modals/ContestModalController.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::ShowContestModalCommand;
using Vexlo::Lotto::UI::ContestModalContent;
using Vexlo::Lotto::UI::ContestModalController;

class ContestModalTest : public ScreenTesting::ScreenTest {
protected:
    // The groups are created after the app's Init and before any command runs; Show passes
    // "CG_Contests" as the group for its image.
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
        for (const char* group : {"CG_Contests", "CG_LottoCards"})
            Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
                group, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
    }
    // Runs the command for the image and frames until it has completed (within 30 s of wall time:
    // the image comes from the local server). The flag outlives a wait that runs out.
    std::shared_ptr<ContestModalController> Show(const std::string& url, float displayTime) {
        auto done = std::make_shared<bool>(false);
        auto command = Make<ShowContestModalCommand>(url, "CG_Contests", displayTime);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!*done && std::chrono::steady_clock::now() < limit) {
            // Each pass gives the network a short real wait and then steps one frame of 1/60 s, so
            // the download can arrive and the engine can act on it.
            Engine::WebRequest::WaitForNetwork(0.005);
            Engine::Runtime::Step(1.0 / 60.0);
        }
        // This expectation does not stop the helper, so after a timeout it still returns whatever
        // is active; callers therefore assert that the modal is not null.
        EXPECT_TRUE(*done);
        return std::dynamic_pointer_cast<ContestModalController>(Active("UGUI MODAL"));
    }
};

TEST_F(ContestModalTest, TheBannerFitsInsideItsLimitsAndTheCloseButtonSitsBeyondItsCorner) {
    auto modal = Show(server->BaseURL() + "media/banners/banner.jpg", 0);
    ASSERT_NE(modal, nullptr);
    auto content = modal->Content();
    EXPECT_TRUE(content->ContestImage->sceneObject()->activeSelf());
    EXPECT_EQ(content->ContestImageImageRect->sizeDelta(), (Engine::Vector2{20, 10}))
        << "the fixture's own size";
    struct Case {
        int w, h;
        float shownW, shownH;
    };
    // The limits are 850 wide and 700 high, with the proportions kept. 1700x400 is halved to
    // 850x200 by its width, and 600x1400 to 300x700 by its height. 850x400 and 700x700 sit on a
    // limit and stay as they are, while 851 and 701 are one past it and shrink.
    const Case cases[] = {{1700, 400, 850, 200}, {850, 400, 850, 400}, {851, 100, 850, 850.0f * 100 / 851},
                          {600, 1400, 300, 700}, {701, 701, 700, 700}, {700, 700, 700, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        content->SetContentImage(Make<Engine::Texture2D>(c.w, c.h));
        const auto size = content->ContestImageImageRect->sizeDelta();
        EXPECT_FLOAT_EQ(size.x, c.shownW);
        EXPECT_FLOAT_EQ(size.y, c.shownH);
        const auto at = content->ContestImageImageRect->localPosition();
        const auto close = content->CloseBtn->sceneObject()->transform()->localPosition();
        // The button's centre lies 25 beyond the banner's top right corner. For 1700x400, shown as
        // 850x200, that is 450 to the right of the banner's position and 125 above it.
        EXPECT_FLOAT_EQ(close.x, at.x + c.shownW / 2 + 25);
        EXPECT_FLOAT_EQ(close.y, at.y + c.shownH / 2 + 25);
    }
}

TEST_F(ContestModalTest, WithDisplayTimeZeroTheModalStaysUntilItsCloseButton) {
    auto modal = Show(server->BaseURL() + "media/banners/banner.jpg", 0);
    ASSERT_NE(modal, nullptr);
    // A long wait shows that a display time of 0 means no automatic close, rather than an
    // immediate one.
    Advance(30);
    EXPECT_EQ(Active("UGUI MODAL"), modal);
    Tap(modal->Content()->CloseBtn);
    Advance(2);
    EXPECT_EQ(Active("UGUI MODAL"), nullptr);
}

TEST_F(ContestModalTest, ADisplayTimeClosesTheModalByItself) {
    auto modal = Show(server->BaseURL() + "media/banners/banner.jpg", 3);
    ASSERT_NE(modal, nullptr);
    // At 2.5 the display time of 3 has not run out, so the modal must still be there. The next
    // step reaches 4.5, which leaves 1.5 for it to close and play out.
    Advance(2.5);
    EXPECT_EQ(Active("UGUI MODAL"), modal);
    Advance(2);
    EXPECT_EQ(Active("UGUI MODAL"), nullptr);
}

TEST_F(ContestModalTest, AnEmptyPathCompletesAtOnceAndShowsNothing) {
    bool done = false;
    auto command = Make<ShowContestModalCommand>("", "CG_Contests", 0);
    command->OnComplete().Add([&] { done = true; });
    command->Execute();
    // Checked before any frame is advanced, so completion has to happen inside Execute itself.
    EXPECT_TRUE(done);
    Advance(1);
    EXPECT_EQ(Active("UGUI MODAL"), nullptr);
}

TEST_F(ContestModalTest, AnImageThatDidNotLoadLeavesTheBannerHidden) {
    auto modal = Show(server->BaseURL() + "media/banners/missing.jpg", 0);
    // A failed download still completes the command and shows the modal; only the banner object is
    // inactive.
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->Content()->ContestImage->sceneObject()->activeSelf());
    // The modal has no display time to close it, so the test clears it and gives it time to leave
    // before the fixture ends.
    modal->ClearSelf();
    Advance(2);
}

TEST_F(ContestModalTest, TheBackgroundFadesOutAndInAndClosingStopsTheFade) {
    auto modal = Show(server->BaseURL() + "media/banners/banner.jpg", 0);
    ASSERT_NE(modal, nullptr);
    auto content = modal->Content();
    const auto alpha = [&] { return content->Background->color().a; };
    content->FadeOutBackground();
    // Halfway through, the alpha must lie strictly between 0 and 1, which tells a gradual fade
    // from a sudden switch.
    Advance(ContestModalContent::FADE_TIME / 2);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    Advance(ContestModalContent::FADE_TIME);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    content->FadeInBackground();
    Advance(ContestModalContent::FADE_TIME + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    content->FadeOutBackground();
    // Stopping the fade early leaves an alpha that would go on changing if the tween were still
    // alive; the later comparison depends on that.
    Advance(0.1);
    const float stopped = alpha();
    content->ClearAnimations();
    EXPECT_EQ(Engine::Tweening::Tweens::Kill(ContestModalContent::TWEEN_ID), 0) << "none left to stop";
    Advance(1.0);
    EXPECT_FLOAT_EQ(alpha(), stopped);

    // A new fade is started so that the modal closes with one running; the final Kill returning 0
    // then shows that disposal stopped it without a direct ClearAnimations call.
    content->FadeOutBackground();
    modal->ClearSelf();
    Advance(2);
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_EQ(Engine::Tweening::Tweens::Kill(ContestModalContent::TWEEN_ID), 0)
        << "the modal's dispose stopped the fade";
}

}  // namespace
