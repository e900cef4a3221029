/*
 * Runs the notification strip through the screen manager and checks where it is at chosen moments
 * of its rise, rest and exit. The tests step the clock with Advance, so each expectation belongs
 * to a time counted from the start of the slide. They also cover a second notice shown while one
 * is up and a group cleared in mid-slide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rewards/banners/ViewNotificationContent.h"
#include "rewards/banners/ViewNotificationController.h"
#include "rewards/banners/ViewNotificationInitData.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace ScreenTesting;
using Vexlo::Lotto::Notification::ViewNotificationController;
using Vexlo::Lotto::Notification::ViewNotificationInitData;

constexpr char GROUP[] = "UGUI UPPER PROMPT";
// Where the layout puts the strip.
constexpr float REST_Y = -20.0f;

class NotificationBannerTest : public ScreenTest {
protected:
    // Returns once the layout is loaded and before the caller steps the slide, so listeners added
    // then still count the play-in.
    std::shared_ptr<ViewNotificationController> Show(const std::string& message, float delay) {
        auto banner =
            Manager()->Show(Make<ViewNotificationController>(Make<ViewNotificationInitData>(message, delay)));
        WaitLoaded(banner);
        return banner;
    }
    static float StripY(const std::shared_ptr<ViewNotificationController>& banner) {
        return banner->Content()->m_Container->anchoredPosition().y;
    }
};

TEST_F(NotificationBannerTest, TheStripRisesIntoPlaceAndLeavesAfterItsDelayOrStaysWithoutOne) {
    struct Case {
        float delay;
        // Seconds after arriving at which it has started to leave; < 0: it stays.
        float leavesAfter;
    };
    // Delays of 0 and -1 both mean no timer: the strip must still be at rest after 30 s and goes
    // when its group is cleared.
    const Case cases[] = {{1.0f, 1.0f}, {2.5f, 2.5f}, {0.0f, -1}, {-1.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        auto banner = Show("Submitting...", c.delay);
        int playedIn = 0, playedOut = 0;
        banner->OnPlayInComplete.Add([&] { ++playedIn; });
        banner->OnPlayOutComplete.Add([&] { ++playedOut; });
        EXPECT_EQ(banner->Content()->m_MessageLbl->text(), "Submitting...");

        // The first frame starts the slide from 120 below the strip's place.
        Frames(1, 0);
        EXPECT_FLOAT_EQ(StripY(banner), REST_Y - 120);
        Advance(0.25);
        EXPECT_GT(StripY(banner), REST_Y - 120);
        EXPECT_LT(StripY(banner), REST_Y);
        EXPECT_EQ(playedIn, 0);
        // The second 0.25 s ends the 0.5 s slide, so arrival and completion fall in the same step.
        Advance(0.25);
        EXPECT_FLOAT_EQ(StripY(banner), REST_Y);
        EXPECT_EQ(playedIn, 1);

        if (c.leavesAfter < 0) {
            Advance(30);
            EXPECT_FLOAT_EQ(StripY(banner), REST_Y);
            EXPECT_EQ(Active(GROUP), banner);
            Manager()->Clear(GROUP);
            Advance(1);
            EXPECT_TRUE(banner->IsDisposed());
            continue;
        }
        // Brackets the departure: with a delay of 1 s the strip is checked at 0.95 s, still at
        // rest, and at 1.05 s, already lower.
        Advance(c.leavesAfter - 0.05);
        EXPECT_FLOAT_EQ(StripY(banner), REST_Y) << "not yet leaving";
        Advance(0.1);
        EXPECT_LT(StripY(banner), REST_Y) << "leaving";
        // About 0.45 s into the exit the strip is within 2 of -140, yet the play-out must not have
        // completed; the next 0.1 s completes it.
        Advance(0.4);
        EXPECT_NEAR(StripY(banner), REST_Y - 120, 2) << "back down where it came from";
        EXPECT_EQ(playedOut, 0);
        Advance(0.1);
        EXPECT_EQ(playedOut, 1);
        Frames(2);
        EXPECT_TRUE(banner->IsDisposed());
        EXPECT_EQ(Active(GROUP), nullptr);
    }
}

TEST_F(NotificationBannerTest, ASecondNoticeWhileOneShowsIsDropped) {
    auto first = Show("Submitting...", 1.0f);
    Advance(0.3);
    // The Show helper would wait for a load here, and a dropped banner never loads.
    auto second = Manager()->Show(
        Make<ViewNotificationController>(Make<ViewNotificationInitData>("Submitting...", 1.0f)));
    Advance(0.3);
    EXPECT_EQ(Active(GROUP), first);
    EXPECT_EQ(second->Content(), nullptr) << "the second one never loads";
    // This makes 3.1 s in all, past the first banner's rise, 1 s delay and exit, so a queued
    // second one would have had time to appear.
    Advance(2.5);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(Active(GROUP), nullptr) << "nor does it show once the first has gone";
}

TEST_F(NotificationBannerTest, ClearingTheGroupDuringTheSlideEndsTheBannerWithoutItsLateCalls) {
    auto banner = Show("Submitting...", 1.0f);
    int playedIn = 0;
    banner->OnPlayInComplete.Add([&] { ++playedIn; });
    // 0.2 s falls inside the 0.5 s rise, so the clear meets a running slide. The 3 s that follow
    // outlast both the slide and the 1 s delay, which gives a leftover callback time to fire.
    Advance(0.2);
    Manager()->Clear(GROUP);
    Advance(3);
    EXPECT_TRUE(banner->IsDisposed());
    EXPECT_EQ(Active(GROUP), nullptr);
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
