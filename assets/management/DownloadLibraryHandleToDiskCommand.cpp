/*
 * Plugs the download step into the library handle command base: StartStep begins the handle's
 * download, and StepComplete names the handle event that marks its end.
 */
#include "assets/management/DownloadLibraryHandleToDiskCommand.h"

#include "assets/management/LibraryHandle.h"

namespace Tarsil::AssetManagement {

DownloadLibraryHandleToDiskCommand::DownloadLibraryHandleToDiskCommand(
    std::shared_ptr<LibraryHandle> libraryHandle)
    : AbstractLibraryHandleCommand(std::move(libraryHandle)) {}

Engine::Event<>& DownloadLibraryHandleToDiskCommand::StepComplete(LibraryHandle& handle) {
    return handle.OnDownloadToDiskComplete;
}

void DownloadLibraryHandleToDiskCommand::StartStep(LibraryHandle& handle) {
    handle.DownloadToDisk();
}

}  // namespace Tarsil::AssetManagement
