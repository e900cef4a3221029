/*
 * Declares a command that holds a sequence back until a path game may be submitted. It hooks the
 * event when executed and looks for no earlier raise, so it has to be running before the screen
 * raises it.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Path {
class ViewPathGameController;
}

namespace Vexlo::Keno {

// Completes when the game screen raises OnSubmitReady.
class WaitForPathGameSubmitReadyCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WaitForPathGameSubmitReadyCommand(std::shared_ptr<Lotto::Path::ViewPathGameController> view)
        : m_ViewController(std::move(view)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    std::shared_ptr<Lotto::Path::ViewPathGameController> m_ViewController;
    // Zero means that no listener is hooked.
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno
