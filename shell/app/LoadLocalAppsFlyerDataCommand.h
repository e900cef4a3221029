#pragma once

#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}

namespace Vexlo::Lotto::Command {

// Reads the saved attribution record into the app context's StoredAppsFlyerConversionData when
// the file reads as a record; a missing or unreadable file leaves the record as it was. Always
// completes; no network check.
class LoadLocalAppsFlyerDataCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoadComplete();

    std::string m_Path;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Load;
};

}  // namespace Vexlo::Lotto::Command
