#include "assets/management/DownloadLibraryHandleToDiskCommand.h"

#include "assets/management/LibraryHandle.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::AssetManagement {

DownloadLibraryHandleToDiskCommand::DownloadLibraryHandleToDiskCommand(
    std::shared_ptr<LibraryHandle> libraryHandle)
    : m_LibraryHandle(std::move(libraryHandle)) {}

void DownloadLibraryHandleToDiskCommand::ExecuteActual() {
    if (!Engine::IsAlive(m_LibraryHandle)) return;
    m_CompleteToken = m_LibraryHandle->OnDownloadToDiskComplete.Add(
        this, &DownloadLibraryHandleToDiskCommand::HandleComplete);
    m_ErrorToken = m_LibraryHandle->OnError.Add(this, &DownloadLibraryHandleToDiskCommand::HandleError);
    m_LibraryHandle->DownloadToDisk();
}

void DownloadLibraryHandleToDiskCommand::Unhook() {
    if (m_LibraryHandle) {
        if (m_CompleteToken) m_LibraryHandle->OnDownloadToDiskComplete.Remove(m_CompleteToken);
        if (m_ErrorToken) m_LibraryHandle->OnError.Remove(m_ErrorToken);
    }
    m_CompleteToken = 0;
    m_ErrorToken = 0;
}

void DownloadLibraryHandleToDiskCommand::HandleComplete() {
    Unhook();
    CompleteCommand();
}

void DownloadLibraryHandleToDiskCommand::HandleError() {
    ::Dispatch(OnError, this);
}

void DownloadLibraryHandleToDiskCommand::DisposeSelf() {
    Unhook();
    OnError.Clear();
    m_LibraryHandle.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
