/*
 * Slides the two strips to their exit position, one after the other, and completes the command
 * when the sequence ends. Disposal stops a slide still under way and lets go of both strips.
 */
#include "rewards/banners/HideContainersCommand.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Notification {

using namespace Engine::Tweening;

HideContainersCommand::HideContainersCommand(std::shared_ptr<Engine::UI::RectTransform> progressContainer,
                                             std::shared_ptr<Engine::UI::RectTransform> completeContainer)
    : m_ProgressContainer(std::move(progressContainer)), m_Completeontainer(std::move(completeContainer)) {}

void HideContainersCommand::ExecuteActual() {
    auto sequence = Tweens::NewSequence();
    for (const auto& strip : {m_ProgressContainer, m_Completeontainer}) {
        // Either strip may be null; the other still slides out.
        if (!strip) continue;
        // Ends tweens already running on the strip, which would otherwise pull against the slide.
        Tweens::Kill(strip);
        sequence->Append(MoveAnchored(strip, m_ExitAnchorPos, SLIDE_SECONDS)->SetEase(Ease::InQuad));
    }
    sequence->OnComplete(Engine::Bound(this, [this] {
        // Released before completing, so a disposal that follows finds no sequence to kill.
        m_HideSequence.reset();
        CompleteCommand();
    }));
    m_HideSequence = sequence;
}

void HideContainersCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_HideSequence, nullptr)) sequence->Kill();
    m_ProgressContainer.reset();
    m_Completeontainer.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
