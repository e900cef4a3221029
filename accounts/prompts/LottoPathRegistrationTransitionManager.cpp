/*
 * Builds the tween sequences that bring the panel and the close button in and out. Init has to run
 * once, after both parts are set and before either sequence, because it records the values the
 * sequences move between.
 */
#include "accounts/prompts/LottoPathRegistrationTransitionManager.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void LottoPathRegistrationTransitionManager::Init() {
    m_CloseStartScale = CloseBtn->localScale();
    CloseBtn->SetLocalScale({0, 0, 0});
    // With a laid-out y of 100, m_TopVisualsStartPos keeps 100 and m_TopVisualsEndPos gets 900:
    // Start is the resting place, End the raised one. A second Init would take 900 as the resting
    // place.
    m_TopVisualsStartPos = TopVisuals->anchoredPosition();
    TopVisuals->SetAnchoredPosition({m_TopVisualsStartPos.x, m_TopVisualsStartPos.y + TOP_OFFSET});
    m_TopVisualsEndPos = TopVisuals->anchoredPosition();
}

std::shared_ptr<Engine::Tweening::Sequence> LottoPathRegistrationTransitionManager::StartIntro() {
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Insert(0.5f, Engine::Tweening::MoveAnchored(TopVisuals, m_TopVisualsStartPos, 0.5f));
    auto grow = Engine::Tweening::Scale(CloseBtn, m_CloseStartScale, 0.5f);
    grow->SetEase(Ease::OutBack);
    // The panel moves from 0.5 to 1.0 s and the button grows from 0.75 to 1.25 s, so they overlap
    // for a quarter of a second.
    m_Sequence->Insert(0.75f, grow);
    return m_Sequence;
}

std::shared_ptr<Engine::Tweening::Sequence> LottoPathRegistrationTransitionManager::StartOutro() {
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    auto rise = Engine::Tweening::MoveAnchored(TopVisuals, m_TopVisualsEndPos, 0.5f);
    rise->SetEase(Ease::InBack);
    auto shrink = Engine::Tweening::Scale(CloseBtn, Engine::Vector3{0, 0, 0}, 0.25f);
    shrink->SetEase(Ease::InBack);
    // Both begin at 0: the button has shrunk away after 0.25 s, the panel is up after 0.5 s.
    m_Sequence->Insert(0, rise);
    m_Sequence->Insert(0, shrink);
    return m_Sequence;
}

void LottoPathRegistrationTransitionManager::DisposeSelf() {
    KillSequence();
    TopVisuals.reset();
    CloseBtn.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
