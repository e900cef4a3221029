/*
 * Writes and reads the Graph object by passing the record and its static field table to shared
 * helpers.
 */
#include "accounts/facebook/FacebookObjectVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookObjectVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookObjectVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
