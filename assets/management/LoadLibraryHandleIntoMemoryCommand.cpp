#include "assets/management/LoadLibraryHandleIntoMemoryCommand.h"

#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::AssetManagement {

LoadLibraryHandleIntoMemoryCommand::LoadLibraryHandleIntoMemoryCommand(
    std::shared_ptr<LibraryHandle> libraryHandle)
    : m_LibraryHandle(std::move(libraryHandle)) {}

void LoadLibraryHandleIntoMemoryCommand::ExecuteActual() {
    if (!Engine::IsAlive(m_LibraryHandle)) return;
    m_CompleteToken = m_LibraryHandle->OnLoadIntoMemoryComplete.Add(
        this, &LoadLibraryHandleIntoMemoryCommand::HandleComplete);
    m_ErrorToken = m_LibraryHandle->OnError.Add(this, &LoadLibraryHandleIntoMemoryCommand::HandleError);
    m_LibraryHandle->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
}

void LoadLibraryHandleIntoMemoryCommand::Unhook() {
    if (m_LibraryHandle) {
        if (m_CompleteToken) m_LibraryHandle->OnLoadIntoMemoryComplete.Remove(m_CompleteToken);
        if (m_ErrorToken) m_LibraryHandle->OnError.Remove(m_ErrorToken);
    }
    m_CompleteToken = 0;
    m_ErrorToken = 0;
}

void LoadLibraryHandleIntoMemoryCommand::HandleComplete() {
    Unhook();
    CompleteCommand();
}

void LoadLibraryHandleIntoMemoryCommand::HandleError() {
    ::Dispatch(OnError, this);
}

void LoadLibraryHandleIntoMemoryCommand::DisposeSelf() {
    Unhook();
    OnError.Clear();
    m_LibraryHandle.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
