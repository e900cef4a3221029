/*
 * Ties a command to one step of a library handle: executing it hooks the handle's events and
 * starts the step, and the step's end unhooks them and completes the command.
 */
#include "assets/management/AbstractLibraryHandleCommand.h"

#include "assets/management/LibraryHandle.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::AssetManagement {

AbstractLibraryHandleCommand::AbstractLibraryHandleCommand(std::shared_ptr<LibraryHandle> libraryHandle)
    : m_LibraryHandle(std::move(libraryHandle)) {}

void AbstractLibraryHandleCommand::ExecuteActual() {
    if (!Engine::IsAlive(m_LibraryHandle)) return;
    // Both listeners are added before the step starts, so a step that ends inside StartStep is
    // still heard.
    m_CompleteToken = StepComplete(*m_LibraryHandle).Add(this, &AbstractLibraryHandleCommand::HandleComplete);
    m_ErrorToken = m_LibraryHandle->OnError.Add(this, &AbstractLibraryHandleCommand::HandleError);
    StartStep(*m_LibraryHandle);
}

void AbstractLibraryHandleCommand::Unhook() {
    if (m_LibraryHandle) {
        if (m_CompleteToken) StepComplete(*m_LibraryHandle).Remove(m_CompleteToken);
        if (m_ErrorToken) m_LibraryHandle->OnError.Remove(m_ErrorToken);
    }
    m_CompleteToken = 0;
    m_ErrorToken = 0;
}

void AbstractLibraryHandleCommand::HandleComplete() {
    // Unhooked first, so a later run of the same step on this handle cannot complete the command
    // again.
    Unhook();
    CompleteCommand();
}

void AbstractLibraryHandleCommand::HandleError() {
    ::Dispatch(OnError, this);
}

void AbstractLibraryHandleCommand::DisposeSelf() {
    Unhook();
    OnError.Clear();
    m_LibraryHandle.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
