#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Command {

// Hides the app context's loader and completes once it has faded out (at once when none shows).
class HideLoaderCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Command
