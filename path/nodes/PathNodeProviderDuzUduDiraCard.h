#pragma once

#include "path/data/ScratchCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeDuzUduDiraCard; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderDuzUduDiraCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderDuzUduDiraCard()
        : PathNodeProviderGameWaits("PathNodeDuzUduDiraCard", "ScratchCardGameDataVO",
                                    "CG_ScratchCardsDuzUduDira", false,
                                    RequiresData<AppLobby::ScratchCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
