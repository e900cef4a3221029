/*
 * Writes and reads the gift payload by passing the record and its static field table to shared
 * helpers.
 */
#include "accounts/facebook/FacebookObjectDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookObjectDataVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookObjectDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
