/*
 * Writes and reads one app request by passing the record and its static field table to the shared
 * helpers.
 */
#include "accounts/facebook/FacebookReadRequestVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookReadRequestVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookReadRequestVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
