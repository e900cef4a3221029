#pragma once

#include "path/data/ScratchCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeScratchCard; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderScratchCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderScratchCard()
        : PathNodeProviderGameWaits("PathNodeScratchCard", "ScratchCardGameDataVO", "CG_ScratchCards", false,
                                    RequiresData<AppLobby::ScratchCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
