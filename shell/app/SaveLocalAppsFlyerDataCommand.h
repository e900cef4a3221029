#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}

namespace Vexlo::Lotto::Command {

// Writes a record holding the attribution manager's current sign-on payload to the attribution
// file. Without a manager or with an empty payload it writes nothing and completes.
class SaveLocalAppsFlyerDataCommand : public Tarsil::Command::AbstractCommand {
public:
    bool WasSuccessful = false;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSaveComplete();

    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
