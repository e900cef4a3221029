#pragma once

#include "assets/caching/GetCachedImageCommand.h"

namespace Vexlo::Lotto::Command {

// Completes one frame after Execute and fetches nothing; its own bare record keeps its placeholder.
class NullGetCachedImageCommand : public GetCachedImageCommand {
public:
    NullGetCachedImageCommand();

protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Command
