#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/facebook/FacebookEventArgs.h"
#include "accounts/facebook/FacebookFriendsVO.h"
#include "accounts/facebook/FacebookInvitableFriendsVO.h"
#include "accounts/facebook/FacebookReadRequestsVO.h"
#include "accounts/facebook/FacebookUserPermissionsVO.h"
#include "engine/core/Event.h"
#include "framework/data/TAbstractDataVO.h"

namespace Engine {
class Texture2D;
}
namespace Platform::Facebook {
struct FacebookResult;
}

namespace Vexlo::Lotto::Facebook {

// The player, or one friend of a friends list, as the Graph API tells them. The player's record owns
// its picture and its sub-records (permissions, friends, invitable friends, app requests), each made
// empty on first read.
class FacebookUserVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string ID;
    std::string Email;  // empty when the player does not share it
    std::string FirstName;
    std::string LastName;
    std::shared_ptr<Engine::Texture2D> ProfilePicture;
    std::string TokenForBusiness;

    Engine::Event<FacebookEventArgs> OnProfilePictureLoadedSuccess;
    Engine::Event<FacebookEventArgs> OnProfilePictureLoadedFailure;

    const std::shared_ptr<FacebookUserPermissionsVO>& UserPermissions();
    const std::shared_ptr<FacebookFriendsVO>& FacebookFriends();
    const std::shared_ptr<FacebookInvitableFriendsVO>& InvitableFacebookFriends();
    const std::shared_ptr<FacebookReadRequestsVO>& ReadRequests();

    static constexpr auto Fields() {
        return FieldTable(Field("id", &FacebookUserVO::ID), Field("email", &FacebookUserVO::Email),
                          Field("first_name", &FacebookUserVO::FirstName),
                          Field("last_name", &FacebookUserVO::LastName),
                          Field("token_for_business", &FacebookUserVO::TokenForBusiness));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;

    // Asks the Facebook manager for this record's picture; the outcome comes through the picture events.
    void LoadUserProfilePicture(int32_t width, int32_t height);
    // The end of the picture read.
    void HandleUserProfilePictureComplete(const Platform::Facebook::FacebookResult& result);

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<FacebookUserPermissionsVO> m_UserPermissions;
    std::shared_ptr<FacebookFriendsVO> m_FacebookFriends;
    std::shared_ptr<FacebookInvitableFriendsVO> m_invitableFriends;
    std::shared_ptr<FacebookReadRequestsVO> m_readRequests;
};

}  // namespace Vexlo::Lotto::Facebook
