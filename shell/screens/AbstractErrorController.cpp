/*
 * Slides the panel of an error screen in and out vertically and reports each slide's end to the
 * base controller, which learns of it only through PlayInComplete() and PlayOutComplete().
 */
#include "shell/screens/AbstractErrorController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

// Earlier tweens are killed first so that two never move the panel at once. OutBack carries it
// slightly past 0 before it settles there.
void AbstractErrorController::PlayIn() {
    Tweens::Kill(ContentVisuals);
    ContentVisuals->SetAnchoredPosition({0, PLAY_IN_Y});
    Engine::Tweening::MoveAnchoredY(ContentVisuals, 0, SLIDE_SECONDS)
        ->SetEase(Ease::OutBack)
        ->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void AbstractErrorController::PlayOut() {
    // A screen whose layout never arrived (its library failed) has no panel to slide away.
    if (!ContentVisuals) {
        // With no tween to finish, the completion has to be reported here.
        PlayOutComplete();
        return;
    }
    Tweens::Kill(ContentVisuals);
    Engine::Tweening::MoveAnchoredY(ContentVisuals, PLAY_OUT_Y, SLIDE_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void AbstractErrorController::DisposeSelf() {
    m_ContentManager.reset();
    ContentVisuals.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
