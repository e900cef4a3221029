#pragma once

#include "path/data/LottoCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodePowerNumberSelector; until that game is part of the build its node leaves through the
// error exit.
class PathNodeProviderPowerNumberSelector : public PathNodeProviderGameWaits {
public:
    PathNodeProviderPowerNumberSelector()
        : PathNodeProviderGameWaits("PathNodePowerNumberSelector", "LottoCardGameDataVO", "CG_LottoCards",
                                    false, RequiresData<AppLobby::LottoCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
