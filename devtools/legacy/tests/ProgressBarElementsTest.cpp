/*
 * Checks how a ProgressBarFiller fills, pulses its next element and sizes its trail texture, all
 * against the test clock. Bar() builds the filler with its child nodes, Blank() and Bonus() build
 * the elements it marks or pulses, and Fill() starts a run and records the time until the
 * callback. The tests advance frames and compare that time with sums of steps: 0.125 s for a cap,
 * 1.5 s for a moving bar and 0.5 s for a pulse. Resolution and asset mode are set before a bar is
 * built, since the size of its trail texture follows from both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "devtools/legacy/ProgressBarElements.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/records/ProgressBarElementVO.h"

namespace {

using Engine::UI::RectTransform;
using namespace Vexlo::Lotto::UI;
using Element = std::shared_ptr<AbstractProgressBarElement>;

// A bar of 400 x 20 with its caps, trail camera, particles and raw image, woken as a layout wakes it,
// and elements made the way an owner would make them.
class ProgressBarElementsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        // A multiplier of 1 gives the base texture side of 250 pixels that the trail texture cases
        // count in.
        Mode(1);
    }
    static void Mode(float multiplier) {
        auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
        mode->AssetMultiplier = multiplier;
        Tarsil::AssetManagement::AssetManager::Instance()->InitAssetMode(mode);
    }
    // Without a parent the node gets a null parent transform. The cast below holds because the
    // object was created with a RectTransform as its transform.
    std::shared_ptr<Engine::SceneObject> Node(const char* name, Engine::Vector2 size,
                                              const std::shared_ptr<Engine::SceneObject>& parent = nullptr) {
        auto o = Engine::SceneObject::CreateWithTransform<RectTransform>(
            name, parent ? parent->transform() : nullptr);
        std::static_pointer_cast<RectTransform>(o->transform())->SetSizeDelta(size);
        return o;
    }
    std::shared_ptr<ProgressBarFiller> Bar() {
        // The width is the 400 of the filler plus 20 for each of the two caps.
        auto bar = Node("Bar", {440, 20});
        auto filler = bar->AddComponent<ProgressBarFiller>();
        filler->LeftCap = Node("LeftCap", {20, 20}, bar)->AddComponent<Engine::UI::Image>();
        filler->RightCap = Node("RightCap", {20, 20}, bar)->AddComponent<Engine::UI::Image>();
        filler->Filler = Node("Filler", {400, 20}, bar)->AddComponent<Engine::UI::Image>();
        filler->ParticleCamera = Node("Camera", {1, 1}, bar)->AddComponent<Engine::Camera>();
        filler->FillParticles = Node("Particles", {1, 1}, bar)->AddComponent<Engine::ParticleSystem>();
        filler->FillRenderRawImage = Node("Trail", {1, 1}, bar)->AddComponent<Engine::UI::RawImage>();
        filler->OnCreate();  // the wake, with the fields set as a layout sets them
        return filler;
    }
    static std::shared_ptr<Vexlo::Lotto::Data::ProgressBarElementVO> Record(bool completed,
                                                                            const char* label = "") {
        auto r = Make<Vexlo::Lotto::Data::ProgressBarElementVO>();
        r->IsCompleted = completed;
        r->Label = label;
        return r;
    }
    // The divider is assigned before Init. Tests later read whether it is enabled to tell if the
    // bar has reached this element.
    std::shared_ptr<ProgressBarBlankElement> Blank(bool completed = false) {
        auto e = Node("Blank", {10, 10})->AddComponent<ProgressBarBlankElement>();
        e->Divider = Node("Divider", {2, 10}, e->sceneObject())->AddComponent<Engine::UI::Image>();
        e->Init(Record(completed), nullptr, true);
        return e;
    }
    std::shared_ptr<ProgressBarBonusElement> Bonus(bool completed = false) {
        auto e = Node("Bonus", {10, 10})->AddComponent<ProgressBarBonusElement>();
        e->CompleteIcon = Node("Icon", {10, 10}, e->sceneObject())->AddComponent<Engine::UI::Image>();
        e->BonusAmountLbl = Node("Amount", {10, 10}, e->sceneObject())->AddComponent<Engine::UI::Label>();
        // Init also takes a blank element of its own, made fresh here, so a bonus never shares one
        // with the elements a test passes to Fill.
        e->Init(Record(completed, "+500"), nullptr, Blank(), 0.5f);
        return e;
    }
    // Runs the fill and notes when it completed, on the test's clock.
    void Fill(const std::shared_ptr<ProgressBarFiller>& bar, std::vector<Element> complete, int count,
              Element next) {
        // The marker is reset before the call because the callback may run inside bar->Fill, as it
        // does for a count of 0; resetting it afterwards would wipe the result.
        done = -1;
        started = Engine::Time::time();
        bar->Fill(std::move(complete), count, std::move(next),
                  [this] { done = Engine::Time::time() - started; });
    }

    // Seconds from the start of the fill to its callback: negative while the callback is pending,
    // exactly 0 when it ran within the call.
    double done = -1;
    double started = 0;
};

// No completed elements out of 3 is level 0, where a new bar already stands, so the 1.5 s move is
// left out. What remains is 0.125 s for the cap and 0.5 s for the pulse, 0.625 s in total: still
// running at 0.2 s, finished by 0.8 s.
TEST_F(ProgressBarElementsTest, AFillToTheSameLevelTakesNoTimeAndPulsesOnlyABonusNextElement) {
    auto bar = Bar();
    auto bonus = Bonus();
    Fill(bar, {}, 3, bonus);
    Advance(0.2);
    EXPECT_LT(done, 0) << "the bonus pulse runs";
    EXPECT_NE(bonus->transform()->localScale().x, 1.0f);
    Advance(0.6);
    EXPECT_NEAR(done, 0.125 + 0.5, 0.05);
    // A blank element and an already completed bonus both get no pulse, so the same bar at the
    // same level calls back after 0.125 s alone.
    for (Element next : {Element(Blank()), Element(Bonus(true))}) {
        Fill(bar, {}, 3, next);
        Advance(0.3);
        EXPECT_NEAR(done, 0.125, 0.03) << "no pulse: the callback follows the cap";
    }
}

// One element of 2 moves the bar to 0.5. The first check, at 1.0 s, falls inside the 0.125 + 1.5 =
// 1.625 s run and the second, at 2.0 s, after it. The bonus would add 0.5 s if it pulsed, which
// the time and its scale of 1 rule out.
TEST_F(ProgressBarElementsTest, AMovingFillNeverPulsesAndAFillToOneFillsTheRightCapAndStopsTheTrail) {
    auto bar = Bar();
    auto first = Blank(true), second = Blank(true);
    auto bonus = Bonus();
    Fill(bar, {first}, 2, bonus);
    Advance(1.0);
    EXPECT_TRUE(bar->FillParticles->emissionEnabled()) << "the trail runs while the bar moves";
    Advance(1.0);
    EXPECT_NEAR(done, 0.125 + 1.5, 0.05) << "straight to the callback";
    EXPECT_FLOAT_EQ(bonus->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bar->Filler->fillAmount(), 0.5f);
    EXPECT_TRUE(bar->FillParticles->emissionEnabled()) << "short of the end the trail stays on";
    EXPECT_FALSE(first->Divider->enabled()) << "reached";

    // Two of 2 carries the bar from 0.5 to 1.0, and only a full bar goes on to fill the right cap.
    // That adds another 0.125 s, giving 1.75 s, and ends the trail.
    Fill(bar, {first, second}, 2, nullptr);
    Advance(2.0);
    EXPECT_FLOAT_EQ(bar->Filler->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar->RightCap->fillAmount(), 1.0f);
    EXPECT_FALSE(bar->FillParticles->emissionEnabled());
    EXPECT_NEAR(done, 0.125 + 1.5 + 0.125, 0.05);
    EXPECT_FALSE(second->Divider->enabled());
}

// The level drops from 2 of 2, which is 1.0, to 1 of 4, which is 0.25. The bar does not run
// backwards: it restarts from empty and grows to the new level.
TEST_F(ProgressBarElementsTest, ALowerLevelEmptiesTheCapsAndBarFirstAndAReachedAnimationPlaysOnce) {
    auto bar = Bar();
    auto first = Blank(true);
    Fill(bar, {first, Blank(true)}, 2, nullptr);
    Advance(2.0);
    ASSERT_FLOAT_EQ(bar->RightCap->fillAmount(), 1.0f);
    first->Divider->SetEnabled(true);  // as if shown again: a reached element does not animate twice
    Fill(bar, {first}, 4, nullptr);
    // No frame has passed since Fill, so these zeros show that the emptying happens inside the
    // call and not through a tween.
    EXPECT_FLOAT_EQ(bar->LeftCap->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(bar->RightCap->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(bar->Filler->fillAmount(), 0.0f);
    Advance(2.0);
    EXPECT_FLOAT_EQ(bar->Filler->fillAmount(), 0.25f);
    EXPECT_TRUE(first->Divider->enabled());
}

// A count of 0 has no level to compute, so the callback comes without a clock step and a line is
// logged. An empty list with a count of 2 is an ordinary fill to level 0.
TEST_F(ProgressBarElementsTest, AFillOverNoElementsCompletesAtOnceAndAnEmptyListMarksNothing) {
    auto bar = Bar();
    // Earlier lines are dropped so that the search below can only match what this fill logs.
    Engine::Log::Clear();
    Fill(bar, {Blank(true)}, 0, nullptr);
    EXPECT_EQ(done, 0) << "at once";
    bool logged = false;
    for (const auto& line : Engine::Log::Lines())
        logged |= line.text.find("[ProgressBarFiller]") != std::string::npos;
    EXPECT_TRUE(logged);
    Fill(bar, {}, 2, nullptr);
    Advance(0.5);
    EXPECT_GE(done, 0);
}

// The width is 250 times the whole part of width over height, with one base as the minimum. 1920 /
// 1080 is 1.78 and gives 250, 2200 / 1000 is 2.2 and gives 500, and 1080 / 1920 is 0.56, whose
// whole part of 0 is raised to 1. The height stays 250.
TEST_F(ProgressBarElementsTest, TheTrailTextureFollowsTheScreensShapeInWholeBases) {
    struct Case {
        int w, h, tw, th;
    };
    for (const Case& c : {Case{1024, 768, 250, 250}, Case{1920, 1080, 250, 250}, Case{2200, 1000, 500, 250},
                          Case{1080, 1920, 250, 250}}) {
        Engine::Screen::SetResolution(c.w, c.h);
        auto bar = Bar();
        const auto& texture = bar->ParticleRenderTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.tw) << c.w << " x " << c.h;
        EXPECT_EQ(texture->height(), c.th);
        EXPECT_TRUE(texture->IsCreated()) << "a portrait screen too";
        EXPECT_EQ(bar->ParticleCamera->renderCount(), 1);
    }
}

TEST_F(ProgressBarElementsTest, In2xModeTheTrailTextureDoubles) {
    // The runtime is reset after SetUp has already chosen mode 1, so the resolution has to be
    // given again before mode 2 goes in.
    Engine::Runtime::Reset();
    Engine::Screen::SetResolution(1920, 1080);
    Mode(2);
    auto bar = Bar();
    EXPECT_EQ(bar->ParticleRenderTexture()->width(), 500);
    EXPECT_EQ(bar->ParticleRenderTexture()->height(), 500);
    // Taken by value, so the texture object can still be asked about its state after the filler
    // has been disposed.
    auto texture = bar->ParticleRenderTexture();
    bar->Dispose();
    EXPECT_FALSE(texture->IsCreated()) << "released with the filler";
}

}  // namespace
