#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "accounts/facebook/FacebookInvitableFriendVO.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Facebook {

// The answer of an invitable-friends read; no list before the first read.
class FacebookInvitableFriendsVO : public Tarsil::Data::TAbstractDataVO {
public:
    const std::optional<std::vector<std::shared_ptr<FacebookInvitableFriendVO>>>& InvitableFriends() const {
        return invitableFriends;
    }

    void SerializeProperties() override;
    void DeserializeProperties() override;

protected:
    void DisposeSelf() override;

private:
    std::optional<std::vector<std::shared_ptr<FacebookInvitableFriendVO>>> invitableFriends;
};

}  // namespace Vexlo::Lotto::Facebook
