/*
 * Two waits on a slot machine screen: one for the event that lets the path continue, one for the
 * moment the screen may close, which also submits the game. Without a screen both complete at
 * once, so a sequence does not hang on them.
 */
#include "games/keno/path/WaitForSlotMachineCommands.h"

#include "games/instantwin/slots/ViewSlotMachineController.h"

namespace Vexlo::Keno {

void WaitForSlotMachineCompleteCommand::ExecuteActual() {
    if (!m_ViewController) return CompleteCommand();
    m_Token = m_ViewController->OnPathGameContinuePath.Add(this, [this] {
        // The listener stays hooked until DisposeSelf, so the state check keeps a repeated raise
        // from completing the command twice.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    });
}

void WaitForSlotMachineCompleteCommand::DisposeSelf() {
    // The listener is bound to this command, so the screen's event forgets it on its own.
    if (m_ViewController && m_Token) m_ViewController->OnPathGameContinuePath.Remove(m_Token);
    m_Token = 0;
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

void WaitForSlotCloseReadyCommand::ExecuteActual() {
    if (!m_ViewController) return CompleteCommand();
    if (m_ViewController->IsCloseReady()) return Submit();
    m_Token = m_ViewController->OnCloseReady.Add(this, [this] {
        // Unhooked before Submit, so another raise during it cannot submit the game a second time.
        if (m_ViewController && m_Token) m_ViewController->OnCloseReady.Remove(m_Token);
        m_Token = 0;
        Submit();
    });
}

void WaitForSlotCloseReadyCommand::Submit() {
    // A disposed screen is not submitted, but the command completes all the same.
    if (m_ViewController && !m_ViewController->IsDisposed()) m_ViewController->SubmitSlots();
    CompleteCommand();
}

void WaitForSlotCloseReadyCommand::DisposeSelf() {
    if (m_ViewController && m_Token) m_ViewController->OnCloseReady.Remove(m_Token);
    m_Token = 0;
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
