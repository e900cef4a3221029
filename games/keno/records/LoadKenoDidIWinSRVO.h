#pragma once

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno "Did I Win?" load.
class LoadKenoDidIWinSRVO : public Vexlo::Lotto::Data::BaseKenoServerDataVO {};

}  // namespace Vexlo::Lotto::Data
