#pragma once

#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeSlotMachine; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderSlotMachine : public PathNodeProviderGameWaits {
public:
    PathNodeProviderSlotMachine()
        : PathNodeProviderGameWaits("PathNodeSlotMachine", "node data", "CG_SlotMachines", true, nullptr) {}
};

}  // namespace Vexlo::Lotto::Path
