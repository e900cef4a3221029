#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the lotto path load.
class LoadLottoPathSRVO : public Vexlo::Lotto::Data::LoadPathSRVO {};

}  // namespace Vexlo::Lotto::Data
