#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

// Does nothing with the check; it completes, so a sequence that holds it goes on.
class HandleCheckKenoPathResultCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override { CompleteCommand(); }
};

}  // namespace Vexlo::Keno
