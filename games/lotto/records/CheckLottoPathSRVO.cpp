/*
 * Reads the path check's answer in two steps, the common server part and then the lotto fields,
 * and recognises the maintenance error by its code.
 */
#include "games/lotto/records/CheckLottoPathSRVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/DateTime.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool CheckLottoPathSRVO::HadMaintenanceError() const {
    return ErrorCode == ServerConstants::LOTTO_MAINTENANCE_ERROR;
}

void CheckLottoPathSRVO::StoreNextPlayTime(double milliseconds) {
    NextPlayTime = Tarsil::System::DateTime::UnixEpoch.AddMilliseconds(milliseconds).Ticks();
}

void CheckLottoPathSRVO::DeserializeProperties() {
    // The base goes first because ErrorCode decides whether the lotto fields are read; after an
    // error they keep their previous values.
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
