/*
 * Reads the answer to a share claim; the envelope has to come first because its ErrorCode decides
 * whether the token record is read.
 */
#include "lobby/records/ClaimDailyShareSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void ClaimDailyShareSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
    SetDefaults();
}

void ClaimDailyShareSRVO::SetDefaults() {
    if (!TokenData) TokenData = Make<DailyShareTokenDataSRVO>();
}

}  // namespace Vexlo::Lotto::Data
