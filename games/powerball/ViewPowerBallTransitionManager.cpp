/*
 * Slides the board and the rules in and out and fades the background, as one tween sequence each
 * way. Init must run once before PlayIn or PlayOut, since both tween to positions it stores. A
 * part the layout doesn't give is skipped.
 */
#include "games/powerball/ViewPowerBallTransitionManager.h"

#include "engine/assets/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Game::PowerBall {

namespace Tw = Engine::Tweening;
using Tw::Ease;

void PowerBallTransitionParts::DescribeFields(Engine::FieldTable<PowerBallTransitionParts>& f) {
    f.Field("Visuals", &PowerBallTransitionParts::Visuals);
    f.Field("Rules", &PowerBallTransitionParts::Rules);
    f.Field("Background", &PowerBallTransitionParts::Background);
}

void ViewPowerBallTransitionManager::Init() {
    if (Visuals) {
        m_VisualsStartPos = Visuals->anchoredPosition();
        // A layout y of 100 puts the board at -1100; a second Init would take that as the start
        // and go on to -2300.
        m_VisualsEndPos = m_VisualsStartPos - Engine::Vector2{0, VISUALS_DROP};
        Visuals->SetAnchoredPosition(m_VisualsEndPos);
    }
    if (Rules) {
        m_RulesStartPos = Rules->anchoredPosition();
        m_RulesEndPos = m_RulesStartPos + Engine::Vector2{RULES_SHIFT, 0};
        Rules->SetAnchoredPosition(m_RulesEndPos);
    }
    if (Background) Background->SetAlpha(0);
}

std::shared_ptr<Tw::Sequence> ViewPowerBallTransitionManager::PlayIn() {
    // Comes before m_Sequence is replaced, because the handle to the earlier sequence is lost
    // after that.
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    if (Background) m_Sequence->Insert(0.5f, Tw::Fade(Background, 1.0f, 0.5f));
    if (Visuals)
        m_Sequence->Insert(0.75f,
                           Tw::MoveAnchoredY(Visuals, m_VisualsStartPos.y, 0.5f)->SetEase(Ease::OutBack));
    if (Rules)
        m_Sequence->Insert(1.0f, Tw::MoveAnchoredX(Rules, m_RulesStartPos.x, 0.5f)->SetEase(Ease::OutBack));
    // With all parts the rules end last, at 1.0 + 0.5 = 1.5 s; with none, an interval of that
    // length stands in.
    if (m_Sequence->itemCount() == 0) m_Sequence->AppendInterval(1.5f);
    return m_Sequence;
}

std::shared_ptr<Tw::Sequence> ViewPowerBallTransitionManager::PlayOut() {
    KillSequence();
    m_Sequence = Tw::Tweens::NewSequence();
    if (Visuals)
        m_Sequence->Insert(0.0f, Tw::MoveAnchoredY(Visuals, m_VisualsEndPos.y, 0.5f)->SetEase(Ease::InBack));
    if (Rules)
        m_Sequence->Insert(0.0f, Tw::MoveAnchoredX(Rules, m_RulesEndPos.x, 0.5f)->SetEase(Ease::InBack));
    // Starts at 0.5 s, when both slides have ended, so the full exit lasts 1.0 s.
    if (Background) m_Sequence->Insert(0.5f, Tw::Fade(Background, 0.0f, 0.5f));
    if (m_Sequence->itemCount() == 0) m_Sequence->AppendInterval(1.0f);
    return m_Sequence;
}

}  // namespace Vexlo::Lotto::Game::PowerBall
