/*
 * Asks a screen to clear itself and completes either straight after that call or when the screen
 * reports its end. While waiting it listens to two events, and the first to fire removes both
 * listeners before completing.
 */
#include "games/keno/path/CloseViewCommand.h"

#include "framework/content/AbstractContentController.h"

namespace Vexlo::Keno {

CloseViewCommand::CloseViewCommand(std::shared_ptr<Tarsil::Content::AbstractContentController> view,
                                   CompleteCondition condition)
    : m_ViewController(std::move(view)), m_CompleteCondition(condition) {}

void CloseViewCommand::ExecuteActual() {
    // A screen already gone has nothing left to play out.
    if (!m_ViewController || m_ViewController->IsDisposed()) return CompleteCommand();
    if (m_CompleteCondition == CompleteCondition::OnClose) {
        auto done = [this] {
            Unhook();
            CompleteCommand();
        };
        // Both listeners go in before ClearSelf(), so an end reported during that call is not
        // missed.
        m_PlayOutToken = m_ViewController->OnPlayOutComplete.Add(this, done);
        // Covers a screen that is disposed without finishing its play-out, which would otherwise
        // leave the command waiting.
        m_DisposedToken = m_ViewController->OnControllerDisposed.Add(this, done);
        m_ViewController->ClearSelf();
        return;
    }
    m_ViewController->ClearSelf();
    CompleteCommand();
}

void CloseViewCommand::Unhook() {
    if (!m_ViewController) return;
    m_ViewController->OnPlayOutComplete.Remove(m_PlayOutToken);
    m_ViewController->OnControllerDisposed.Remove(m_DisposedToken);
    m_PlayOutToken = 0;
    m_DisposedToken = 0;
}

void CloseViewCommand::DisposeSelf() {
    // Needs m_ViewController, so it runs before the pointer is dropped.
    Unhook();
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
