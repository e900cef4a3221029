#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the older lotto path load; read as every path load.
class LoadLottoPathSRVO : public LoadPathSRVO {
public:
    // The lotto maintenance code.
    bool HadMaintenanceError() const override;
};

}  // namespace Vexlo::Lotto::Data
