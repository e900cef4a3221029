/*
 * Animates four parts between a laid-out state and a hidden one. Init must run before either
 * sequence, since it records the end states that StartIntro and StartOutro move between. Each
 * start kills the running sequence and returns the new one, so a caller can attach a completion
 * callback.
 */
#include "games/keno/path/KenoPathRegistrationTransitionManager.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Keno {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

// Start means the laid-out place and End the hidden one. A top panel laid out at y 100 hides at
// 900, a bottom panel at y -100 hides at -900. Call it once: a second call would record the hidden
// state as the laid-out one.
void KenoPathRegistrationTransitionManager::Init() {
    m_CloseStartScale = CloseBtn->localScale();
    CloseBtn->SetLocalScale({0, 0, 0});
    Engine::Color color = BG->color();
    color.a = 0;
    BG->SetColor(color);
    m_TopVisualsStartPos = TopVisuals->anchoredPosition();
    m_TopVisualsEndPos = {m_TopVisualsStartPos.x, m_TopVisualsStartPos.y + OFFSET};
    TopVisuals->SetAnchoredPosition(m_TopVisualsEndPos);
    m_BottomVisualsStartPos = BottomVisuals->anchoredPosition();
    m_BottomVisualsEndPos = {m_BottomVisualsStartPos.x, m_BottomVisualsStartPos.y - OFFSET};
    BottomVisuals->SetAnchoredPosition(m_BottomVisualsEndPos);
}

// The steps overlap: background 0 to 0.5 s, bottom panel 0.25 to 0.75, top panel 0.5 to 1, close
// button 0.75 to 1.25.
std::shared_ptr<Engine::Tweening::Sequence> KenoPathRegistrationTransitionManager::StartIntro() {
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    m_Sequence->Insert(0, Engine::Tweening::Fade(BG, 1.0f, 0.5f));
    m_Sequence->Insert(0.25f, Engine::Tweening::MoveAnchored(BottomVisuals, m_BottomVisualsStartPos, 0.5f));
    m_Sequence->Insert(0.5f, Engine::Tweening::MoveAnchored(TopVisuals, m_TopVisualsStartPos, 0.5f));
    auto grow = Engine::Tweening::Scale(CloseBtn, m_CloseStartScale, 0.5f);
    grow->SetEase(Ease::OutBack);
    m_Sequence->Insert(0.75f, grow);
    return m_Sequence;
}

// Both panels take 0.5 s and the close button 0.25; the fade runs from 0.25 to 0.75, so the
// background finishes last.
std::shared_ptr<Engine::Tweening::Sequence> KenoPathRegistrationTransitionManager::StartOutro() {
    KillSequence();
    m_Sequence = Tweens::NewSequence();
    auto sink = Engine::Tweening::MoveAnchored(BottomVisuals, m_BottomVisualsEndPos, 0.5f);
    sink->SetEase(Ease::InQuad);
    auto rise = Engine::Tweening::MoveAnchored(TopVisuals, m_TopVisualsEndPos, 0.5f);
    rise->SetEase(Ease::InBack);
    auto shrink = Engine::Tweening::Scale(CloseBtn, Engine::Vector3{0, 0, 0}, 0.25f);
    shrink->SetEase(Ease::InBack);
    m_Sequence->Insert(0, sink);
    m_Sequence->Insert(0, rise);
    m_Sequence->Insert(0, shrink);
    m_Sequence->Insert(0.25f, Engine::Tweening::Fade(BG, 0.0f, 0.5f));
    return m_Sequence;
}

void KenoPathRegistrationTransitionManager::DisposeSelf() {
    // The sequence is killed before the parts it moves are released.
    KillSequence();
    BG.reset();
    TopVisuals.reset();
    BottomVisuals.reset();
    CloseBtn.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Keno
