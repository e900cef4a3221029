/*
 * Each test compares the envelope's ErrorCode with one server constant, so it tells something only
 * after the answer has been read; until then the code is 0.
 */
#include "server/net/BaseKenoServerDataVO.h"

#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool BaseKenoServerDataVO::HadMaintenanceError() const {
    return ErrorCode == ServerConstants::KENO_MAINTENANCE_ERROR;
}
bool BaseKenoServerDataVO::HadLiveDrawError() const {
    return ErrorCode == ServerConstants::LIVE_DRAWING_ERROR;
}
bool BaseKenoServerDataVO::HadCheatingError() const {
    return ErrorCode == ServerConstants::KENO_CHEATING_ERROR;
}

}  // namespace Vexlo::Lotto::Data
