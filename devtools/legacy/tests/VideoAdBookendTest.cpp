/*
 * Walks the video ad screen through its two fills and the wait between them. The screen slides in,
 * fills its bar to half, raises OnRequiresAdToBeShown and holds still until HandleAdShown starts
 * the second fill, after which it asks to be cleared. Make() builds a screen and counts its
 * requests, and ShowUntilSlideIn() returns the clock time that the tests measure from. An ad
 * reported during the first fill skips the request, and a fill time of zero turns both fills into
 * jumps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/app/VideoAdBookendVO.h"
#include "devtools/legacy/ViewVideoAdBookend.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Vexlo::Lotto::Data::VideoAdBookendVO;
using Vexlo::Lotto::UI::ViewVideoAdBookendController;

namespace {

class VideoAdBookendTest : public LegacyTesting::LegacyScreenTest {
protected:
    std::shared_ptr<ViewVideoAdBookendController> Make(float seconds) {
        // The leading colons are needed because this method has the same name as the global
        // template and hides it inside the class.
        auto vo = ::Make<VideoAdBookendVO>();
        vo->Color = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        vo->Copy = "Keno Copy";
        vo->AnimateTimeSeconds = seconds;
        auto screen = ::Make<ViewVideoAdBookendController>(vo);
        screen->OnRequiresAdToBeShown.Add(screen.get(), [this] {
            ++requests;
            requestedAt = Engine::Time::time();
        });
        return screen;
    }
    // Shows the screen and runs frames until its slide-in has started; the time it started.
    double ShowUntilSlideIn(const std::shared_ptr<ViewVideoAdBookendController>& screen) {
        Manager()->Show(screen, true);
        // The wait also ends on disposal, so a screen that fails to load does not keep it running;
        // the expectation below then reports it. Content is tested first because it is not there
        // until the layout has loaded.
        RunUntilNetwork(
            [&] { return screen->IsDisposed() || (screen->Content() && screen->IsInTransition()); });
        EXPECT_FALSE(screen->IsDisposed());
        return Engine::Time::time();
    }
    static float BarWidth(const std::shared_ptr<ViewVideoAdBookendController>& s) {
        return s->Content()->BarFiller->rectTransform()->sizeDelta().x;
    }
    // The ball moves by its anchor, a fraction of its parent's width, while the bar grows by its
    // size in units.
    static float Ball(const std::shared_ptr<ViewVideoAdBookendController>& s) {
        return s->Content()->Slider->anchorMax().x;
    }
    int requests = 0;
    double requestedAt = 0;
};

// With a fill time of 2.0 s the request is due 0.75 s of slide plus 2.0 s of fill after the start,
// so at 2.75 s. The second fill takes another 2.0 s, counted from HandleAdShown. The tolerance of
// 2.5 / 60 s is two and a half frames at sixty a second.
TEST_F(VideoAdBookendTest, TheAdIsAskedForAfterSlideAndFirstFillAndTheScreenClosesAfterTheSecond) {
    auto screen = Make(2.0f);
    const double start = ShowUntilSlideIn(screen);
    // This refers into the screen's content, so it is not used after the screen has been cleared
    // and disposed.
    const auto& c = *screen->Content();
    EXPECT_EQ(c.MessageLbl->text(), "Keno Copy");
    EXPECT_EQ(c.BarFiller->color(), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(Ball(screen), ViewVideoAdBookendController::BALL_ANCHOR_LEFT);
    EXPECT_FLOAT_EQ(BarWidth(screen), 0.0f);
    // The limit of 5 s ends the loop if the request never comes, and the assertion below then
    // fails.
    while (requests == 0 && Engine::Time::time() - start < 5)
        Frames(1);
    ASSERT_EQ(requests, 1);
    EXPECT_NEAR(requestedAt - start, 2.75, 2.5 / 60);
    EXPECT_FLOAT_EQ(BarWidth(screen), ViewVideoAdBookendController::FILL_HALF);
    EXPECT_FLOAT_EQ(Ball(screen), ViewVideoAdBookendController::BALL_ANCHOR_HALF);
    EXPECT_FALSE(c.FillParticles->emissionEnabled());

    // It waits for the owner, unchanged.
    Advance(3.0);
    EXPECT_FALSE(screen->IsClearRequested());
    const double shown = Engine::Time::time();
    screen->HandleAdShown();
    Frames(1);
    EXPECT_TRUE(c.FillParticles->emissionEnabled());
    while (!screen->IsClearRequested() && Engine::Time::time() - shown < 5)
        Frames(1);
    EXPECT_NEAR(Engine::Time::time() - shown, 2.0, 2.5 / 60);
    EXPECT_FLOAT_EQ(BarWidth(screen), ViewVideoAdBookendController::FILL_MAX);
    EXPECT_FLOAT_EQ(Ball(screen), ViewVideoAdBookendController::BALL_ANCHOR_RIGHT);
    Advance(1.0);
    EXPECT_TRUE(screen->IsControllerDisposed());
    EXPECT_EQ(requests, 1);
}

// At 1.75 s the 0.75 s slide is over and 1 s of the 2 s fill has passed, so the ball stands
// between its left and half anchors. Two frames after HandleAdShown it has moved by less than
// 0.05, which rules out a jump to the half position. Three more seconds are enough to finish, with
// no request raised.
TEST_F(VideoAdBookendTest, AnAdShownDuringTheFirstFillSkipsTheRequestAndGoesOnFromThere) {
    auto screen = Make(2.0f);
    const double start = ShowUntilSlideIn(screen);
    while (Engine::Time::time() - start < 1.75)
        Frames(1);
    const float ball = Ball(screen);
    EXPECT_GT(ball, ViewVideoAdBookendController::BALL_ANCHOR_LEFT);
    EXPECT_LT(ball, ViewVideoAdBookendController::BALL_ANCHOR_HALF);
    screen->HandleAdShown();
    Frames(2);
    EXPECT_GE(Ball(screen), ball);
    EXPECT_LT(Ball(screen), ball + 0.05f);
    Advance(3.0);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(screen->IsClearRequested());
}

// Only the 0.75 s slide is left before the request. The second fill is at its full width within
// two frames of HandleAdShown, and the request to clear comes with it.
TEST_F(VideoAdBookendTest, NoFillTimeMakesEachFillJump) {
    auto screen = Make(0.0f);
    const double start = ShowUntilSlideIn(screen);
    while (requests == 0 && Engine::Time::time() - start < 2)
        Frames(1);
    ASSERT_EQ(requests, 1);
    EXPECT_NEAR(requestedAt - start, 0.75, 2.5 / 60);
    EXPECT_FLOAT_EQ(BarWidth(screen), ViewVideoAdBookendController::FILL_HALF);
    screen->HandleAdShown();
    Frames(2);
    EXPECT_FLOAT_EQ(BarWidth(screen), ViewVideoAdBookendController::FILL_MAX);
    EXPECT_TRUE(screen->IsClearRequested());
}

// The width is 250 times the whole part of width over height, but at least one base. 3840 / 1080
// is 3.56 and gives 3 x 250 = 750, while 1080 / 1920 is 0.56, whose whole part of 0 would leave no
// width and is raised to 1.
TEST_F(VideoAdBookendTest, ThePortraitCameraStillGetsATextureOfOneBaseWidth) {
    struct Case {
        int w, h;
        int textureWidth;
    };
    for (const Case c : {Case{1920, 1080, 250}, Case{3840, 1080, 750}, Case{1080, 1920, 250}}) {
        // The resolution comes before the screen is made and shown, because the texture takes its
        // size from it.
        Engine::Screen::SetResolution(c.w, c.h);
        auto screen = Make(2.0f);
        ShowUntilSlideIn(screen);
        const auto& texture = screen->ParticleRenderTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), c.textureWidth) << c.w << "x" << c.h;
        EXPECT_EQ(texture->height(), 250);
        // Each screen is closed and given a second to finish, so that the next case does not start
        // with the old one still showing.
        screen->ClearSelf();
        Advance(1.0);
        EXPECT_TRUE(screen->IsControllerDisposed());
    }
}

}  // namespace
