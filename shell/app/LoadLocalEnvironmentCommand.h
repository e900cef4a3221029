#pragma once

#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}
namespace Vexlo::Lotto::Data {
class EnvironmentVO;
}

namespace Vexlo::Lotto::Command {

class SaveLocalEnvironmentCommand;

// Reads the saved environment. When it names a server other than the current one, asks the
// player which to use: YES switches the app context to the saved one, NO saves the current one
// over it. Completes at once when there is nothing to ask.
class LoadLocalEnvironmentCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoadComplete();
    void HandleKeepSaved();
    void HandleKeepCurrent();
    void HandleSaveComplete();

    std::string m_Path;
    std::shared_ptr<Data::EnvironmentVO> m_Record;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Load;
    std::shared_ptr<SaveLocalEnvironmentCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
