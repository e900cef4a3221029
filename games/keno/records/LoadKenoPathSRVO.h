#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno path load.
class LoadKenoPathSRVO : public Vexlo::Lotto::Data::LoadPathSRVO {
public:
    // The keno maintenance code.
    bool HadMaintenanceError() const override;
};

}  // namespace Vexlo::Lotto::Data
