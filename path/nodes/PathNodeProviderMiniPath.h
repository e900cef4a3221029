#pragma once

#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeMiniPath; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderMiniPath : public PathNodeProviderGameWaits {
public:
    PathNodeProviderMiniPath()
        : PathNodeProviderGameWaits("PathNodeMiniPath", "node data", "", false, nullptr) {}
};

}  // namespace Vexlo::Lotto::Path
