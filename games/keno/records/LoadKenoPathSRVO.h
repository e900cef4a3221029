#pragma once

#include "path/load/LoadPathSRVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno path load.
class LoadKenoPathSRVO : public Vexlo::Lotto::Data::LoadPathSRVO {
public:
    // The keno maintenance code.
    bool HadMaintenanceError() const override;
    // The drawing is live: no more entries (312).
    bool HadLiveDrawError() const;
    // The server caught the player cheating (106).
    bool HadLCheatingError() const;
};

}  // namespace Vexlo::Lotto::Data
