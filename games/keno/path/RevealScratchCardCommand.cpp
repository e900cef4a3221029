/*
 * Runs one reveal on a scratch card and stays open until the card's event arrives or the command
 * is disposed; both ways take the listener off.
 */
#include "games/keno/path/RevealScratchCardCommand.h"

#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"

namespace Vexlo::Keno {

void RevealScratchCardCommand::ExecuteActual() {
    if (!m_ViewController || m_ViewController->IsDisposed()) return CompleteCommand();
    m_ViewController->SetEnabled(false);
    // Hooked before Reveal(), so an event raised during that call is not missed.
    m_Token = m_ViewController->OnSubmitReady.Add(this, [this] {
        if (m_ViewController && m_Token) m_ViewController->OnSubmitReady.Remove(m_Token);
        m_Token = 0;
        CompleteCommand();
    });
    m_ViewController->Reveal();
}

void RevealScratchCardCommand::DisposeSelf() {
    if (m_ViewController && m_Token) m_ViewController->OnSubmitReady.Remove(m_Token);
    m_Token = 0;
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
