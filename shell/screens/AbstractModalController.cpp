/*
 * Slides a modal's panel in and out and finishes each slide through the base controller's
 * completion methods. A dismissal is announced when the slide out ends, or at once through
 * DispatchOnDismiss().
 */
#include "shell/screens/AbstractModalController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void AbstractModalController::DispatchOnDismiss() {
    Dispatch(OnDismiss, this);
}

void AbstractModalController::PlayIn() {
    Tweens::Kill(ContentVisuals);
    // The target is read from the panel's present place, so it must stand where the layout put it:
    // laid out at y 40, it starts at -860 and rises to 40.
    const Engine::Vector2 laidOut = ContentVisuals->anchoredPosition();
    ContentVisuals->SetAnchoredPosition({laidOut.x, laidOut.y + PLAY_IN_OFFSET});
    Engine::Tweening::MoveAnchoredY(ContentVisuals, laidOut.y, SLIDE_SECONDS)
        ->SetEase(Ease::OutQuad)
        ->SetDelay(PLAY_IN_DELAY)
        ->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void AbstractModalController::PlayOut() {
    // A screen whose layout never arrived (its library failed) has no panel to slide away.
    if (!ContentVisuals) {
        PlayOutComplete();
        return;
    }
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, PLAY_OUT_Y, SLIDE_SECONDS)
        ->SetEase(Ease::OutQuad)
        ->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void AbstractModalController::PlayOutComplete() {
    // Listeners hear of the dismissal before the base class finishes the play-out.
    if (m_DidDismiss) Dispatch(OnDismiss, this);
    BaseLottoUGUIController::PlayOutComplete();
}

void AbstractModalController::DisposeSelf() {
    // The tween is stopped while the panel is still held; ContentVisuals can be null if no layout
    // arrived.
    if (ContentVisuals) Tweens::Kill(ContentVisuals);
    OnDismiss.Clear();
    ContentVisuals.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
