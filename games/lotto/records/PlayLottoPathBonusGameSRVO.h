#pragma once

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a path bonus game play.
class PlayLottoPathBonusGameSRVO : public Vexlo::Lotto::Data::BaseServer20DataVO {};

}  // namespace Vexlo::Lotto::Data
