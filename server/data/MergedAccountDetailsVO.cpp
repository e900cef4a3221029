/*
 * Saves and loads through one shared field table, so both directions keep the same keys and order.
 */
#include "server/data/MergedAccountDetailsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void MergedAccountDetailsVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void MergedAccountDetailsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
