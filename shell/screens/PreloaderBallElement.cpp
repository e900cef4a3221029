/*
 * Swings one preloader ball out and back while its shadow slides and shrinks below it. The ball is
 * orange during the swing and white afterwards, unless SetEnabledFinal has fixed it as orange.
 * Animate returns the sequence it also keeps, so that a new swing, Reset or disposal can stop it.
 */
#include "shell/screens/PreloaderBallElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PreloaderBallElement>("Vexlo.Lotto.UI.PreloaderBallElement");

// Seconds for one direction; a full swing out and back takes 1 second.
constexpr float HALF_SWING = 0.5f;
}  // namespace

void PreloaderBallElement::DescribeFields(Engine::FieldTable<PreloaderBallElement>& f) {
    f.Field("BallAnchor", &PreloaderBallElement::BallAnchor);
    f.Field("Shadow", &PreloaderBallElement::Shadow);
    f.Field("BallOrange", &PreloaderBallElement::BallOrange);
    f.Field("BallWhite", &PreloaderBallElement::BallWhite);
}

void PreloaderBallElement::EnableBall(bool isEnabled) {
    // The final state wins over the argument: after SetEnabledFinal, EnableBall(false) still shows
    // orange, so a swing that ends later can't turn the ball white.
    const bool orange = isEnabled || m_IsEnabled;
    if (BallOrange) BallOrange->sceneObject()->SetActive(orange);
    if (BallWhite) BallWhite->sceneObject()->SetActive(!orange);
}

void PreloaderBallElement::SetEnabledFinal() {
    m_IsEnabled = true;
    EnableBall(true);
}

void PreloaderBallElement::Reset() {
    // Tweens stop first, or they would go on moving the parts away from the rest pose set below.
    KillAll();
    // Cleared before EnableBall(false), which would otherwise keep the ball orange.
    m_IsEnabled = false;
    EnableBall(false);
    if (BallAnchor) BallAnchor->SetLocalRotation(Engine::Quaternion::identity());
    if (Shadow) {
        Shadow->SetAnchoredPosition({0, -35});
        Shadow->SetLocalScale(Engine::Vector3::one());
    }
}

std::shared_ptr<Engine::Tweening::Sequence> PreloaderBallElement::Animate(float direction,
                                                                          float shadowDistance) {
    KillSequence();
    EnableBall(true);
    namespace T = Engine::Tweening;
    auto sequence = Tweens::NewSequence();
    // Tweens inserted at the same time run side by side. With a direction of 30, the anchor turns
    // to 30 degrees by 0.5 s and is back at 0 by 1 s, while the shadow moves out and halves its
    // scale, then returns.
    sequence->Insert(0, T::RotateLocal(BallAnchor, {0, 0, direction}, HALF_SWING)->SetEase(Ease::OutQuad));
    sequence->Insert(HALF_SWING, T::RotateLocal(BallAnchor, {0, 0, 0}, HALF_SWING)->SetEase(Ease::InQuad));
    sequence->Insert(0, T::MoveAnchoredX(Shadow, shadowDistance, HALF_SWING)->SetEase(Ease::OutQuad));
    sequence->Insert(HALF_SWING, T::MoveAnchoredX(Shadow, 0, HALF_SWING)->SetEase(Ease::InQuad));
    sequence->Insert(0, T::Scale(Shadow, 0.5f, HALF_SWING)->SetEase(Ease::OutQuad));
    sequence->Insert(HALF_SWING, T::Scale(Shadow, 1.0f, HALF_SWING)->SetEase(Ease::InQuad));
    // Fires at 1 second, as the return halves end.
    sequence->InsertCallback(2 * HALF_SWING, Engine::Bound(this, [this] { EnableBall(false); }));
    m_Sequence = sequence;
    return sequence;
}

void PreloaderBallElement::KillSequence() {
    // The member is already empty when Kill runs, and a second call finds nothing to kill.
    if (auto sequence = std::move(m_Sequence)) sequence->Kill(false);
}

void PreloaderBallElement::KillAll() {
    KillSequence();
    // Also stops tweens on these parts that do not belong to the kept sequence.
    if (Shadow) Tweens::Kill(Shadow);
    if (BallAnchor) Tweens::Kill(BallAnchor);
}

void PreloaderBallElement::DisposeSelf() {
    // Stops the motion before the base class takes the element down.
    KillAll();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
