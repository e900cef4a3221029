/*
 * Both directions walk the same table, so the deleted and the kept account cannot swap keys.
 */
#include "server/data/MergedAccountVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void MergedAccountVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void MergedAccountVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
