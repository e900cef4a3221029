/*
 * Slides a prompt's panel in from above and out below, each slide ending in the matching
 * completion step. ScreenHeight sets the distance of both, so it and ContentVisuals must be set
 * before PlayIn runs.
 */
#include "shell/screens/AbstractPromptController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void AbstractPromptController::PlayIn() {
    Tweens::Kill(ContentVisuals);
    const Engine::Vector2 laidOut = ContentVisuals->anchoredPosition();
    // With a laid-out y of 0 and a ScreenHeight of 800, the panel jumps to 800 and slides back to
    // 0.
    ContentVisuals->SetAnchoredPosition({laidOut.x, laidOut.y + ScreenHeight});
    Engine::Tweening::MoveAnchoredY(ContentVisuals, laidOut.y, SLIDE_SECONDS)
        ->SetEase(Ease::OutBack)
        ->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void AbstractPromptController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
}

void AbstractPromptController::PlayOut() {
    // A screen whose layout never arrived (its library failed) has no panel to slide away.
    if (!ContentVisuals) {
        // Completing at once lets the play-out finish even though no tween will report its end.
        PlayOutComplete();
        return;
    }
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, -ScreenHeight, SLIDE_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void AbstractPromptController::DisposeSelf() {
    m_ContentManager.reset();
    ContentVisuals.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
