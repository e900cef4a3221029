/*
 * Shows one record's progress on a slider and, when that record's completion message arrives,
 * plays an animation that ends by destroying the bar's scene object. UpdateProgressBar binds the
 * record and subscribes; PlayUnlockAnimation is the handler. Unsubscribe builds the message name
 * from the stored record, so the record has to stay in place until the subscription is dropped.
 */
#include "lobby/tiles/SidebarProgressBarComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/core/Subscriber.h"
#include "lobby/records/UnlockProgressVO.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<SidebarProgressBarComponent>(
    "Vexlo.Lotto.AppLobby.SidebarProgressBarComponent",
    [](Engine::FieldTable<SidebarProgressBarComponent>& f) {
        f.Field("m_ProgressSlider", &SidebarProgressBarComponent::m_ProgressSlider);
        f.Field("m_LockTop", &SidebarProgressBarComponent::m_LockTop);
        f.Field("m_CanvasGroup", &SidebarProgressBarComponent::m_CanvasGroup);
    });

}  // namespace

using Tarsil::Util::Subscriber;

void SidebarProgressBarComponent::UpdateProgressBar(
    const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO) {
    // Must run before the assignment below: afterwards the old record's name would be lost and its
    // subscription would stay.
    Unsubscribe();
    m_UnlockProgressVO = unlockProgressVO;
    // A null record leaves the bar unsubscribed, with the slider as it was.
    if (!m_UnlockProgressVO) return;
    // An unlocked record that is still dirty passes this test and waits for its message.
    if (m_UnlockProgressVO->IsUnlocked() && !m_UnlockProgressVO->IsShowUnlockDirty()) {
        Engine::Runtime::Destroy(sceneObject());
        return;
    }
    Subscriber::Instance()->Subscribe(UNLOCK_MESSAGE_PREFIX + m_UnlockProgressVO->Name(), this,
                                      &SidebarProgressBarComponent::PlayUnlockAnimation);
    if (m_ProgressSlider) {
        m_ProgressSlider->SetMaxValue(static_cast<float>(m_UnlockProgressVO->Max()));
        m_ProgressSlider->SetValue(static_cast<float>(m_UnlockProgressVO->Value()));
    }
}

void SidebarProgressBarComponent::PlayUnlockAnimation() {
    // A repeated message starts the animation afresh instead of running two at once.
    if (m_UnlockSequence) m_UnlockSequence->Kill();
    auto sequence = Engine::Tweening::Tweens::NewSequence();
    // The steps run one after another: 0.5 s wait, 0.6 s turn, 0.4 s fade, so the bar is destroyed
    // after 1.5 s. Without m_LockTop it takes 0.9 s.
    sequence->AppendInterval(UNLOCK_DELAY_SECONDS);
    if (m_LockTop)
        sequence->Append(
            Engine::Tweening::RotateLocal(m_LockTop, {0, 0, UNLOCK_SHACKLE_ANGLE}, UNLOCK_ROTATE_SECONDS)
                ->SetEase(Engine::Tweening::Ease::OutBack));
    if (m_CanvasGroup) sequence->Append(Engine::Tweening::Fade(m_CanvasGroup, 0, UNLOCK_FADE_SECONDS));
    sequence->AppendCallback(Engine::Bound(this, [this] { Engine::Runtime::Destroy(sceneObject()); }));
    sequence->SetTarget(shared_from_this());
    m_UnlockSequence = sequence;
}

void SidebarProgressBarComponent::Unsubscribe() {
    if (m_UnlockProgressVO)
        Subscriber::Instance()->Unsubscribe(UNLOCK_MESSAGE_PREFIX + m_UnlockProgressVO->Name(), this,
                                            &SidebarProgressBarComponent::PlayUnlockAnimation);
}

void SidebarProgressBarComponent::DisposeSelf() {
    // Needs the record, so it comes before the reset below.
    Unsubscribe();
    if (m_UnlockSequence) m_UnlockSequence->Kill();
    m_UnlockSequence.reset();
    m_UnlockProgressVO.reset();
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
