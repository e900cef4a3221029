/*
 * Drives the lotto loader through AppContent and checks what shows and which callbacks run, frame
 * by frame. A test asks AppContent for a loader, waits for its layout with Shown(), moves time on
 * with Advance and then reads alphas, colours, balls or the journal. AppContent forgets a loader
 * as soon as it is asked to hide, while the controller lives on in its content group until its
 * fade has ended, so Loader() and Shown() can disagree. Fades take 0.3 s each way, and several
 * tests stop one frame short of that to pin the exact end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "path/data/CachedImageVO.h"
#include "shell/screens/LoaderInitDataVO.h"
#include "shell/screens/PreloaderBallElement.h"
#include "shell/screens/ViewLottoLoaderContent.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::LoaderInitDataVO;
using Vexlo::Lotto::UI::PreloaderBallElement;
using Vexlo::Lotto::UI::ViewLottoLoaderController;

namespace {

using Journal = std::vector<std::string>;
// One step at 60 frames a second. Subtracting it stops a test on the last frame before a fade
// ends: 0.3 - 1/60 is about 0.283 s.
constexpr double kFrame = 1.0 / 60.0;

// Takes channels from 0 to 255 and makes an opaque colour, for example 0x57 = 87 gives 87 / 255 =
// 0.341. The results are compared with exact equality, so the division has to stay in float.
constexpr Engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The z rotation in degrees, from -180 to 180.
float Swing(const std::shared_ptr<PreloaderBallElement>& ball) {
    // A swing to the negative side can read as an angle near the full turn: 315 becomes 315 - 360
    // = -45, the sign the swing test expects.
    float z = ball->BallAnchor->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Answers from the orange look alone but also expects the white look to be its opposite, so a ball
// that shows both or neither fails in whichever test asks.
bool Orange(const std::shared_ptr<PreloaderBallElement>& ball) {
    const bool orange = ball->BallOrange->sceneObject()->activeSelf();
    EXPECT_NE(orange, ball->BallWhite->sceneObject()->activeSelf()) << "exactly one look shows";
    return orange;
}

class LoaderTest : public ScreenTest {
protected:
    // The loader AppContent remembers at this moment. It is null once a hide was asked for, even
    // if that loader is still fading out.
    std::shared_ptr<ViewLottoLoaderController> Loader() const {
        return AppContent::Instance()->ViewLottoLoader();
    }
    // Looks in the content group instead of asking AppContent, and waits until the active loader
    // has its layout. Let an earlier loader leave first: one that is fading out already has
    // content and could satisfy the wait. Callers assert the result before using it.
    std::shared_ptr<ViewLottoLoaderController> Shown() {
        std::shared_ptr<ViewLottoLoaderController> loader;
        RunUntilNetwork([&] {
            loader = std::dynamic_pointer_cast<ViewLottoLoaderController>(Active("UGUI LOADER"));
            return loader && loader->Content();
        });
        return loader;
    }
    // Needs a loader whose layout has arrived, because Content() is null until then. The same
    // holds for the visuals below.
    static float BackgroundAlpha(const std::shared_ptr<ViewLottoLoaderController>& l) {
        return l->Content()->m_BackgroundCanvasGroup->alpha();
    }
    static float VisualsAlpha(const std::shared_ptr<ViewLottoLoaderController>& l) {
        return l->Content()->m_VisualsCanvasGroup->alpha();
    }

    // Callbacks append to this as they run, so one comparison checks their order and their number
    // together.
    Journal journal;
};

TEST_F(LoaderTest, ALoaderAskedForTwiceShowsOnceFadesInAndCallsBackOnce) {
    auto app = AppContent::Instance();
    app->ShowViewLottoLoader([&] { journal.push_back("first shown"); });
    app->ShowViewLottoLoader([&] { journal.push_back("second asked"); });
    EXPECT_EQ(journal, Journal{"second asked"}) << "a second request hears at once";
    EXPECT_TRUE(Engine::Log::Contains("AppContent.ShowViewLottoLoader : LOADER ALREADY SHOWN"));

    auto loader = Shown();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader, Loader());
    // The layout has just arrived and the visuals are still at alpha 0, so this listener is in
    // place before the play-in can end.
    loader->OnPlayInComplete.Add([&] { journal.push_back("played in"); });
    // Still one after two calls to show: the second was answered by AppContent without counting as
    // another request on the loader.
    EXPECT_EQ(loader->ShowRequests(), 1);
    EXPECT_FLOAT_EQ(VisualsAlpha(loader), 0);
    Advance(0.15);
    EXPECT_GT(VisualsAlpha(loader), 0);
    EXPECT_LT(BackgroundAlpha(loader), 1);
    // Together with the step before, this reaches 0.3 s less one frame, so the single frame that
    // follows must end the fade.
    Advance(0.15 - kFrame);
    EXPECT_EQ(journal.size(), 1u) << "not before the fade-in has ended";
    Advance(kFrame);
    EXPECT_FLOAT_EQ(VisualsAlpha(loader), 1);
    EXPECT_FLOAT_EQ(BackgroundAlpha(loader), 1);
    EXPECT_EQ(journal, (Journal{"second asked", "first shown", "played in"}))
        << "the shown-callback runs before the group learns of the play-in";
    // Two seconds more give a repeated callback time to turn up; the journal must keep its three
    // entries.
    Advance(2);
    EXPECT_EQ(journal.size(), 3u);

    // The hide callback waits for the fade, while a second hide finds no remembered loader and is
    // answered at once. That is why "hidden again" enters the journal before "hidden".
    app->HideViewLottoLoader([&] { journal.push_back("hidden"); });
    EXPECT_EQ(Loader(), nullptr) << "forgotten at once, not when the fade ends";
    app->HideViewLottoLoader([&] { journal.push_back("hidden again"); });
    EXPECT_TRUE(Engine::Log::Contains("AppContent.HideViewLottoLoader : LOADER ALREADY HIDING"));
    EXPECT_EQ(journal.back(), "hidden again");
    Advance(0.3 - kFrame);
    EXPECT_FALSE(loader->IsDisposed());
    Advance(kFrame);
    EXPECT_EQ(journal.back(), "hidden");
    EXPECT_TRUE(loader->IsDisposed());
}

TEST_F(LoaderTest, ALoaderHiddenAndShownAgainBeforeItsLayoutArrivesMakesWayAtOnce) {
    auto app = AppContent::Instance();
    app->ShowViewLottoLoader();
    // One frame is enough to make the loader active in its group but not to bring its layout,
    // which the two assertions below confirm.
    Frames(1);
    auto first = std::dynamic_pointer_cast<ViewLottoLoaderController>(Active("UGUI LOADER"));
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->Content()) << "still loading";
    app->HideViewLottoLoader();
    app->ShowViewLottoLoader([&] { journal.push_back("second shown"); });
    // No frame runs between the second show and this check, so the first loader has to be disposed
    // inside that call.
    EXPECT_TRUE(first->IsDisposed()) << "nothing to fade out";
    auto second = Shown();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    Advance(0.5);
    EXPECT_EQ(journal, Journal{"second shown"});
    app->HideViewLottoLoader();
    Advance(0.5);
}

TEST_F(LoaderTest, HidingALoaderWhoseLayoutHasNotArrivedCallsBackAndNothingShows) {
    auto app = AppContent::Instance();
    app->ShowViewLottoLoader();
    // Taken from AppContent because Shown() would wait for the layout, and this test needs the
    // hide to come before it.
    auto loader = Loader();
    ASSERT_TRUE(loader);
    bool hidden = false;
    app->HideViewLottoLoader([&] { hidden = true; });
    EXPECT_TRUE(hidden) << "no play-out that would call back is sure to come";
    // The next loader takes the group over: the unshown one goes without a fade it cannot do.
    app->ShowViewLottoLoader();
    auto next = Loader();
    ASSERT_TRUE(next);
    // Waits for both events, as the old loader's disposal and the new one's layout need not fall
    // on the same frame.
    RunUntilNetwork([&] { return loader->IsDisposed() && next->Content() != nullptr; });
    EXPECT_TRUE(loader->IsDisposed());
    EXPECT_FALSE(next->IsDisposed());
    app->HideViewLottoLoader();
    Advance(0.5);
    EXPECT_TRUE(next->IsDisposed());
    EXPECT_FALSE(app->IsViewLottoLoaderShown());
}

TEST_F(LoaderTest, TheLoaderWearsTheLottoSkinUnlessAGameGivesItsOwn) {
    auto app = AppContent::Instance();
    {
        SCOPED_TRACE("lotto skin");
        app->ShowViewLottoLoader();
        auto loader = Shown();
        ASSERT_TRUE(loader);
        auto ui = loader->Content();
        EXPECT_EQ(ui->Background->color(), Rgb(0x57, 0x0E, 0x61));
        EXPECT_EQ(ui->LoadingLabel->color(), Rgb(0xF4, 0xAB, 0xFF));
        EXPECT_EQ(ui->Vignette->color(), Engine::Color::black());
        EXPECT_EQ(ui->LoadingLabel->text(), "LOADING");
        EXPECT_TRUE(ui->LottoLogo->sceneObject()->activeSelf());
        EXPECT_FALSE(ui->KenoLogo->sceneObject()->activeSelf());
        EXPECT_FALSE(ui->DownloadedLogo->sceneObject()->activeSelf());
        EXPECT_TRUE(ui->ParticleGrid->activeSelf());
        // The position marked as the middle is the one the loader takes with this skin.
        EXPECT_EQ(ui->m_LoaderPosition->anchoredPosition(), ui->m_LoaderPositionMiddle->anchoredPosition());
        EXPECT_TRUE(ui->Visuals->sceneObject()->activeSelf());
        app->HideViewLottoLoader();
        // Lets the fade end so that the group is empty before the next block shows its own loader.
        Advance(0.3);
        EXPECT_TRUE(loader->IsDisposed());
    }
    {
        SCOPED_TRACE("a game's skin");
        // All three colours differ, so a mix-up between them would show, and the vignette's alpha
        // of 0.5 checks that transparency is carried over too.
        const Engine::Color background{0.1f, 0.2f, 0.3f, 1}, vignette{0.4f, 0.5f, 0.6f, 0.5f},
            text{1, 0, 0, 1};
        bool shown = false;
        // The logo is null here. Giving init data is enough to put the lotto logo and the particle
        // grid away and to switch on the downloaded logo's object.
        app->ShowViewLottoLoader(Make<LoaderInitDataVO>(nullptr, background, vignette, text),
                                 [&] { shown = true; });
        auto loader = Shown();
        ASSERT_TRUE(loader);
        auto ui = loader->Content();
        EXPECT_EQ(ui->Background->color(), background);
        EXPECT_EQ(ui->Vignette->color(), vignette);
        EXPECT_EQ(ui->LoadingLabel->color(), text);
        EXPECT_FALSE(ui->LottoLogo->sceneObject()->activeSelf());
        EXPECT_TRUE(ui->DownloadedLogo->sceneObject()->activeSelf());
        EXPECT_FALSE(ui->ParticleGrid->activeSelf());
        Advance(0.3 - kFrame);
        EXPECT_FALSE(shown);
        Advance(kFrame);
        EXPECT_TRUE(shown) << "the skinned show calls back once the loader has played in";
    }
}

TEST_F(LoaderTest, TheKenoSkinShowsTheKenoLogoOnItsOwnColours) {
    AppContent::Instance()->ShowViewLottoLoader();
    auto loader = Shown();
    ASSERT_TRUE(loader);
    auto ui = loader->Content();
    // The loader came up in the lotto skin, so applying this one must also switch the lotto logo
    // off, not only the Keno logo on.
    ui->ApplyKenoSkin();
    EXPECT_EQ(ui->Background->color(), Rgb(0x2B, 0x29, 0x74));
    EXPECT_EQ(ui->LoadingLabel->color(), Engine::Color::white());
    EXPECT_TRUE(ui->KenoLogo->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->LottoLogo->sceneObject()->activeSelf());
    AppContent::Instance()->HideViewLottoLoader();
    Advance(0.3);
}

TEST_F(LoaderTest, AGamesLogoStillDownloadingShowsOnlyOnceItArrivesAndFitsItsContainer) {
    Engine::Screen::SetResolution(1600, 900);
    auto app = AppContent::Instance();
    auto logo = Make<Vexlo::Lotto::Data::CachedImageVO>("https://games.example/logo.png", "CG_Logos");
    // A new record stands on its default image until SetImage is called, which is what makes the
    // logo count as still downloading.
    ASSERT_TRUE(logo->IsDefaultImage());
    app->ShowViewLottoLoader(
        Make<LoaderInitDataVO>(logo, Engine::Color::black(), Engine::Color::black(), Engine::Color::white()),
        std::function<void()>());
    auto loader = Shown();
    ASSERT_TRUE(loader);
    auto ui = loader->Content();
    // The scale grows linearly with the aspect ratio, from 0.694444 at 1.25 to 1 at 2.0. For 1600
    // x 900 the ratio is 1.7778, which is 0.7037 of the way, so the scale is 0.7037 x 0.305556 +
    // 0.694444 = 0.9095.
    const float scale = ((1600.0f / 900.0f) - 1.25f) / 0.75f * 0.305556f + 0.694444f;
    EXPECT_NEAR(ui->Visuals->localScale().x, scale, 1e-4f) << "the visuals take the full-screen scale";
    // Ends the loader's own fade-in first, so the alpha of 0 checked below belongs to the logo and
    // not to the screen.
    Advance(0.3);
    EXPECT_FALSE(ui->DownloadedLogo->texture()) << "nothing to show while it downloads";
    EXPECT_FLOAT_EQ(ui->DownloadedLogo->color().a, 0);

    // The picture arrives: a 300 x 100 logo in a 600 x 300 container fits its width.
    auto picture = Make<Engine::Texture2D>(300, 100);
    // The loader hears of the image within this call: the texture is checked before another frame
    // has run.
    logo->SetImage(picture);
    EXPECT_EQ(ui->DownloadedLogo->texture(), picture);
    auto fitter = ui->DownloadedLogo->sceneObject()->GetComponent<Engine::UI::AspectRatioFitter>();
    ASSERT_TRUE(fitter);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 3.0f);
    EXPECT_EQ(fitter->aspectMode(), Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    // The ratio is 300 / 100 = 3. At the full width of 600 the height is 600 / 3 = 200, which fits
    // into 300; filling the height would need a width of 900.
    EXPECT_FLOAT_EQ(ui->DownloadedLogo->rectTransform()->rect().width, 600);
    EXPECT_FLOAT_EQ(ui->DownloadedLogo->rectTransform()->rect().height, 200);
    // The logo has a 0.3 s fade of its own that starts when the picture arrives, so half of that
    // time leaves it partly visible.
    Advance(0.15);
    EXPECT_GT(ui->DownloadedLogo->color().a, 0);
    EXPECT_LT(ui->DownloadedLogo->color().a, 1);
    Advance(0.15);
    EXPECT_FLOAT_EQ(ui->DownloadedLogo->color().a, 1);

    // Later changes of the record no longer reach the loader.
    logo->SetImage(Make<Engine::Texture2D>(10, 10));
    EXPECT_EQ(ui->DownloadedLogo->texture(), picture);
    app->HideViewLottoLoader();
    Advance(0.3);
    // The test made the record, so it disposes it, after the loader has had its 0.3 s to leave.
    logo->Dispose();
}

TEST_F(LoaderTest, AProgressSourceCountsLightsABallEvery20PercentAndClosesTheLoader) {
    auto app = AppContent::Instance();
    float progress = 0;
    // The shown-callback is empty. The progress source captures the local by reference, so the
    // loader sees each new value on the next frame.
    app->ShowViewLottoLoader(std::function<void()>(), [&] { return progress; });
    auto loader = Shown();
    ASSERT_TRUE(loader);
    Advance(0.3);
    auto ui = loader->Content();
    ASSERT_EQ(ui->BallElements.size(), 5u);

    struct Step {
        float progress;
        const char* label;
        int lit;  // balls 0 .. lit-1 are lit for good
    };
    // A ball lights at each full 20 percent: 0.39 gives one and 0.45 gives two. The label is
    // rounded while balls and closing go by the unrounded value, so 0.999 reads 100% with the
    // fifth ball unlit and the loader still open.
    for (const Step& s :
         {Step{0, "LOADING 0%", 0}, Step{0.2f, "LOADING 20%", 1}, Step{0.39f, "LOADING 39%", 1},
          Step{0.45f, "LOADING 45%", 2}, Step{0.5f, "LOADING 50%", 2}, Step{0.6f, "LOADING 60%", 3},
          Step{0.8f, "LOADING 80%", 4}, Step{0.999f, "LOADING 100%", 4}}) {
        SCOPED_TRACE(s.label);
        progress = s.progress;
        Frames(1);
        EXPECT_EQ(ui->LoadingLabel->text(), s.label);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ui->BallElements[i]->IsEnabled(), i < s.lit) << "ball " << i;
        EXPECT_FALSE(loader->IsClearRequested());
    }

    progress = 1;
    Frames(1);
    for (const auto& ball : ui->BallElements)
        EXPECT_TRUE(ball->IsEnabled());
    // Reaching 1 is enough, and no hide call is needed. It happens within the same frame that
    // lights the last ball.
    EXPECT_TRUE(loader->IsClearRequested()) << "the loader closes itself at 100 %";
    EXPECT_EQ(Loader(), nullptr) << "and the app context forgets it";

    bool hidden = false;
    app->HideViewLottoLoader([&] { hidden = true; });
    EXPECT_TRUE(hidden) << "a hide finds it already leaving";

    // Empties the log so that the line looked for below can only come from the show that follows.
    Engine::Log::Clear();
    bool nextShown = false;
    app->ShowViewLottoLoader([&] { nextShown = true; });
    EXPECT_TRUE(Engine::Log::Contains("AppContent.ShowViewLottoLoader : SHOWING LOADER"));
    EXPECT_FALSE(nextShown);
    // The old loader needs its 0.3 s to fade out. Waiting here also keeps Shown() from finding it
    // in place of the next one.
    Advance(0.3);
    EXPECT_TRUE(loader->IsDisposed());
    auto next = Shown();
    ASSERT_TRUE(next);
    EXPECT_NE(next, loader);
    Advance(0.3);
    EXPECT_TRUE(nextShown) << "the next loader shows and calls back";
}

TEST_F(LoaderTest, TheEndBallsSwingInTurnForAsLongAsTheLoaderShows) {
    AppContent::Instance()->ShowViewLottoLoader();
    auto loader = Shown();
    ASSERT_TRUE(loader);
    // These references point into the content's own list of balls, which the local loader pointer
    // keeps alive for the whole test.
    const auto& balls = loader->Content()->BallElements;
    const auto& first = balls.front();
    const auto& last = balls.back();
    // No ball is lit, so the swinging below does not depend on progress.
    for (const auto& ball : balls)
        EXPECT_FALSE(ball->IsEnabled());

    // Times count from when the layout was ready. The end balls take turns a second apart, so the
    // first is out at 0.5 and 2.5 and the last at 1.5.
    struct Moment {
        double at;
        float firstSwing, lastSwing, firstShadowX, lastShadowX;
        bool firstOrange, lastOrange;
    };
    double now = 0;
    for (const Moment& m : {Moment{0.5, -45, 0, -53, 0, true, false}, Moment{1.5, 0, 45, 0, 53, false, true},
                            Moment{2.5, -45, 0, -53, 0, true, false}}) {
        SCOPED_TRACE(m.at);
        // The moments are absolute, so only the difference is played: from 0.5 to 1.5 is a step of
        // 1 s.
        Advance(m.at - now);
        now = m.at;
        EXPECT_NEAR(Swing(first), m.firstSwing, 0.01f);
        EXPECT_NEAR(Swing(last), m.lastSwing, 0.01f);
        EXPECT_NEAR(first->Shadow->anchoredPosition().x, m.firstShadowX, 0.01f);
        EXPECT_NEAR(last->Shadow->anchoredPosition().x, m.lastShadowX, 0.01f);
        // A shadow that has moved out is also drawn at half size, so a nonzero expected x tells
        // which scale to expect.
        EXPECT_NEAR(first->Shadow->localScale().x, m.firstShadowX != 0 ? 0.5f : 1.0f, 0.01f);
        EXPECT_EQ(Orange(first), m.firstOrange);
        EXPECT_EQ(Orange(last), m.lastOrange);
        EXPECT_NEAR(Swing(balls[2]), 0, 0.01f) << "the middle balls hang still";
    }

    // Lit for good, a ball stays orange through the white step at the end of its swing.
    first->SetEnabledFinal();
    Advance(0.5);
    EXPECT_TRUE(Orange(first));
    // Takes back both the lasting light and the pose. No frame runs before the checks, so the
    // values must be set directly and not eased back.
    first->Reset();
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(Orange(first));
    EXPECT_NEAR(Swing(first), 0, 0.01f);
    EXPECT_EQ(first->Shadow->anchoredPosition(), (Engine::Vector2{0, -35}));
    EXPECT_EQ(first->Shadow->localScale(), Engine::Vector3::one());
}

}  // namespace

// Nothing replaces the hidden loader here, so it has to leave its group by itself. The
// shown-callback must stay silent, since the loader never played in.
TEST_F(LoaderTest, ALoaderHiddenBeforeItHasLoadedStillCallsTheHideBack) {
    auto app = AppContent::Instance();
    app->ShowViewLottoLoader([&] { journal.push_back("shown"); });
    auto loader = Loader();
    ASSERT_TRUE(loader);
    app->HideViewLottoLoader([&] { journal.push_back("hidden"); });
    RunUntilNetwork([&] { return loader->IsDisposed(); });
    // Leaves time for a late shown-callback or a second hide callback to spoil the journal.
    Advance(1);
    EXPECT_EQ(journal, Journal{"hidden"}) << "called back once, as the loader went";
}
