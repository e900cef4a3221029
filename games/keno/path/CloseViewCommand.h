/*
 * Declares a command that shares ownership of the screen it closes, holding it until the command
 * is disposed.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Content {
class AbstractContentController;
}

namespace Vexlo::Keno {

// Closes a screen; completes at once, or once it has played out.
class CloseViewCommand : public Tarsil::Command::AbstractCommand {
public:
    // Immediate does not wait for the screen; OnClose waits for its play-out or its disposal,
    // whichever comes first.
    enum class CompleteCondition { Immediate = 0, OnClose = 1 };

    CloseViewCommand(std::shared_ptr<Tarsil::Content::AbstractContentController> view,
                     CompleteCondition condition);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    std::shared_ptr<Tarsil::Content::AbstractContentController> m_ViewController;
    CompleteCondition m_CompleteCondition;
    // Both tokens are set only while an OnClose command waits, and return to 0 together in
    // Unhook().
    Engine::ListenerToken m_PlayOutToken = 0;
    Engine::ListenerToken m_DisposedToken = 0;
};

}  // namespace Vexlo::Keno
