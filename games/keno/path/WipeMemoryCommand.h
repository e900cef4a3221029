#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

// Clears the in-memory texture and sprite-sheet caches.
class WipeMemoryCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Keno
