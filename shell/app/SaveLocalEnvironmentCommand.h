#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}
namespace Vexlo::Lotto::Data {
class EnvironmentVO;
}

namespace Vexlo::Lotto::Command {

// Writes the environment record to the environment file. With shouldRestart the app restarts once
// the write is done and the command is disposed without completing; otherwise it completes.
class SaveLocalEnvironmentCommand : public Tarsil::Command::AbstractCommand {
public:
    SaveLocalEnvironmentCommand(std::shared_ptr<Data::EnvironmentVO> vo, bool shouldRestart);

    bool WasSuccessful = false;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSaveComplete();

    std::shared_ptr<Data::EnvironmentVO> m_VO;
    bool m_ShouldRestart;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
