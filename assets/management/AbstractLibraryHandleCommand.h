#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {

class LibraryHandle;

// Runs one step of a library handle and completes when the handle reports that step complete; on
// the handle's error it raises its own OnError instead and does not complete.
// The command does not own the handle.
class AbstractLibraryHandleCommand : public Command::AbstractCommand {
public:
    Engine::Event<> OnError;

protected:
    explicit AbstractLibraryHandleCommand(std::shared_ptr<LibraryHandle> libraryHandle);

    // The handle's event that ends the step.
    virtual Engine::Event<>& StepComplete(LibraryHandle& handle) = 0;
    virtual void StartStep(LibraryHandle& handle) = 0;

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
