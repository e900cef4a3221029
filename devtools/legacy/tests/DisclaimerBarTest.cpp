/*
 * Checks the disclaimer bar's slide in and out on a stepped clock, from the first frame to
 * disposal. Counters fed by the bar's two completion events tell a finished slide from one still
 * under way. The cases cover a full round trip, a clear before the layout has loaded, and a
 * play-in that interrupts a slide out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "devtools/legacy/DisclaimerBarUGUIContent.h"
#include "devtools/legacy/DisclaimerBarUGUIController.h"
#include "devtools/legacy/tests/LegacyScreenTest.h"
#include "framework/content/ContentGroup.h"

using namespace LegacyTesting;
using Vexlo::Lotto::UI::DisclaimerBarUGUIController;

namespace {

// Lets a test start a play-in by hand, as its group would.
class Bar : public DisclaimerBarUGUIController {
public:
    using DisclaimerBarUGUIController::PlayIn;
};

class DisclaimerBarTest : public LegacyScreenTest {
protected:
    // Listens before showing the bar, so no completion is missed, and returns once the layout has
    // loaded.
    std::shared_ptr<Bar> Shown() {
        auto bar = Make<Bar>();
        bar->OnPlayInComplete.Add(bar.get(), [this] { ++playedIn; });
        bar->OnPlayOutComplete.Add(bar.get(), [this] { ++playedOut; });
        Manager()->Show(bar, false);
        WaitLoaded(bar);
        return bar;
    }
    static float Y(const Bar& bar) { return bar.Content()->Visuals->anchoredPosition().y; }
    static void Clear() { Manager()->GetContentGroup("UGUI DISCLAIMER")->Clear(); }
    int playedIn = 0;
    int playedOut = 0;
};

// Laid out at y 0; out-quadratic covers three quarters of the way in half the time.
TEST_F(DisclaimerBarTest, SlidesUpFromAHundredBelowAndBackInHalfASecond) {
    auto bar = Shown();
    ASSERT_EQ(Active("UGUI DISCLAIMER"), bar);
    EXPECT_EQ(bar->Content()->DisclaimerLbl->text(),
              "Apple is not a sponsor nor is involved in any way with these contests or sweepstakes");
    EXPECT_NEAR(Y(*bar), -100.0f, 5.0f);
    Advance(0.25);
    EXPECT_NEAR(Y(*bar), -25.0f, 3.0f);
    EXPECT_EQ(playedIn, 0);
    // Together with the 0.25 s above this makes 0.52 s, just past the end of the slide.
    Advance(0.27);
    EXPECT_EQ(playedIn, 1);
    EXPECT_FLOAT_EQ(Y(*bar), 0.0f);

    Clear();
    Advance(0.25);
    EXPECT_NEAR(Y(*bar), -75.0f, 3.0f);
    EXPECT_EQ(playedOut, 0);
    Advance(0.27);
    EXPECT_EQ(playedOut, 1);
    Frames(2);
    EXPECT_TRUE(bar->IsDisposed());
}

TEST_F(DisclaimerBarTest, HiddenBeforeItsLayoutLoadsItGoesAtOnce) {
    auto bar = Make<Bar>();
    bar->OnPlayOutComplete.Add(bar.get(), [this] { ++playedOut; });
    Manager()->Show(bar, false);
    Frames(2, 0);
    ASSERT_EQ(Active("UGUI DISCLAIMER"), bar) << "loading";
    ASSERT_FALSE(bar->Content());
    Clear();
    EXPECT_EQ(playedOut, 1) << "no slide without a layout";
    EXPECT_TRUE(bar->IsDisposed());
    // The layout that was on its way arrives at nobody.
    Advance(1.0);
    EXPECT_FALSE(Active("UGUI DISCLAIMER"));
}

TEST_F(DisclaimerBarTest, APlayInDuringASlideRestsWhereTheBarIs) {
    auto bar = Shown();
    Advance(0.6);
    Clear();
    Advance(0.1);
    const float at = Y(*bar);
    // Both bounds make sure the bar was caught mid-slide.
    ASSERT_LT(at, -1.0f);
    ASSERT_GT(at, -99.0f);
    bar->PlayIn();
    // The play-in takes the current height as its resting place and starts 100 below it: caught at
    // -30, the bar jumps to -130 and comes to rest at -30.
    EXPECT_FLOAT_EQ(Y(*bar), at - 100.0f);
    Advance(0.55);
    EXPECT_FLOAT_EQ(Y(*bar), at);
}

}  // namespace
