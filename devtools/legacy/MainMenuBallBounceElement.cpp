#include "devtools/legacy/MainMenuBallBounceElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<MainMenuBallBounceElement>(
    "Vexlo.Lotto.UI.MainMenuBallBounceElement", [](Engine::FieldTable<MainMenuBallBounceElement>& f) {
        f.Field("BallImage", &MainMenuBallBounceElement::BallImage);
        f.Field("BallShadow", &MainMenuBallBounceElement::BallShadow);
    });
}  // namespace

void MainMenuBallBounceElement::Draw(bool drawn) {
    BallImage->SetEnabled(drawn);
    BallShadow->SetEnabled(drawn);
}

void MainMenuBallBounceElement::Init(bool isInitialScreen, bool isLottoGame) {
    Draw(false);
    const auto ball = BallImage->rectTransform();
    const auto shadow = BallShadow->rectTransform();
    m_InitialRotZ = ball->localEulerAngles().z;
    m_IsLottoGame = isLottoGame;
    m_BallPosXStart = RAISED_Y;
    if (isInitialScreen) {
        ball->SetAnchoredPosition({0, m_BallPosXStart});
        shadow->SetLocalScale(Engine::Vector3::zero());
        return;
    }
    const float x = isLottoGame ? -OFF_SCREEN_X : OFF_SCREEN_X;
    ball->SetAnchoredPosition({x, ball->anchoredPosition().y});
    shadow->SetAnchoredPosition({x, shadow->anchoredPosition().y});
}

std::shared_ptr<T::Tween> MainMenuBallBounceElement::BallPlayIn() {
    Draw(true);
    auto shadow = BallShadow->rectTransform();
    auto tween = T::MoveAnchoredY(BallImage->rectTransform(), 0, 0.75f)->SetEase(Ease::OutBounce);
    tween->OnStart(Engine::Bound(this, [shadow] { T::Scale(shadow, 1, 0.75f)->SetEase(Ease::OutBounce); }));
    return tween;
}

std::shared_ptr<T::Tween> MainMenuBallBounceElement::BallPlayOut() {
    auto shadow = BallShadow->rectTransform();
    auto tween =
        T::MoveAnchoredY(BallImage->rectTransform(), m_BallPosXStart, 0.75f)->SetEase(Ease::InBounce);
    tween->OnStart(Engine::Bound(this, [shadow] { T::Scale(shadow, 0, 0.75f)->SetEase(Ease::InBounce); }));
    return tween;
}

std::shared_ptr<T::Tween> MainMenuBallBounceElement::Roll(float angle) {
    const auto ball = BallImage->rectTransform();
    ball->SetLocalEulerAngles({0, 0, m_InitialRotZ - angle});
    return T::RotateLocalBy(ball, {0, 0, 5 * angle}, 0.75f);
}

std::shared_ptr<T::Tween> MainMenuBallBounceElement::SwipeIn() {
    Draw(true);
    auto tween = Roll(m_IsLottoGame ? -360.0f : 360.0f);
    auto ball = BallImage->rectTransform();
    auto shadow = BallShadow->rectTransform();
    tween->OnStart(Engine::Bound(this, [ball, shadow] {
        T::MoveAnchoredX(ball, 0, 1.0f);
        T::MoveAnchoredX(shadow, 0, 1.0f);
    }));
    return tween;
}

std::shared_ptr<T::Tween> MainMenuBallBounceElement::SwipeOut() {
    const float endX = m_IsLottoGame ? -OFF_SCREEN_X : OFF_SCREEN_X;
    auto tween = Roll(m_IsLottoGame ? 360.0f : -360.0f);
    auto ball = BallImage->rectTransform();
    auto shadow = BallShadow->rectTransform();
    tween->OnStart(Engine::Bound(this, [ball, shadow, endX] {
        T::MoveAnchoredX(ball, endX, 1.0f);
        T::MoveAnchoredX(shadow, endX, 1.0f);
    }));
    tween->OnComplete(Engine::Bound(this, [this] { Draw(false); }));
    return tween;
}

void MainMenuBallBounceElement::DisposeSelf() {
    if (BallImage) Tweens::Kill(BallImage->rectTransform());
    if (BallShadow) Tweens::Kill(BallShadow->rectTransform());
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
