#pragma once

#include <memory>

#include "assets/management/AbstractLibraryHandleCommand.h"

namespace Tarsil::AssetManagement {

// Loads a library handle into memory (assets overwriting what the lookup holds) and completes when it
// completes; on the handle's error it raises its own OnError instead and does not complete.
class LoadLibraryHandleIntoMemoryCommand : public AbstractLibraryHandleCommand {
public:
    explicit LoadLibraryHandleIntoMemoryCommand(std::shared_ptr<LibraryHandle> libraryHandle);

protected:
    Engine::Event<>& StepComplete(LibraryHandle& handle) override;
    void StartStep(LibraryHandle& handle) override;
};

}  // namespace Tarsil::AssetManagement
