#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the bonus scratch-card path load; it has no maintenance code.
class LoadBonusScratchPathSRVO : public Vexlo::Lotto::Data::LoadPathSRVO {
public:
    bool HadMaintenanceError() const override { return false; }
};

}  // namespace Vexlo::Lotto::Data
