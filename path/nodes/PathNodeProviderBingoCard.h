#pragma once

#include "path/data/BingoCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeBingoCard; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderBingoCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderBingoCard()
        : PathNodeProviderGameWaits("PathNodeBingoCard", "BingoCardGameDataVO", "CG_ScratchCardsBingo", false,
                                    RequiresData<AppLobby::BingoCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
