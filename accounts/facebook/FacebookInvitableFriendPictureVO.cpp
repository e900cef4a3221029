/*
 * Reads and writes the picture record through the field table in its header, so a new field is
 * added there alone.
 */
#include "accounts/facebook/FacebookInvitableFriendPictureVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookInvitableFriendPictureVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookInvitableFriendPictureVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Facebook
