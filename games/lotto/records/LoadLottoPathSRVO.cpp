/*
 * Recognises the lotto maintenance answer by comparing its ErrorCode with the server constant.
 */
#include "games/lotto/records/LoadLottoPathSRVO.h"

#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool LoadLottoPathSRVO::HadMaintenanceError() const {
    return ErrorCode == ServerConstants::LOTTO_MAINTENANCE_ERROR;
}

}  // namespace Vexlo::Lotto::Data
