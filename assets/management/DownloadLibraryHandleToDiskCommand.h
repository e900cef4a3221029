#pragma once

#include <memory>

#include "assets/management/AbstractLibraryHandleCommand.h"

namespace Tarsil::AssetManagement {

// Runs a library handle's download to disk and completes when it completes; on the handle's error it
// raises its own OnError instead and does not complete.
class DownloadLibraryHandleToDiskCommand : public AbstractLibraryHandleCommand {
public:
    explicit DownloadLibraryHandleToDiskCommand(std::shared_ptr<LibraryHandle> libraryHandle);

protected:
    Engine::Event<>& StepComplete(LibraryHandle& handle) override;
    void StartStep(LibraryHandle& handle) override;
};

}  // namespace Tarsil::AssetManagement
