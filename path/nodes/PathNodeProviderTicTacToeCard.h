#pragma once

#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeTicTacToeCard; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderTicTacToeCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderTicTacToeCard()
        : PathNodeProviderGameWaits("PathNodeTicTacToeCard", "TicTacToeCardGameDataVO",
                                    "CG_ScratchCardsTicTacToe", false,
                                    RequiresData<AppLobby::TicTacToeCardGameDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
