/*
 * Tests the black blocker that covers the screen, driving it through the app context or directly
 * and watching its scene object, the alpha of its overlay and a separate overlay camera. The
 * expected moments follow one timeline: a hide waits the post-ad delay, fades for one second and
 * then switches the blocker off, while the camera goes 0.1 s before the fade. Advance steps that
 * time in seconds. Tests that make a blocker for each case clear its group and run a frame before
 * the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/application/TApplication.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/ViewLottoBlockerContent.h"
#include "shell/screens/ViewLottoBlockerController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::ViewLottoBlockerController;

namespace {

// One frame at 60 frames per second, in seconds; the tests use it to stop just before or just
// after a due moment.
constexpr double kFrame = 1.0 / 60.0;

class BlockerTest : public ScreenTest {
protected:
    // Replaces the whole AppData with a new one holding only a config, so data set on the old one
    // earlier in a test is lost.
    void SetDelay(float seconds) {
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SetPostAdTransitionDelay(seconds);
    }
    // The blocker is returned before its layout has loaded. Callers must run WaitLoaded before
    // Covering or Alpha, which use Content() without a check.
    std::shared_ptr<ViewLottoBlockerController> Blocker() {
        auto app = AppContent::Instance();
        app->InitBlockerView();
        auto blocker = app->BlockerController();
        EXPECT_EQ(blocker->ContentGroupID(), "UGUI BLOCKER");
        return blocker;
    }
    static bool Covering(const std::shared_ptr<ViewLottoBlockerController>& b) {
        return b->Content()->SceneObject()->activeSelf();
    }
    static float Alpha(const std::shared_ptr<ViewLottoBlockerController>& b) {
        return b->Content()->BlackOverlay->color().a;
    }
};

// The requests go out between the making of the blocker and the arrival of its layout. For {false,
// true} the last one is a show, so the blocker loads opaque; with no request it loads switched
// off.
TEST_F(BlockerTest, RequestsBeforeTheLayoutArrivesAreKeptTheLastOneCounting) {
    struct Case {
        const char* name;
        std::vector<bool> requests;  // true: show
        bool covering;
    };
    for (const Case& c :
         {Case{"none", {}, false}, Case{"show", {true}, true}, Case{"hide", {false}, false},
          Case{"show, then hide", {true, false}, false}, Case{"hide, then show", {false, true}, true}}) {
        SCOPED_TRACE(c.name);
        auto blocker = Blocker();
        for (bool show : c.requests) {
            if (show)
                AppContent::Instance()->ShowBlocker();
            else
                AppContent::Instance()->HideBlocker();
        }
        WaitLoaded(blocker);
        // No time is advanced after the load, so a kept hide has to leave alpha at 0 at once,
        // without a fade.
        EXPECT_EQ(Covering(blocker), c.covering);
        EXPECT_FLOAT_EQ(Alpha(blocker), c.covering ? 1.0f : 0.0f);
        EXPECT_EQ(blocker->Content()->BlackOverlay->color().r, 0.0f) << "black";
        // The clear takes effect by the next frame, and the disposal is confirmed before the next
        // case makes its own blocker.
        AppContent::Instance()->ContentManager->Clear("UGUI BLOCKER");
        Frames(1);
        EXPECT_TRUE(blocker->IsDisposed());
    }
}

TEST_F(BlockerTest, HidingWaitsThePostAdDelayFadesForOneSecondThenSwitchesOff) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        SetDelay(delay);
        auto blocker = Blocker();
        WaitLoaded(blocker);
        EXPECT_FALSE(Covering(blocker));

        AppContent::Instance()->ShowBlocker();
        EXPECT_TRUE(Covering(blocker));
        EXPECT_FLOAT_EQ(Alpha(blocker), 1) << "opaque at once";

        AppContent::Instance()->HideBlocker();
        // With no delay the fade starts straight away, so there is no opaque stretch to check.
        if (delay > 0) {
            Advance(delay);
            EXPECT_FLOAT_EQ(Alpha(blocker), 1) << "still opaque through the delay";
        }
        // Half way through the fade only a value strictly between the ends is expected, which
        // leaves the shape of the curve open.
        Advance(0.5);
        EXPECT_GT(Alpha(blocker), 0);
        EXPECT_LT(Alpha(blocker), 1);
        // Stops one frame short of the end: 0.5 + 0.5 - 1/60 is about 0.983 s into the fade, and
        // the blocker must still be on.
        Advance(0.5 - kFrame);
        EXPECT_TRUE(Covering(blocker));
        Advance(kFrame);
        EXPECT_FLOAT_EQ(Alpha(blocker), 0);
        EXPECT_FALSE(Covering(blocker)) << "switched off once faded";

        AppContent::Instance()->ContentManager->Clear("UGUI BLOCKER");
        Frames(1);
    }
}

TEST_F(BlockerTest, AShowDuringTheDelayKeepsTheScreenCovered) {
    SetDelay(0.5f);
    auto blocker = Blocker();
    WaitLoaded(blocker);
    blocker->Show();
    blocker->Hide();
    Advance(0.3);
    blocker->Show();
    // The show came 0.3 s into a delay of 0.5 s. A hide that was still pending would need 0.2 s
    // more and 1 s of fade, so after 2 s it would have uncovered the screen.
    Advance(2);
    EXPECT_TRUE(Covering(blocker));
    EXPECT_FLOAT_EQ(Alpha(blocker), 1);
    EXPECT_TRUE(blocker->IsShowing());
}

TEST_F(BlockerTest, WhileItCoversTheScreenTheBlockerTakesEveryTap) {
    SetDelay(0);
    auto blocker = Blocker();
    WaitLoaded(blocker);
    int pressed = 0;
    auto vo = Vexlo::Lotto::Data::GenericErrorDataVO::Create();
    Vexlo::Lotto::Data::GenericErrorDataVOExtensions::AddButton(
        vo, "OK", [&] { ++pressed; }, false, false);
    // The dialog is made after the blocker and must still lie under it, so creation order does not
    // decide which one gets the tap.
    auto dialog = AppContent::Instance()->ShowGenericError(vo, std::nullopt);
    WaitLoaded(dialog);
    // Lets the dialog finish its slide, so that the taps meet the button at rest.
    Advance(0.5);

    AppContent::Instance()->ShowBlocker();
    Tap(dialog->Content()->ActionButtonOne);
    EXPECT_EQ(pressed, 0) << "the dialog lies under the blocker";
    AppContent::Instance()->HideBlocker();
    Advance(1);
    EXPECT_FALSE(Covering(blocker));
    // The same tap now gets through, which shows that the blocker stopped the first one and not a
    // wrong position.
    Tap(dialog->Content()->ActionButtonOne);
    EXPECT_EQ(pressed, 1);
}

// The camera is due to go off at the delay minus 0.1 s, but not before the hide: 0.5 gives 0.4,
// while 0.05 and 0 both give zero and so the first frame.
TEST_F(BlockerTest, TheBlackOverlayComesWithTheBlockerAndGoesJustBeforeItsFade) {
    struct Case {
        float delay;
        double onUntil;  // seconds after the hide while the overlay is still on
        double offBy;    // and by when it is off
    };
    auto camera = Engine::SceneObject::Create("Black Overlay Camera")->AddComponent<Engine::Camera>();
    // Starts off, so finding it on later can only come from the show.
    camera->sceneObject()->SetActive(false);
    AppContent::Instance()->BlackOverlayCamera = camera;
    auto blocker = Blocker();
    WaitLoaded(blocker);
    // 0.4 s is due on the frame after 0.4 s: 0.5f - 0.1f is a hair above 0.4.
    for (const Case& c :
         {Case{0.5f, 0.4 - kFrame, 0.4 + kFrame}, Case{0.05f, 0, kFrame}, Case{0, 0, kFrame}}) {
        SCOPED_TRACE(c.delay);
        // One blocker serves all three cases, so a new delay has to count for a blocker that
        // already exists.
        SetDelay(c.delay);
        AppContent::Instance()->ShowBlocker();
        EXPECT_TRUE(camera->sceneObject()->activeSelf());
        AppContent::Instance()->HideBlocker();
        // For the two short delays this advances by 0: the hide itself must leave the camera on,
        // and the next frame turns it off.
        Advance(c.onUntil);
        EXPECT_TRUE(camera->sceneObject()->activeSelf());
        Advance(c.offBy - c.onUntil);
        EXPECT_FALSE(camera->sceneObject()->activeSelf());
        // Longer than the longest delay and fade together, 0.5 + 1 s, so the blocker is done
        // before the next show.
        Advance(2);
    }
}

TEST_F(BlockerTest, WithoutABlockerAHideIsSkipped) {
    // No blocker has been made here. The hide has to log that it was skipped, and the show must
    // not create one, so the group stays empty.
    AppContent::Instance()->HideBlocker();
    AppContent::Instance()->ShowBlocker();
    EXPECT_TRUE(Engine::Log::Contains("HideBlocker SKIPPED"));
    EXPECT_EQ(Active("UGUI BLOCKER"), nullptr);
}

// The application object without its start-up: here it only turns the engine's focus changes
// into the application's events.
class FocusOnlyApplication : public Tarsil::Core::TApplication {
public:
    void OnCreate() override {}
};

TEST_F(BlockerTest, LosingFocusToAnAdCoversTheAppUntilFocusReturns) {
    struct Case {
        const char* name;
        bool blocker;  // made by the sign-in hand-off
        bool adStart;
        bool covered;
    };
    const float delay = 0.5f;
    auto camera = Engine::SceneObject::Create("Black Overlay Camera")->AddComponent<Engine::Camera>();
    camera->sceneObject()->SetActive(false);
    Engine::SceneObject::Create("Application")->AddComponent<FocusOnlyApplication>();
    auto app = AppContent::Instance();
    app->BlackOverlayCamera = camera;
    app->Init();
    SetDelay(delay);
    for (const Case& c :
         {Case{"before the sign-in hand-off", false, true, false},
          Case{"a pause without an ad", true, false, false}, Case{"away for an ad", true, true, true}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<ViewLottoBlockerController> blocker;
        if (c.blocker) {
            blocker = Blocker();
            WaitLoaded(blocker);
        }
        if (c.adStart) app->HandleAdShowStart("mopub");
        Engine::Runtime::SetApplicationFocus(false);
        EXPECT_FALSE(app->WasAwayForAd()) << "the loss of focus takes the ad start";
        // Covering takes both a blocker and an ad start. The first case has only the ad start and
        // the second only the blocker, so the camera stays off in both.
        EXPECT_EQ(camera->sceneObject()->activeSelf(), c.covered);
        if (blocker) {
            EXPECT_EQ(Covering(blocker), c.covered);
        }
        Advance(1);
        Engine::Runtime::SetApplicationFocus(true);
        EXPECT_TRUE(Engine::Log::Contains("HandleFocusReturn"));
        EXPECT_EQ(Engine::Log::Contains("HideBlocker SKIPPED"), !c.blocker);
        if (c.covered) {
            // This is 0.5 - 0.1 - 1/60, about 0.383 s after the return, with the overlay still on.
            // Two frames later, at about 0.417 s, it must be off.
            Advance(delay - 0.1 - kFrame);
            EXPECT_TRUE(camera->sceneObject()->activeSelf());
            EXPECT_FLOAT_EQ(Alpha(blocker), 1);
            Advance(2 * kFrame);
            EXPECT_FALSE(camera->sceneObject()->activeSelf()) << "the overlay goes 0.1 s before the fade";
            // Now about 1.017 s after the return. The fade runs from 0.5 to 1.5 s, so this is its
            // middle, and the next 0.5 s goes past its end.
            Advance(0.1 + 0.5);
            EXPECT_GT(Alpha(blocker), 0);
            EXPECT_LT(Alpha(blocker), 1) << "fading";
            Advance(0.5);
            EXPECT_FALSE(Covering(blocker));
        }
        Advance(2);
        EXPECT_FALSE(camera->sceneObject()->activeSelf());
        if (blocker) {
            EXPECT_FALSE(Covering(blocker));
            app->ContentManager->Clear("UGUI BLOCKER");
            Frames(1);
        }
        // Contains looks through the kept log, so the skipped hide of the first case would
        // otherwise fail the check in the second.
        Engine::Log::Clear();
    }
}

}  // namespace
