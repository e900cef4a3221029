/*
 * Hooks the screen's submit-ready event on execution and completes on the first raise, or at once
 * without a screen.
 */
#include "games/keno/path/WaitForPathGameSubmitReadyCommand.h"

#include "path/load/ViewPathGameController.h"

namespace Vexlo::Keno {

void WaitForPathGameSubmitReadyCommand::ExecuteActual() {
    if (!m_ViewController) return CompleteCommand();
    m_Token = m_ViewController->OnSubmitReady.Add(this, [this] {
        // Unhooking comes first, so a second raise cannot complete the command again.
        Unhook();
        CompleteCommand();
    });
}

void WaitForPathGameSubmitReadyCommand::Unhook() {
    if (m_ViewController && m_Token) m_ViewController->OnSubmitReady.Remove(m_Token);
    m_Token = 0;
}

void WaitForPathGameSubmitReadyCommand::DisposeSelf() {
    Unhook();
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
