/*
 * Sorts failed path loads by error code, one constant per question. Code 312, for example, answers
 * the live-draw question and 106 the cheating one.
 */
#include "games/keno/records/LoadKenoPathSRVO.h"

#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool LoadKenoPathSRVO::HadMaintenanceError() const {
    return ErrorCode == ServerConstants::KENO_MAINTENANCE_ERROR;
}

bool LoadKenoPathSRVO::HadLiveDrawError() const {
    return ErrorCode == ServerConstants::LIVE_DRAWING_ERROR;
}

bool LoadKenoPathSRVO::HadLCheatingError() const {
    return ErrorCode == ServerConstants::KENO_CHEATING_ERROR;
}

}  // namespace Vexlo::Lotto::Data
