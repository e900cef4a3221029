#pragma once

#include "path/data/PathGameConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class DorovedarOredCardGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The crossword board's configuration; the crossword screen reads its theme from the game data.
class DorovedarOredConfigVO : public PathGameConfigVO {
public:
    DorovedarOredConfigVO() = default;
    // Takes nothing from the game data.
    explicit DorovedarOredConfigVO(const AppLobby::DorovedarOredCardGameDataVO& gameData);
};

}  // namespace Vexlo::Lotto::Data
