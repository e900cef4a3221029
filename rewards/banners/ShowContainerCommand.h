#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "framework/command/AbstractCommand.h"

namespace Engine::Tweening {
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::Notification {

// A strip of the progress banner that comes down into its place, stays a while and goes back up:
// the tweens and the showing and hiding that the two strip commands share.
class ShowContainerCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    explicit ShowContainerCommand(std::shared_ptr<Engine::UI::RectTransform> container);

    std::shared_ptr<Engine::UI::RectTransform> Container;

    // From the exit position to where the strip stands.
    std::shared_ptr<Engine::Tweening::Tween> ShowContainer();
    // Back to the exit position, after the delay.
    std::shared_ptr<Engine::Tweening::Tween> HideContainer(float delay);
    void ActivateContainer();
    void DeactivateContainer();

protected:
    void DisposeSelf() override;
    // Runs the strip's sequence: on its end the strip hides and the command completes.
    void Run(const std::shared_ptr<Engine::Tweening::Sequence>& sequence);

    Engine::Vector2 m_ExitAnchorPos{0, 120};
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::Notification
