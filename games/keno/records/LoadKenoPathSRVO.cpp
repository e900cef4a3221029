#include "games/keno/records/LoadKenoPathSRVO.h"

#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool LoadKenoPathSRVO::HadMaintenanceError() const {
    return ErrorCode == ServerConstants::KENO_MAINTENANCE_ERROR;
}

}  // namespace Vexlo::Lotto::Data
