/*
 * Builds the configuration without reading the game data it is given.
 */
#include "path/data/DorovedarOredConfigVO.h"

namespace Vexlo::Lotto::Data {

DorovedarOredConfigVO::DorovedarOredConfigVO(const AppLobby::DorovedarOredCardGameDataVO&) {}

}  // namespace Vexlo::Lotto::Data
