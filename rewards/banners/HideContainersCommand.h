/*
 * Declares a command that shares ownership of the two strips and keeps the tween sequence that
 * moves them.
 */
#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "framework/command/AbstractCommand.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::Notification {

// Sends both strips of the progress banner back up, one after the other.
class HideContainersCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    HideContainersCommand(std::shared_ptr<Engine::UI::RectTransform> progressContainer,
                          std::shared_ptr<Engine::UI::RectTransform> completeContainer);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::RectTransform> m_ProgressContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_Completeontainer;
    // Equal to the exit position in ShowContainerCommand but declared separately, so a change to
    // one has to be made in the other if strips are to leave for the same spot.
    Engine::Vector2 m_ExitAnchorPos{0, 120};
    std::shared_ptr<Engine::Tweening::Sequence> m_HideSequence;
};

}  // namespace Vexlo::Lotto::Notification
