#pragma once

#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeDorovedarOred; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderCrosswordCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderCrosswordCard()
        : PathNodeProviderGameWaits("PathNodeDorovedarOred", "DorovedarOredCardGameDataVO",
                                    "CG_ScratchCardsDorovedarOred", false,
                                    RequiresData<AppLobby::DorovedarOredCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
