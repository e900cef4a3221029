/*
 * Checks the bumpers' collider sizes, spin, sounds, glow and movement, and the texts on a cup, by
 * running real frames of the engine. The fixture swaps in silent clips and records the key of each
 * sound played, so a test can tell contacts apart by what was heard. Bumper builds a trigger and
 * BallAt a ball; a test then moves the ball by setting its position and steps frames for physics
 * to notice the touch.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/RunMonitor.h"
#include "games/powerball/BallBumperTrigger.h"
#include "games/powerball/BallTarget.h"
#include "path/load/PrizeDataVO.h"
#include "shell/context/AppContent.h"

namespace {

namespace PB = Vexlo::Lotto::Game::PowerBall;
using Engine::UI::RectTransform;
using Type = PB::BallBumperTrigger::BumperType;

// Bumpers built as the layout builds them (picture, collider, then the trigger, fields set before it
// wakes), a ball body to touch them with, and the sounds they play.
class BallBumperTriggerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Previous = Tarsil::Audio::AudioManager::GetClipLookup();
        // Answers any key with a silent clip that carries the key as its name, so no test depends
        // on sound assets.
        Tarsil::Audio::AudioManager::SetClipLookup([](const std::string& key) {
            auto clip = Make<Engine::AudioClip>(Engine::Testing::SilentWav(0.1), Engine::AudioType::WAV,
                                                false, false, false);
            clip->SetName(key);
            return clip;
        });
        Vexlo::Lotto::AppContent::Instance()->AudioManager = Tarsil::Audio::AudioManager::Create();
        Tarsil::Core::RunMonitor::OnSound().Add(
            [this](Engine::Object*, const Tarsil::Core::RunMonitor::SoundArgs& a) {
                heard.push_back(a.clipKey);
            });
    }
    void TearDown() override {
        // The exchange empties the shared AppContent slot before the manager is disposed, so
        // nothing can reach a disposed manager through it.
        if (auto audio = std::exchange(Vexlo::Lotto::AppContent::Instance()->AudioManager, nullptr))
            audio->Dispose();
        EngineTest::TearDown();
        Tarsil::Audio::AudioManager::SetClipLookup(m_Previous);
    }

    // Builds either trigger class. The picture component's type is read from the trigger's own
    // BumperImage field, so each class gets the kind of picture it declares.
    template <typename TTrigger = PB::BallBumperTrigger>
    std::shared_ptr<TTrigger> Bumper(Type type, Engine::Vector2 size, bool axisX = false, float width = 1,
                                     float offset = 0, Engine::Vector3 at = {}) {
        using Picture = std::remove_reference_t<decltype(*std::declval<TTrigger>().BumperImage)>;
        auto object = Engine::SceneObject::CreateWithTransform<RectTransform>("Bumper");
        std::static_pointer_cast<RectTransform>(object->transform())->SetSizeDelta(size);
        object->transform()->SetLocalPosition(at);
        auto picture = object->AddComponent<Picture>();
        std::shared_ptr<Engine::Collider2D> collider;
        if (type == Type::Star)
            collider = object->AddComponent<Engine::CircleCollider2D>();
        else
            collider = object->AddComponent<Engine::BoxCollider2D>();
        auto glow = Engine::SceneObject::CreateWithTransform<RectTransform>("Glow", object->transform())
                        ->AddComponent<Engine::UI::Image>();
        // 0.5 is also the alpha the tests expect a glow to come back to after a contact.
        glow->SetColor({1, 1, 1, 0.5f});
        auto trigger = object->template AddComponent<TTrigger>();
        trigger->BumperImage = picture;
        trigger->BumperGlow = glow;
        // The cast goes by number, so the trigger classes must keep their BumperType values in the
        // same order for the tests to mean the same kind.
        trigger->m_BumperType = static_cast<typename TTrigger::BumperType>(type);
        trigger->BumperCollider = collider;
        trigger->UseAxisX = axisX;
        trigger->ColliderWidth = width;
        trigger->ColliderOffset = offset;
        trigger->OnCreate();  // the wake hook, now that the fields are set as a layout sets them
        return trigger;
    }
    std::shared_ptr<Engine::SceneObject> BallAt(Engine::Vector3 at) {
        auto ball = Engine::SceneObject::Create("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(5);
        ball->AddComponent<Engine::Rigidbody2D>();
        return ball;
    }

    std::vector<std::string> heard;

private:
    Tarsil::Audio::AudioManager::ClipLookup m_Previous;
};

TEST_F(BallBumperTriggerTest, EachKindSizesItsColliderFromItsPicture) {
    auto star = Bumper(Type::Star, {60, 40});
    EXPECT_NEAR(std::static_pointer_cast<Engine::CircleCollider2D>(star->BumperCollider)->radius(), 16.6667f,
                1e-3);
    auto target = Bumper(Type::Target, {100, 50});
    EXPECT_EQ(std::static_pointer_cast<Engine::BoxCollider2D>(target->BumperCollider)->size(),
              (Engine::Vector2{110, 60}));
    // ColliderWidth divides the length along the chosen axis and ColliderOffset is a share of the
    // result: 200 / 2 = 100, then 0.25 * 100 = 25. Along y, 200 / 4 = 50 and 0.5 * 50 = 25. The
    // other side keeps the picture's size.
    auto alongX = Bumper(Type::Bumper, {200, 20}, true, 2, 0.25f);
    auto box = std::static_pointer_cast<Engine::BoxCollider2D>(alongX->BumperCollider);
    EXPECT_EQ(box->size(), (Engine::Vector2{100, 20}));
    EXPECT_EQ(box->offset(), (Engine::Vector2{25, 0}));
    auto alongY = Bumper(Type::Bumper, {20, 200}, false, 4, 0.5f);
    box = std::static_pointer_cast<Engine::BoxCollider2D>(alongY->BumperCollider);
    EXPECT_EQ(box->size(), (Engine::Vector2{20, 50}));
    EXPECT_EQ(box->offset(), (Engine::Vector2{0, 25}));
}

TEST_F(BallBumperTriggerTest, ABumperWithoutAPositiveColliderWidthIsSizedAsIfItWereOneAndSaysSo) {
    for (float width : {0.0f, -2.0f}) {
        // Cleared for each width, so a message logged for 0 can't pass the check for -2.
        Engine::Log::Clear();
        auto bumper = Bumper(Type::Bumper, {200, 20}, true, width, 0.25f);
        auto box = std::static_pointer_cast<Engine::BoxCollider2D>(bumper->BumperCollider);
        EXPECT_EQ(box->size(), (Engine::Vector2{200, 20})) << width;
        EXPECT_EQ(box->offset(), (Engine::Vector2{50, 0})) << width;
        bool logged = false;
        for (const auto& line : Engine::Log::Lines())
            logged |= line.text.find("ColliderWidth") != std::string::npos;
        EXPECT_TRUE(logged) << width;
    }
}

// The turn is counted per frame, not per second: 90 / 60 = 1.5 degrees a frame, which takes one
// second at the first step length and three at the second.
TEST_F(BallBumperTriggerTest, ASpinningBumperTurnsNinetyDegreesInSixtyFramesWhateverTheFrameRate) {
    for (double dt : {1.0 / 60, 1.0 / 20}) {
        auto bumper = Bumper(Type::Bumper, {100, 10});
        bumper->ShouldSpin = true;
        Frames(1, dt);
        const float before = bumper->transform()->localEulerAngles().z;
        Frames(60, dt);
        EXPECT_NEAR(bumper->transform()->localEulerAngles().z - before, 90, 1e-3) << dt;
    }
}

// The three bumpers stand 200 apart, so the ball touches one at a time and the last sound heard
// belongs to the bumper it was just moved to.
TEST_F(BallBumperTriggerTest, ContactsPlayEachKindsSoundAndLightTheGlow) {
    auto target = Bumper(Type::Target, {40, 40});
    auto bumper = Bumper(Type::Bumper, {40, 40}, false, 1, 0, {200, 0, 0});
    auto star = Bumper(Type::Star, {30, 30}, false, 1, 0, {400, 0, 0});
    Frames(1);
    auto ball = BallAt({0, 0, 0});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"ZMBALL1.wav"}));
    EXPECT_FLOAT_EQ(target->GlowAlpha(), 1);
    // The bumper's left face is at 200 - 20 = 180 and the ball reaches 176 + 5 = 181, an overlap
    // of 1 from the left, so the kick goes towards larger x.
    ball->transform()->SetPosition({176, 0, 0});  // touching the left face from outside
    Frames(1);
    EXPECT_EQ(heard.back(), "ZMBUMPER1.wav");
    EXPECT_FLOAT_EQ(bumper->GlowAlpha(), 1);
    ball->transform()->SetPosition(
        {300, 0, 0});  // out of the way, so that the bumper's return touches nothing
    Frames(2);
    EXPECT_GT(bumper->transform()->localPosition().x, 200) << "kicked away from the ball";
    Advance(0.2);
    EXPECT_NEAR(bumper->transform()->localPosition().x, 200, 1e-3) << "and back";
    EXPECT_FLOAT_EQ(bumper->GlowAlpha(), 0.5f);
    ball->transform()->SetPosition({400, 0, 0});
    Frames(1);
    // Either of two clips is accepted for a star, so the test doesn't depend on which one is
    // played.
    EXPECT_TRUE(heard.back() == "ZMBUMPER2.wav" || heard.back() == "ZMBUMPER3.wav") << heard.back();
}

// The second contact must arrive while the first pop is still running. It may not snap the scale
// back to 1 first, and starting from a raised scale must not leave the star larger at the end.
TEST_F(BallBumperTriggerTest, TwoStarContactsWithinATenthRestartThePopAndTheGlowEndsDim) {
    auto star = Bumper(Type::Star, {30, 30});
    Frames(1);
    auto ball = BallAt({0, 0, 0});
    Frames(3);  // into the pop's way up
    const float mid = star->transform()->localScale().x;
    EXPECT_GT(mid, 1);
    // A frame apart is needed between the touches: a ball that stays in place makes no new contact
    // and no second sound.
    ball->transform()->SetPosition({500, 0, 0});
    Frames(1);
    ball->transform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(star->GlowAlpha(), 1);
    EXPECT_GE(star->transform()->localScale().x, mid) << "the second pop starts where the first was";
    Advance(0.2);
    EXPECT_NEAR(star->transform()->localScale().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(star->GlowAlpha(), 0.5f);
}

TEST_F(BallBumperTriggerTest, ATargetStaysLitWhileTouchedThenFadesAfterATenth) {
    auto target = Bumper(Type::Target, {40, 40});
    Frames(1);
    auto ball = BallAt({0, 0, 0});
    Advance(0.5);
    EXPECT_FLOAT_EQ(target->GlowAlpha(), 1);
    ball->transform()->SetPosition({500, 0, 0});
    Frames(1);
    // 0.09 s is just short of the wait. The next 0.15 s brings the total to 0.24 s, which leaves
    // the fade about 0.14 s to finish.
    Advance(0.09);
    EXPECT_FLOAT_EQ(target->GlowAlpha(), 1) << "the fade waits 0.1 s";
    Advance(0.15);
    EXPECT_NEAR(target->GlowAlpha(), 0.5f, 1e-4);
    EXPECT_NEAR(target->BumperGlow->color().a, 0.5f, 1e-4);
}

TEST_F(BallBumperTriggerTest, TheDSBumperBehavesAsItsLiveTwin) {
    auto star = Bumper<PB::BallBumperTriggerDS>(Type::Star, {60, 40});
    EXPECT_NEAR(std::static_pointer_cast<Engine::CircleCollider2D>(star->BumperCollider)->radius(), 16.6667f,
                1e-3);
    Frames(1);
    // The returned pointer is dropped, so the test relies on the scene keeping the ball alive for
    // the next frame.
    BallAt({0, 0, 0});
    Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(star->GlowAlpha(), 1);
}

// Cash gets a dollar sign, a thousands comma and the word "dollars", while tokens show the bare
// number. The checks alternate between the main labels and their overlays, and the second SetData
// must replace the first one's texts.
TEST_F(BallBumperTriggerTest, ACupShowsItsPrizeAsValueAndLowerCaseType) {
    auto object = Engine::SceneObject::CreateWithTransform<RectTransform>("Cup");
    auto make = [&](const char* name) {
        return Engine::SceneObject::CreateWithTransform<RectTransform>(name, object->transform())
            ->AddComponent<Engine::UI::Label>();
    };
    auto cup = object->AddComponent<PB::BallTarget>();
    cup->PrizeValueText = make("Value");
    cup->PrizeValueOverlayText = make("ValueOverlay");
    cup->PrizeTypeText = make("Type");
    cup->PrizeTypeOverlayText = make("TypeOverlay");
    using Vexlo::Lotto::Data::PrizeDataVO;
    using Vexlo::Lotto::Data::PrizeType;
    cup->SetData(Make<PrizeDataVO>(750, PrizeType::Tokens));
    EXPECT_EQ(cup->PrizeValueText->text(), "750");
    EXPECT_EQ(cup->PrizeTypeOverlayText->text(), "tokens");
    cup->SetData(Make<PrizeDataVO>(10000, PrizeType::Cash));
    EXPECT_EQ(cup->PrizeValueOverlayText->text(), "$10,000");
    EXPECT_EQ(cup->PrizeTypeText->text(), "dollars");
}

}  // namespace
