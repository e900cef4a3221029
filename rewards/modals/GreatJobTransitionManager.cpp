/*
 * Animates the great-job modal's message box, logo and icon with one tween sequence at a time.
 * Init must come first, with the parts at their laid-out places: it records those places and
 * shifts the parts away. StartIntro brings them back and StartOutro sends box and logo off again,
 * each returning its sequence so that the caller can wait for its end.
 */
#include "rewards/modals/GreatJobTransitionManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "server/data/GreatJobDataVO.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

// "Start" is the laid-out place and "End" the place off to the side: a box at y 100 gets start 100
// and end -1500, a logo at y 300 gets end 800. A second call while the parts are shifted would
// record the shifted places as the layout.
void GreatJobTransitionManager::Init(const std::shared_ptr<Data::GreatJobDataVO>& vo) {
    m_DataVO = vo;
    if (MessageBox) {
        m_MessageBoxStartPos = MessageBox->anchoredPosition();
        m_MessageBoxEndPos = m_MessageBoxStartPos + Engine::Vector2(0, MESSAGE_BOX_OFFSET);
        MessageBox->SetAnchoredPosition(m_MessageBoxEndPos);
    }
    if (Logo) {
        m_LogoStartPos = Logo->anchoredPosition();
        m_LogoEndPos = m_LogoStartPos + Engine::Vector2(0, LOGO_OFFSET);
        Logo->SetAnchoredPosition(m_LogoEndPos);
    }
    // Icon() reads the record, so this works only because m_DataVO was set above.
    if (auto icon = Icon()) icon->SetLocalScale(Engine::Vector3::zero());
}

std::shared_ptr<Engine::UI::RectTransform> GreatJobTransitionManager::Icon() const {
    if (!m_DataVO) return nullptr;
    if (m_DataVO->ShouldShowVIP) return IconVIP;
    if (m_DataVO->ShouldShow2X) return Icon2X;
    return nullptr;
}

// The box moves from 1.0 to 1.5 seconds, then logo and icon run together until 2.0. The particles
// are delayed by 1.0 to start with the box.
std::shared_ptr<Engine::Tweening::Sequence> GreatJobTransitionManager::StartIntro() {
    using namespace Engine::Tweening;
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    if (MessageBox)
        m_Sequence->Insert(1.0f,
                           MoveAnchored(MessageBox, m_MessageBoxStartPos, 0.5f)->SetEase(Ease::OutBack));
    if (Logo) m_Sequence->Insert(1.5f, MoveAnchored(Logo, m_LogoStartPos, 0.5f));
    if (auto icon = Icon()) m_Sequence->Insert(1.5f, Scale(icon, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    PlayParticles(1.0f);
    return m_Sequence;
}

// Everything starts at once and lasts half a second. The icon has no tween of its own here and
// keeps its scale.
std::shared_ptr<Engine::Tweening::Sequence> GreatJobTransitionManager::StartOutro() {
    using namespace Engine::Tweening;
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    if (MessageBox)
        m_Sequence->Insert(0.0f, MoveAnchored(MessageBox, m_MessageBoxEndPos, 0.5f)->SetEase(Ease::InBack));
    if (Logo) m_Sequence->Insert(0.0f, MoveAnchored(Logo, m_LogoEndPos, 0.5f)->SetEase(Ease::InQuad));
    PlayParticles(0.25f);
    return m_Sequence;
}

void GreatJobTransitionManager::PlayParticles(float delay) {
    if (!TokenParticles) return;
    // Set before Play so that this burst uses it; intro and outro share one particle system with
    // different delays.
    TokenParticles->main().startDelay = delay;
    TokenParticles->Play();
}

void GreatJobTransitionManager::Clear() {
    KillSequence();
    if (MessageBox) Tweens::Kill(MessageBox);
    if (Logo) Tweens::Kill(Logo);
    // Both icons are named instead of asking Icon(), which would give one at most and none once
    // the record is gone.
    if (IconVIP) Tweens::Kill(IconVIP);
    if (Icon2X) Tweens::Kill(Icon2X);
    m_DataVO.reset();
}

void GreatJobTransitionManager::DisposeSelf() {
    // Killing the tweens needs the references, so they are released only afterwards. A repeat
    // after the controller's own Clear finds little left to do.
    Clear();
    MessageBox.reset();
    Logo.reset();
    IconVIP.reset();
    Icon2X.reset();
    TokenParticles.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
