#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the bonus scratch-card path load.
class LoadBonusScratchPathSRVO : public Vexlo::Lotto::Data::LoadPathSRVO {};

}  // namespace Vexlo::Lotto::Data
