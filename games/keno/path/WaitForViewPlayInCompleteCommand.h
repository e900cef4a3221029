#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Content {
class AbstractContentController;
}

namespace Vexlo::Keno {

// Completes once the screen has played in and the command has run, in whichever order; a screen
// already disposed ends it too. It listens from its making, so a play-in before it runs counts.
class WaitForViewPlayInCompleteCommand : public Tarsil::Command::AbstractCommand {
public:
    static std::shared_ptr<WaitForViewPlayInCompleteCommand> Create(
        std::shared_ptr<Tarsil::Content::AbstractContentController> view);
    explicit WaitForViewPlayInCompleteCommand(
        std::shared_ptr<Tarsil::Content::AbstractContentController> view);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Listen();
    void Check();
    void Unhook();

    std::shared_ptr<Tarsil::Content::AbstractContentController> m_ViewController;
    bool m_DidExecute = false;
    bool m_DidPlayInComplete = false;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno
