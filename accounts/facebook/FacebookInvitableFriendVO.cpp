/*
 * Reads and writes the friend record, nested picture included, by walking the field table declared
 * in its header.
 */
#include "accounts/facebook/FacebookInvitableFriendVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookInvitableFriendVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookInvitableFriendVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
