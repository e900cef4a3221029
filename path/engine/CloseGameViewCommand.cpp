/*
 * Listens for the screen's play-out, asks it to close and lets the handler complete the command.
 * The handler and disposal both unsubscribe and drop the screen.
 */
#include "path/engine/CloseGameViewCommand.h"

namespace Vexlo::Lotto::Path {

void CloseGameViewCommand::ExecuteActual() {
    if (!m_GameViewController) {
        CompleteCommand();
        return;
    }
    // Subscribed before CloseGame, so a screen that plays out within that call still completes the
    // command.
    m_GameViewController->OnPlayOutComplete().Add(this, &CloseGameViewCommand::HandlePlayedOut);
    m_GameViewController->CloseGame();
}

void CloseGameViewCommand::HandlePlayedOut() {
    if (m_GameViewController)
        m_GameViewController->OnPlayOutComplete().Remove(this, &CloseGameViewCommand::HandlePlayedOut);
    m_GameViewController.reset();
    CompleteCommand();
}

void CloseGameViewCommand::DisposeSelf() {
    if (m_GameViewController)
        m_GameViewController->OnPlayOutComplete().Remove(this, &CloseGameViewCommand::HandlePlayedOut);
    m_GameViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
