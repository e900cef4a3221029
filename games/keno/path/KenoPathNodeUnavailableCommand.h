#pragma once

#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Vexlo::Keno {

// A node whose game this build does not have yet (keno card, mini path, slot machine, scratch
// card): it logs why and ends the path, back to the lobby.
class KenoPathNodeUnavailableCommand : public AbstractKenoPathNodeCommand {
public:
    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Keno
