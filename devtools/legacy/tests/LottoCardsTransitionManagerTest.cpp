/*
 * Runs the card transition manager through one whole session on plain rectangles: set up off
 * screen, intro, main view, second step, then the ball and the contest banner. The fixture places
 * the parts where they should come to rest, Init moves them away, and the later calls animate them
 * back in engine time. The steps build on each other, as each starts from the layout the one
 * before has left. Positions are therefore read only after enough time for the animation to
 * finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/legacy/ViewLottoCardsTransitionManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Vexlo::Lotto::UI::LottoCardsTransitionParts;
using Vexlo::Lotto::UI::ViewLottoCardsTransitionManager;

namespace {

// The older lotto card manager over plain rectangles.
class LottoCardsTransitionManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::SceneObject::Create("root");
        // Creates a named rectangle under the root, so that destroying the root in teardown takes
        // it along. Position and size both matter, since the off-screen places checked below
        // follow from them.
        const auto rect = [&](const char* name, Engine::Vector2 pos, Engine::Vector2 size) {
            auto o =
                Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(name, root->transform());
            auto r = std::dynamic_pointer_cast<Engine::UI::RectTransform>(o->transform());
            r->SetAnchoredPosition(pos);
            r->SetSizeDelta(size);
            return r;
        };
        parts.CashLeft = rect("CashLeft", {-700, 0}, {300, 400});
        parts.CashRight = rect("CashRight", {700, 0}, {300, 400});
        parts.Logo = rect("Logo", {0, 300}, {500, 200});
        parts.Pop = rect("Pop", {0, 200}, {100, 100});
        parts.PowerPrizeBadge = rect("Badge", {300, 300}, {100, 100});
        parts.Card = rect("Card", {0, -50}, {900, 500});
        parts.FirstCard = rect("FirstCard", {0, 0}, {900, 500});
        parts.StepTwo = rect("StepTwo", {0, 0}, {900, 500});
        parts.TopBar = rect("TopBar", {0, 500}, {1920, 80});
        parts.BottomBar = rect("BottomBar", {0, -500}, {1920, 80});
        parts.Banner = rect("Banner", {0, 400}, {600, 80});
        parts.ContestBanner = rect("Contest", {0, 420}, {600, 80});
        parts.PowerPrizeBall = rect("Ball", {400, 0}, {100, 100});
        parts.IntroContainer = rect("Intro", {0, 0}, {1920, 1080});
        auto bg =
            Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("BG", root->transform());
        parts.Background = bg->AddComponent<Engine::UI::Image>();
    }
    void TearDown() override {
        root->Destroy();
        Frames(1);
        EngineTest::TearDown();
    }
    std::shared_ptr<Engine::SceneObject> root;
    LottoCardsTransitionParts parts;
};

TEST_F(LottoCardsTransitionManagerTest, TheIntroPeeksTheCardAndAsksForTheProgressBar) {
    auto manager = Make<ViewLottoCardsTransitionManager>(parts);
    int asked = 0;
    manager->OnRequestProgressBarShow.Add([&] { ++asked; });
    // Must come after the parts have their resting places, because Init reads those and then moves
    // the parts away.
    manager->Init();
    // Off screen by their own sizes; the card low, the second step to the right.
    EXPECT_EQ(parts.CashLeft->anchoredPosition(), (Engine::Vector2{-1000, 0}));
    // A part moves outwards by its own width or height: 700 + 300 = 1000 for the cash, and 500 +
    // 80 = 580 for the top bar. A changed size in SetUp changes these numbers too.
    EXPECT_EQ(parts.CashRight->anchoredPosition(), (Engine::Vector2{1000, 0}));
    EXPECT_EQ(parts.TopBar->anchoredPosition(), (Engine::Vector2{0, 580}));
    EXPECT_EQ(parts.BottomBar->anchoredPosition(), (Engine::Vector2{0, -580}));
    EXPECT_EQ(parts.Logo->anchoredPosition(), (Engine::Vector2{0, 200}));
    EXPECT_EQ(parts.Card->anchoredPosition().y, -750.0f);
    EXPECT_EQ(parts.StepTwo->anchoredPosition().x, 1500.0f);

    Engine::Log::Clear();
    manager->StartIntro();
    // The two advances bracket the request, which must fall between 0.85 s and 0.95 s after the
    // intro starts, and must come once.
    Advance(0.85);
    EXPECT_EQ(asked, 0);
    Advance(0.1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Engine::Log::Contains("[PP] - Requesting Progress Bar Show"));
    Advance(1.0);
    // The intro ends with the card only partly raised, at -512 between its start at -750 and its
    // rest at -50, and scaled to 0.8. StartMain brings it the rest of the way.
    EXPECT_EQ(parts.Card->anchoredPosition().y, -512.0f);
    EXPECT_FLOAT_EQ(parts.Card->localScale().x, 0.8f);
    EXPECT_EQ(parts.CashLeft->anchoredPosition(), (Engine::Vector2{-700, 0}));

    manager->StartMain();
    Advance(1.5);
    EXPECT_EQ(parts.Card->anchoredPosition(), (Engine::Vector2{0, -50}));
    EXPECT_EQ(parts.TopBar->anchoredPosition(), (Engine::Vector2{0, 500}));
    EXPECT_FALSE(parts.IntroContainer->sceneObject()->activeSelf()) << "the intro is cleared away";

    manager->SlideToStepTwo();
    Advance(0.9);
    EXPECT_EQ(parts.StepTwo->anchoredPosition(), (Engine::Vector2{0, 0}));
    // The first card is switched off once the slide is over, not merely covered by the second
    // step.
    EXPECT_FALSE(parts.FirstCard->sceneObject()->activeSelf());

    manager->HidePowerPrizeBall();
    Advance(0.6);
    EXPECT_FALSE(parts.PowerPrizeBall->sceneObject()->activeSelf()) << "hidden afterwards";
    manager->ShowContestBanner();
    Advance(0.6);
    EXPECT_FLOAT_EQ(parts.ContestBanner->localScale().x, 1.0f);
    manager->Dispose();
}

}  // namespace
