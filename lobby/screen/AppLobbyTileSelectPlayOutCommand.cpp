/*
 * Starts the content's colour transition and holds the command open until OnPlayOutComplete
 * arrives, so that a following command waits for the animation.
 */
#include "lobby/screen/AppLobbyTileSelectPlayOutCommand.h"

#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/tiles/BaseAppLobbyTile.h"

namespace Vexlo::Lotto::AppLobby {

void AppLobbyTileSelectPlayOutCommand::ExecuteActual() {
    // A lobby already gone has nothing to play: the path starts at once.
    if (!m_Content || m_Content->IsDestroyed()) {
        CompleteCommand();
        return;
    }
    // Hooked before the transition starts, so its end cannot be missed.
    m_Token = m_Content->OnPlayOutComplete.Add(this, [this] { HandlePlayOutComplete(); });
    m_Content->PlayTileSelectPlayOut(m_Tile, m_BackgroundColor);
}

void AppLobbyTileSelectPlayOutCommand::HandlePlayOutComplete() {
    Unhook();
    CompleteCommand();
}

// Runs on completion and again on disposal; the zeroed token makes the second call do nothing.
void AppLobbyTileSelectPlayOutCommand::Unhook() {
    if (m_Content && m_Token) m_Content->OnPlayOutComplete.Remove(m_Token);
    m_Token = 0;
}

void AppLobbyTileSelectPlayOutCommand::DisposeSelf() {
    Unhook();
    m_Content.reset();
    m_Tile.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
