/*
 * Writes and reads the list of app requests by passing the record and its field table to shared
 * helpers.
 */
#include "accounts/facebook/FacebookReadRequestsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookReadRequestsVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookReadRequestsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
