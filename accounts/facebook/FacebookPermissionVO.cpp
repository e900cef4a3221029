/*
 * Writes and reads one permission entry by passing the record and its static field table to shared
 * helpers.
 */
#include "accounts/facebook/FacebookPermissionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookPermissionVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookPermissionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
