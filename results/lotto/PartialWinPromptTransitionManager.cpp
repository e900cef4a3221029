/*
 * Builds the tween sequences that bring the prompt's parts in from below, fade in the close button
 * and take everything out again. Init has to run first: it stores each active part's resting place
 * and the lowered place it moves the part to, and the later sequences travel between those two.
 * Each sequence goes through Start, which kills the one held before, and is returned to the
 * caller.
 */
#include "results/lotto/PartialWinPromptTransitionManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {
// Activity is read afresh at each step, so the state's layout has to be switched on before Init
// and stay on until the outro is built.
bool Takes(const std::shared_ptr<Engine::UI::RectTransform>& rect) {
    return rect && rect->sceneObject()->activeSelf();
}
}  // namespace

// Covers the three layouts; the banked tokens are handled apart because they run on their own
// timing. Part holds references, so measuring writes straight into the members.
template <typename F>
void PartialWinPromptTransitionManager::ForEachLayout(F f) {
    f(Part{MatchedLayout, m_MatchedLayoutStartPos, m_MatchedLayoutEndPos});
    f(Part{TodayLayout, m_TodayLayoutStartPos, m_TodayLayoutEndPos});
    f(Part{ProcessingLayout, m_ProcessingLayoutStartPos, m_ProcessingLayoutEndPos});
}

void PartialWinPromptTransitionManager::Init() {
    if (CloseButton) {
        auto color = CloseButton->color();
        color.a = 0;
        CloseButton->SetColor(color);
    }
    const auto measure = [](const Part& part) {
        if (!Takes(part.rect)) return;
        // startPos is the resting place and endPos the place below it. A part resting at y 200
        // drops to -1400; measuring it again from there would take -1400 as its rest.
        part.startPos = part.rect->anchoredPosition();
        part.rect->SetAnchoredPosition({part.startPos.x, part.startPos.y - DROP});
        part.endPos = part.rect->anchoredPosition();
    };
    if (Takes(BankedTokens)) {
        measure(Part{BankedTokens, m_BankedTokensStartPos, m_BankedTokensEndPos});
        if (BankedTokenBalls) BankedTokenBalls->SetLocalScale({0, 0, 0});
    }
    ForEachLayout(measure);
}

void PartialWinPromptTransitionManager::Start(std::shared_ptr<Engine::Tweening::Sequence> sequence) {
    KillSequence();
    m_Sequence = std::move(sequence);
}

std::shared_ptr<Engine::Tweening::Sequence> PartialWinPromptTransitionManager::StartIntro() {
    Start(Tweens::NewSequence());
    if (Takes(BankedTokens)) {
        // Tokens rise from 0.75 to 1.25 s and the balls grow from 1.25 to 1.75 s, once the tokens
        // have arrived; the layouts rise from 1.0 to 1.5 s.
        m_Sequence->Insert(0.75f, Engine::Tweening::MoveAnchored(BankedTokens, m_BankedTokensStartPos, 0.5f));
        if (BankedTokenBalls)
            m_Sequence->Insert(1.25f,
                               Engine::Tweening::Scale(BankedTokenBalls, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    }
    ForEachLayout([this](const Part& part) {
        if (!Takes(part.rect)) return;
        m_Sequence->Insert(
            1.0f, Engine::Tweening::MoveAnchored(part.rect, part.startPos, 0.5f)->SetEase(Ease::OutBack));
    });
    return m_Sequence;
}

std::shared_ptr<Engine::Tweening::Sequence> PartialWinPromptTransitionManager::ShowCloseButton() {
    Start(Tweens::NewSequence());
    // Without a button the interval keeps the same length: 1.0 s of delay plus 0.5 s of fade.
    if (CloseButton)
        m_Sequence->Insert(0, Engine::Tweening::Fade(CloseButton, 1.0f, 0.5f)->SetDelay(1.0f));
    else
        m_Sequence->AppendInterval(1.5f);
    return m_Sequence;
}

std::shared_ptr<Engine::Tweening::Sequence> PartialWinPromptTransitionManager::StartOurtro() {
    Start(Tweens::NewSequence());
    if (CloseButton) m_Sequence->Insert(0, Engine::Tweening::Fade(CloseButton, 0.0f, 0.5f));
    // The balls shrink from 0 to 0.5 s, the tokens sink from 0.25 to 0.75 s and the layouts from
    // 0.35 to 0.85 s.
    if (Takes(BankedTokens)) {
        if (BankedTokenBalls)
            m_Sequence->Insert(0,
                               Engine::Tweening::Scale(BankedTokenBalls, 0.0f, 0.5f)->SetEase(Ease::InBack));
        m_Sequence->Insert(
            0.25f,
            Engine::Tweening::MoveAnchored(BankedTokens, m_BankedTokensEndPos, 0.5f)->SetEase(Ease::InBack));
    }
    ForEachLayout([this](const Part& part) {
        if (!Takes(part.rect)) return;
        m_Sequence->Insert(
            0.35f, Engine::Tweening::MoveAnchored(part.rect, part.endPos, 0.5f)->SetEase(Ease::InBack));
    });
    return m_Sequence;
}

void PartialWinPromptTransitionManager::DisposeSelf() {
    KillSequence();
    BankedTokens.reset();
    BankedTokenBalls.reset();
    MatchedLayout.reset();
    TodayLayout.reset();
    ProcessingLayout.reset();
    BottomMoney.reset();
    BottomRightBall.reset();
    BottomLeftBall.reset();
    CloseButton.reset();
    BaseTransitionManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
