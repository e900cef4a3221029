/*
 * Supplies the slides, the activation and the clean-up from which derived commands build their
 * sequences. They activate the strip, append the slides and pass the sequence to Run, which hides
 * the strip and completes the command at the end.
 */
#include "rewards/banners/ShowContainerCommand.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::Notification {

using namespace Engine::Tweening;

ShowContainerCommand::ShowContainerCommand(std::shared_ptr<Engine::UI::RectTransform> container)
    : Container(std::move(container)) {}

std::shared_ptr<Tween> ShowContainerCommand::ShowContainer() {
    // The current position is taken as the resting place, so the strip must stand there when this
    // is called; Container must not be null.
    const auto rest = Container->anchoredPosition();
    Container->SetAnchoredPosition(m_ExitAnchorPos);
    return MoveAnchored(Container, rest, SLIDE_SECONDS)->SetEase(Ease::OutQuad);
}

std::shared_ptr<Tween> ShowContainerCommand::HideContainer(float delay) {
    return MoveAnchored(Container, m_ExitAnchorPos, SLIDE_SECONDS)->SetEase(Ease::InQuad)->SetDelay(delay);
}

void ShowContainerCommand::ActivateContainer() {
    if (Container) Container->sceneObject()->SetActive(true);
}

void ShowContainerCommand::DeactivateContainer() {
    if (Container) Container->sceneObject()->SetActive(false);
}

void ShowContainerCommand::Run(const std::shared_ptr<Sequence>& sequence) {
    sequence->OnComplete(Engine::Bound(this, [this] {
        // Dropped before completing, so a disposal caused by the completion finds no sequence to
        // kill.
        m_Sequence.reset();
        DeactivateContainer();
        CompleteCommand();
    }));
    m_Sequence = sequence;
}

void ShowContainerCommand::DisposeSelf() {
    // The member is emptied before the kill, so nothing reached from Kill sees the old sequence.
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Kill();
    Container.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
