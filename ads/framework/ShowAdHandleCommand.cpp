/*
 * Shows one ad handle as a command, choosing the path from the handle's state when the command
 * starts. A loaded handle is shown at once; an unfinished load is awaited through listeners, which
 * then lead to the show or to the end. Every path that ends the command goes through Finish.
 */
#include "ads/framework/ShowAdHandleCommand.h"

#include "ads/framework/IAdHandle.h"

namespace Tarsil::Ads {

ShowAdHandleCommand::ShowAdHandleCommand(std::shared_ptr<IAdHandle> handle, bool skipIfNotReady)
    : m_Handle(std::move(handle)), m_SkipIfNotReady(skipIfNotReady) {}

void ShowAdHandleCommand::ExecuteActual() {
    if (!m_Handle) return Finish();
    switch (m_Handle->CurrentState()) {
        case AdHandleState::LoadComplete:
            return ShowLoaded();
        case AdHandleState::Idle:
        case AdHandleState::Loading: {
            if (m_SkipIfNotReady) return Finish();
            m_LoadSuccessToken = m_Handle->OnLoadSuccess().Add(this, [this] { ShowLoaded(); });
            m_LoadFailureToken = m_Handle->OnLoadFailure().Add(this, [this] { Finish(); });
            // The listeners are in place first because Load may raise its failure before it
            // returns. A handle already Loading is only waited for.
            if (m_Handle->CurrentState() == AdHandleState::Idle) m_Handle->Load(0.0f);
            return;
        }
        default:
            return Finish();
    }
}

void ShowAdHandleCommand::ShowLoaded() {
    if (IsDisposed()) return;
    Unhook();
    m_ShowCompleteToken = m_Handle->OnShowComplete().Add(this, [this] { Finish(); });
    m_ShowFailureToken = m_Handle->OnShowFailure().Add(this, [this] { Finish(); });
    m_Handle->Show();
}

void ShowAdHandleCommand::Finish() {
    // Keeps CompleteCommand from running again once the command is complete or disposed.
    if (IsDisposed() || State() == Command::CommandStateEnum::COMPLETE) return;
    Unhook();
    CompleteCommand();
}

void ShowAdHandleCommand::Unhook() {
    if (!m_Handle) return;
    m_Handle->OnLoadSuccess().Remove(m_LoadSuccessToken);
    m_Handle->OnLoadFailure().Remove(m_LoadFailureToken);
    m_Handle->OnShowComplete().Remove(m_ShowCompleteToken);
    m_Handle->OnShowFailure().Remove(m_ShowFailureToken);
    m_LoadSuccessToken = m_LoadFailureToken = m_ShowCompleteToken = m_ShowFailureToken = 0;
}

void ShowAdHandleCommand::DisposeSelf() {
    // Has to precede the reset, since Unhook does nothing without a handle.
    Unhook();
    m_Handle.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::Ads
