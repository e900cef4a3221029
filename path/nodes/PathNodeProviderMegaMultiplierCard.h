#pragma once

#include "path/data/LottoCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeMegaMultiplierCard; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderMegaMultiplierCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderMegaMultiplierCard()
        : PathNodeProviderGameWaits("PathNodeMegaMultiplierCard", "LottoCardGameDataVO", "CG_LottoCards",
                                    false, RequiresData<AppLobby::LottoCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
