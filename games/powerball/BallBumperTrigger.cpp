/*
 * Drives the board's bumpers through their contact callbacks, with the bumper type choosing the
 * collider shape, sound and animation. OnCreate records the resting position and glow colour and
 * then sizes the collider; the later animations return to that recorded position. Touching raises
 * the glow to full alpha, and it settles at half: Bumper and Star do this at the end of their
 * return tween, Target when the contact ends. Running tweens are killed by their target, the
 * transform or the glow image, so each tween has to be tied to the right one.
 */
#include "games/powerball/BallBumperTrigger.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Game::PowerBall {

namespace {

namespace Tw = Engine::Tweening;

// One field list serves both picture kinds, so a field added here is bound for both registered
// types.
template <typename T>
void Describe(Engine::FieldTable<T>& f) {
    f.Field("BumperImage", &T::BumperImage);
    f.Field("BumperGlow", &T::BumperGlow);
    f.Field("m_BumperType", &T::m_BumperType);
    f.Field("ShouldSpin", &T::ShouldSpin);
    f.Field("BumperCollider", &T::BumperCollider);
    f.Field("ColliderOffset", &T::ColliderOffset);
    f.Field("ColliderWidth", &T::ColliderWidth);
    f.Field("UseAxisX", &T::UseAxisX);
}

// The bumper's own type name has no namespace.
const bool s_Registered = Engine::ComponentRegistry::Register<BallBumperTrigger>(
                              "BallBumperTrigger", Describe<BallBumperTrigger>) &&
                          Engine::ComponentRegistry::Register<BallBumperTriggerDS>(
                              "BallBumperTriggerDS", Describe<BallBumperTriggerDS>);

constexpr char TARGET_SOUND[] = "ZMBALL1.wav";
constexpr char BUMPER_SOUND[] = "ZMBUMPER1.wav";
constexpr char STAR_SOUND_A[] = "ZMBUMPER2.wav";
constexpr char STAR_SOUND_B[] = "ZMBUMPER3.wav";

}  // namespace

template <typename TImage>
void BasicBallBumperTrigger<TImage>::PlaySound(const char* clip) {
    const auto& audio = AppContent::Instance()->AudioManager;
    // A missing or disposed audio manager just skips the sound; the rest of the contact handling
    // still runs.
    if (audio && !audio->IsDisposed()) audio->Play(clip, -1, 0, 0);
}

template <typename TImage>
void BasicBallBumperTrigger<TImage>::OnCreate() {
    TBehaviour::OnCreate();
    // Taken once on waking, before any kick can move the bumper. Moving the bumper in code later
    // doesn't update it, and the next hit brings the bumper back here.
    if (auto t = transform()) m_OriginPosition = t->localPosition();
    // Keeps the tint from the layout, since SetGlowAlpha changes only the alpha of this copy and
    // writes the whole colour back.
    if (BumperGlow) m_GlowColor = BumperGlow->color();
    SizeCollider();
}

// Runs once from OnCreate, so a later change of the picture's size doesn't reach the collider. A
// collider whose shape doesn't suit the bumper type fails the cast and keeps its own size.
template <typename TImage>
void BasicBallBumperTrigger<TImage>::SizeCollider() {
    if (!BumperImage || !BumperCollider) return;
    const auto r = BumperImage->rectTransform()->rect();
    const float w = r.width, h = r.height;
    switch (m_BumperType) {
        case BumperType::Target:
            if (auto box = std::dynamic_pointer_cast<Engine::BoxCollider2D>(BumperCollider))
                box->SetSize({w + 10, h + 10});
            break;
        case BumperType::Star:
            // The radius is a third of the average side: a 90 by 90 picture gives 30.
            if (auto circle = std::dynamic_pointer_cast<Engine::CircleCollider2D>(BumperCollider))
                circle->SetRadius((w + h) * 0.5f / 3.0f);
            break;
        case BumperType::Bumper: {
            auto box = std::dynamic_pointer_cast<Engine::BoxCollider2D>(BumperCollider);
            if (!box) break;
            float width = ColliderWidth;
            // Written as a negated comparison so that NaN is caught as well as zero and negative
            // values.
            if (!(width > 0)) {
                // A zero or negative divisor would give an endless or inside-out collider.
                Engine::Log::Warning("[BallBumperTrigger] '" + (SceneObject() ? SceneObject()->name() : "") +
                                     "' has ColliderWidth " + std::to_string(ColliderWidth) +
                                     "; sized as if it were 1");
                width = 1;
            }
            // ColliderWidth divides the side along the chosen axis, and ColliderOffset is a
            // fraction of the resulting side, so the size must be set before the offset is worked
            // out. With a 100 by 40 picture, width 4 and offset 0.5, the box is 25 by 40 and
            // shifted by 12.5 in x.
            if (UseAxisX) {
                box->SetSize({w / width, h});
                box->SetOffset({box->size().x * ColliderOffset, 0});
            } else {
                box->SetSize({w, h / width});
                box->SetOffset({0, box->size().y * ColliderOffset});
            }
            break;
        }
    }
}

template <typename TImage>
void BasicBallBumperTrigger<TImage>::OnFrame() {
    if (!ShouldSpin) return;
    if (auto t = transform()) {
        auto angles = t->localEulerAngles();
        // The step is per frame and not scaled by time, so a full turn takes 240 frames and its
        // speed follows the frame rate.
        angles.z += SPIN_DEGREES_PER_FRAME;
        t->SetLocalEulerAngles(angles);
    }
}

template <typename TImage>
void BasicBallBumperTrigger<TImage>::SetGlowAlpha(float alpha) {
    m_GlowColor.a = alpha;
    if (BumperGlow) BumperGlow->SetColor(m_GlowColor);
}

template <typename TImage>
void BasicBallBumperTrigger<TImage>::OnContactStart2D(const Engine::Collision2D& collision) {
    auto self = SharedAs<BasicBallBumperTrigger<TImage>>();
    const auto t = transform();
    switch (m_BumperType) {
        case BumperType::Target:
            PlaySound(TARGET_SOUND);
            // Stops a fade left by an earlier contact end, which would otherwise pull the alpha
            // back down while the ball is touching.
            if (BumperGlow) Tw::Tweens::Kill(BumperGlow);
            SetGlowAlpha(1);
            break;
        case BumperType::Star: {
            PlaySound(Engine::Random::Range(0, 2) == 0 ? STAR_SOUND_A : STAR_SOUND_B);
            SetGlowAlpha(1);
            if (!t) break;
            // A second hit during the pop replaces the running tween, so two scale tweens don't
            // compete for the transform.
            Tw::Tweens::Kill(t);
            Tw::Scale(t, 1.4f, BUMPER_ANIM_SPEED)
                ->SetEase(Tw::Ease::Linear)
                ->OnComplete(Engine::Bound(self, [this] {
                    // The transform is fetched again because this runs later, when it may be gone.
                    // The return goes to scale 1, whatever scale the layout gave the star.
                    auto back = transform();
                    if (!back) return;
                    Tw::Scale(back, 1.0f, BUMPER_ANIM_SPEED)
                        ->SetEase(Tw::Ease::Linear)
                        ->OnComplete(Engine::Bound(SharedAs<BasicBallBumperTrigger<TImage>>(),
                                                   [this] { SetGlowAlpha(0.5f); }));
                }));
            break;
        }
        case BumperType::Bumper: {
            PlaySound(BUMPER_SOUND);
            SetGlowAlpha(1);
            if (!t) break;
            Engine::Vector3 point;
            if (!collision.contacts.empty()) point = {collision.contacts[0].x, collision.contacts[0].y, 0};
            // The kick points from the other body towards the contact. With the contact at (10, 4)
            // and the body at (10, 9), it is (0, -5), which moves the bumper 6 units down from its
            // origin.
            const Engine::Vector3 kick = point - collision.otherBodyPosition;
            // Measured from the recorded origin, not the current position, so quick repeated hits
            // don't add up and carry the bumper away.
            const Engine::Vector3 target = m_OriginPosition + kick * 1.2f;
            Tw::Tweens::Kill(t);
            Tw::MoveLocal(t, target, BUMPER_ANIM_SPEED)
                ->SetEase(Tw::Ease::Linear)
                ->OnComplete(Engine::Bound(self, [this] {
                    auto back = transform();
                    if (!back) return;
                    Tw::MoveLocal(back, m_OriginPosition, BUMPER_ANIM_SPEED)
                        ->SetEase(Tw::Ease::Linear)
                        ->OnComplete(Engine::Bound(SharedAs<BasicBallBumperTrigger<TImage>>(),
                                                   [this] { SetGlowAlpha(0.5f); }));
                }));
            break;
        }
    }
}

// Bumper and Star dim their glow when their return tween completes, so only Target reacts to the
// end of a contact.
template <typename TImage>
void BasicBallBumperTrigger<TImage>::OnContactEnd2D(const Engine::Collision2D&) {
    if (m_BumperType != BumperType::Target) return;
    if (BumperGlow) Tw::Tweens::Kill(BumperGlow);
    auto self = SharedAs<BasicBallBumperTrigger<TImage>>();
    // The tween changes just the stored alpha; the update callback is what copies the colour to
    // the image.
    auto fade = Tw::Tweens::To(self, &m_GlowColor.a, 0.5f, 0.1f);
    fade->OnUpdate(Engine::Bound(self, [this] {
        if (BumperGlow) BumperGlow->SetColor(m_GlowColor);
    }));
    fade->SetDelay(0.1f);
    // Without this target, the Kill calls on the glow image would not find the fade, as it
    // animates a field of this object and not the image.
    if (BumperGlow) fade->SetTarget(BumperGlow);
}

template <typename TImage>
void BasicBallBumperTrigger<TImage>::DisposeSelf() {
    // Tweens are stopped before the base class tears down, while the transform and glow they work
    // on can still be reached.
    if (m_Transform) Tw::Tweens::Kill(m_Transform);
    if (BumperGlow) Tw::Tweens::Kill(BumperGlow);
    TBehaviour::DisposeSelf();
}

// The member bodies live in this source file, so each picture kind has to be instantiated here;
// another kind without its own line would fail to link.
template class BasicBallBumperTrigger<Engine::UI::Image>;
template class BasicBallBumperTrigger<Engine::UI::RawImage>;

}  // namespace Vexlo::Lotto::Game::PowerBall
