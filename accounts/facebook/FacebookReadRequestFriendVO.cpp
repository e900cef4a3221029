/*
 * Writes and reads one party of an app request by passing the record and its field table to shared
 * helpers.
 */
#include "accounts/facebook/FacebookReadRequestFriendVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookReadRequestFriendVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookReadRequestFriendVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
