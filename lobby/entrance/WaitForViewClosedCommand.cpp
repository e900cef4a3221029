/*
 * Listens to a screen's play-out and disposal events and completes on whichever comes first,
 * dropping both listeners.
 */
#include "lobby/entrance/WaitForViewClosedCommand.h"

#include "framework/content/AbstractContentController.h"

namespace Vexlo::Lotto::AppLobby {

void WaitForViewClosedCommand::ExecuteActual() {
    if (!m_Controller || m_Controller->IsDisposed() || m_Controller->IsControllerDisposed()) {
        CompleteCommand();
        return;
    }
    m_PlayOutToken = m_Controller->OnPlayOutComplete.Add(this, [this] { HandleClosed(); });
    m_DisposedToken = m_Controller->OnControllerDisposed.Add(this, [this] { HandleClosed(); });
}

void WaitForViewClosedCommand::HandleClosed() {
    // Unhooking first keeps the other event from completing the command a second time.
    Unhook();
    CompleteCommand();
}

void WaitForViewClosedCommand::Unhook() {
    if (!m_Controller) return;
    m_Controller->OnPlayOutComplete.Remove(m_PlayOutToken);
    m_Controller->OnControllerDisposed.Remove(m_DisposedToken);
    m_PlayOutToken = m_DisposedToken = 0;
}

void WaitForViewClosedCommand::DisposeSelf() {
    // Must come before the reset, as Unhook needs the controller to remove its listeners.
    Unhook();
    m_Controller.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
