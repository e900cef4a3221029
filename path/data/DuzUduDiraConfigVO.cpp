/*
 * Hands the game data on to the scratch-card base and adds no set-up.
 */
#include "path/data/DuzUduDiraConfigVO.h"

namespace Vexlo::Lotto::Data {

DuzUduDiraConfigVO::DuzUduDiraConfigVO(const AppLobby::ScratchCardGameDataVO& gameData)
    : ScratchCardConfigVO(gameData) {}

}  // namespace Vexlo::Lotto::Data
