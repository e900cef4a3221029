#pragma once

#include "path/data/PowerBallGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodePowerBallCard; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderPowerBallCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderPowerBallCard()
        : PathNodeProviderGameWaits("PathNodePowerBallCard", "PowerBallGameDataVO", "CG_PowerBall", false,
                                    RequiresData<AppLobby::PowerBallGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
