#include "accounts/facebook/FacebookFriendsVO.h"

#include "accounts/facebook/FacebookUserVO.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Facebook {

void FacebookFriendsVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookFriendsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

// The friend records themselves are not disposed: others may hold them.
void FacebookFriendsVO::DisposeSelf() {
    Friends.clear();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
