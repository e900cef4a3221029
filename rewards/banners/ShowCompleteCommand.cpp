/*
 * Plays a strip down, holds it and sends it back up in a single sequence, which Run ends by
 * completing the command.
 */
#include "rewards/banners/ShowCompleteCommand.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Notification {

using namespace Engine::Tweening;

void ShowCompleteCommand::ExecuteActual() {
    // Completes at once when there is no strip, so commands queued behind this one still run.
    if (!Container) {
        CompleteCommand();
        return;
    }
    ActivateContainer();
    Tweens::Kill(Container);
    auto sequence = Tweens::NewSequence();
    sequence->Append(ShowContainer());
    sequence->AppendInterval(PRE_HIDE_DELAY);
    // The whole run takes 0.5 + 2 + 0.5 = 3 s.
    sequence->Append(HideContainer(0));
    Run(sequence);
}

}  // namespace Vexlo::Lotto::Notification
