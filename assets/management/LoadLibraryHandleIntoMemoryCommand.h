#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {

class LibraryHandle;

// Loads a library handle into memory (assets overwriting what the lookup holds) and completes when it
// completes; on the handle's error it raises its own OnError instead and does not complete.
// The command does not own the handle.
class LoadLibraryHandleIntoMemoryCommand : public Command::AbstractCommand {
public:
    explicit LoadLibraryHandleIntoMemoryCommand(std::shared_ptr<LibraryHandle> libraryHandle);

    Engine::Event<> OnError;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleComplete();
    void HandleError();
    void Unhook();

    std::shared_ptr<LibraryHandle> m_LibraryHandle;
    Engine::ListenerToken m_CompleteToken = 0;
    Engine::ListenerToken m_ErrorToken = 0;
};

}  // namespace Tarsil::AssetManagement
