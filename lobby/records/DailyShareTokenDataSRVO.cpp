/*
 * Reads the envelope and then the award's fields, with no check of ErrorCode in between.
 */
#include "lobby/records/DailyShareTokenDataSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DailyShareTokenDataSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
