#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Content {
class AbstractContentController;
}

namespace Vexlo::Lotto::AppLobby {

// Completes when the screen has played out, or at once when it is already gone. A screen disposed
// without playing out ends the wait too.
class WaitForViewClosedCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WaitForViewClosedCommand(std::shared_ptr<Tarsil::Content::AbstractContentController> controller)
        : m_Controller(std::move(controller)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleClosed();
    void Unhook();

    std::shared_ptr<Tarsil::Content::AbstractContentController> m_Controller;
    Engine::ListenerToken m_PlayOutToken = 0;
    Engine::ListenerToken m_DisposedToken = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
