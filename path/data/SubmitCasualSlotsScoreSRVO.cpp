/*
 * Reads a score submission's answer and sorts its error code into three yes-or-no questions. No
 * flag is stored: each call compares ErrorCode again, so the answers count only once the base part
 * is read.
 */
#include "path/data/SubmitCasualSlotsScoreSRVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Net {

bool SubmitCasualSlotsScoreSRVO::HadMaintenanceError() const {
    return ErrorCode == Data::ServerConstants::KENO_MAINTENANCE_ERROR;
}
bool SubmitCasualSlotsScoreSRVO::HadLiveDrawError() const {
    return ErrorCode == Data::ServerConstants::LIVE_DRAWING_ERROR;
}
bool SubmitCasualSlotsScoreSRVO::HadCheatingError() const {
    return ErrorCode == Data::ServerConstants::KENO_CHEATING_ERROR;
}

void SubmitCasualSlotsScoreSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Net
