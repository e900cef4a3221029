/*
 * Writes and reads a transaction through the header's one field table, which keeps both directions
 * in step.
 */
#include "ads/app/AdTransactionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Ads::Data {

void AdTransactionVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void AdTransactionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Ads::Data
