/*
 * Waits for two things that may come in either order, the screen's play-in and the command's own
 * execution. Each sets its flag and calls Check, which completes the command once both are there.
 */
#include "games/keno/path/WaitForViewPlayInCompleteCommand.h"

#include "framework/content/AbstractContentController.h"

namespace Vexlo::Keno {

// Hooks the event right after construction. A command made through the constructor alone hooks it
// in ExecuteActual and misses an earlier play-in.
std::shared_ptr<WaitForViewPlayInCompleteCommand> WaitForViewPlayInCompleteCommand::Create(
    std::shared_ptr<Tarsil::Content::AbstractContentController> view) {
    auto command = Make<WaitForViewPlayInCompleteCommand>(std::move(view));
    command->Listen();
    return command;
}

WaitForViewPlayInCompleteCommand::WaitForViewPlayInCompleteCommand(
    std::shared_ptr<Tarsil::Content::AbstractContentController> view)
    : m_ViewController(std::move(view)) {}

void WaitForViewPlayInCompleteCommand::Listen() {
    // Create and ExecuteActual both come here; a token already held keeps the listener from being
    // added twice.
    if (!m_ViewController || m_Token) return;
    m_Token = m_ViewController->OnPlayInComplete.Add(this, [this] {
        m_DidPlayInComplete = true;
        Check();
    });
}

void WaitForViewPlayInCompleteCommand::ExecuteActual() {
    m_DidExecute = true;
    Listen();
    Check();
}

void WaitForViewPlayInCompleteCommand::Check() {
    // A play-in before execution stops here with its flag set, and the Check in ExecuteActual then
    // finds it.
    if (!m_DidExecute || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    if (m_DidPlayInComplete || !m_ViewController || m_ViewController->IsDisposed()) {
        Unhook();
        CompleteCommand();
    }
}

void WaitForViewPlayInCompleteCommand::Unhook() {
    if (m_ViewController && m_Token) m_ViewController->OnPlayInComplete.Remove(m_Token);
    m_Token = 0;
}

void WaitForViewPlayInCompleteCommand::DisposeSelf() {
    Unhook();
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
