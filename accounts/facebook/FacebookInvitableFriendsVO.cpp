/*
 * Reads and writes the friend list under the key "data", replacing the whole list on each read.
 */
#include "accounts/facebook/FacebookInvitableFriendsVO.h"

#include "framework/data/SerializationHelper.h"

namespace Vexlo::Lotto::Facebook {

void FacebookInvitableFriendsVO::SerializeProperties() {
    // With no list yet the key is not written at all, unlike an empty list.
    if (invitableFriends) Serialization()->SerializeListVO("data", *invitableFriends);
}

void FacebookInvitableFriendsVO::DeserializeProperties() {
    invitableFriends = Serialization()->DeserializeListVO<FacebookInvitableFriendVO>("data");
}

void FacebookInvitableFriendsVO::DisposeSelf() {
    invitableFriends.reset();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
