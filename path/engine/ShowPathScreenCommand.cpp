/*
 * Runs the factory at execution, not at construction, and ties the command's completion to the
 * play-out of the screen it gives.
 */
#include "path/engine/ShowPathScreenCommand.h"

namespace Vexlo::Lotto::Path {

ShowPathScreenCommand::ShowPathScreenCommand(std::function<std::shared_ptr<IPathScreen>()> make)
    : m_Make(std::move(make)) {}

void ShowPathScreenCommand::ExecuteActual() {
    m_Screen = m_Make ? m_Make() : nullptr;
    if (!m_Screen) {
        CompleteCommand();
        return;
    }
    m_Token = m_Screen->OnPlayOutComplete().Add(this, [this] {
        Unhook();
        CompleteCommand();
    });
    m_Screen->Show();
}

void ShowPathScreenCommand::DisposeSelf() {
    Unhook();
    AbstractCommand::DisposeSelf();
}

// Shared by play-out and disposal; the cleared token and screen make a second call do nothing.
void ShowPathScreenCommand::Unhook() {
    if (m_Screen && m_Token) m_Screen->OnPlayOutComplete().Remove(m_Token);
    m_Token = 0;
    m_Screen.reset();
}

}  // namespace Vexlo::Lotto::Path
