/*
 * Fills a user record from Graph data, makes its sub-records on demand and turns the end of a
 * picture read into an event. A picture request goes out through the manager, and its result is
 * handled in HandleUserProfilePictureComplete.
 */
#include "accounts/facebook/FacebookUserVO.h"

#include "accounts/facebook/FacebookManager.h"
#include "engine/graphics/Texture2D.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/FieldTableSerialization.h"
#include "platform/facebook/IFacebookSDK.h"

namespace Vexlo::Lotto::Facebook {

// Never returns null, but the new record has no permission map yet, so callers must still test
// Permissions before looking inside.
const std::shared_ptr<FacebookUserPermissionsVO>& FacebookUserVO::UserPermissions() {
    if (!m_UserPermissions) m_UserPermissions = Make<FacebookUserPermissionsVO>();
    return m_UserPermissions;
}

const std::shared_ptr<FacebookFriendsVO>& FacebookUserVO::FacebookFriends() {
    if (!m_FacebookFriends) m_FacebookFriends = Make<FacebookFriendsVO>();
    return m_FacebookFriends;
}

const std::shared_ptr<FacebookInvitableFriendsVO>& FacebookUserVO::InvitableFacebookFriends() {
    if (!m_invitableFriends) m_invitableFriends = Make<FacebookInvitableFriendsVO>();
    return m_invitableFriends;
}

const std::shared_ptr<FacebookReadRequestsVO>& FacebookUserVO::ReadRequests() {
    if (!m_readRequests) m_readRequests = Make<FacebookReadRequestsVO>();
    return m_readRequests;
}

void FacebookUserVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void FacebookUserVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

void FacebookUserVO::LoadUserProfilePicture(int32_t width, int32_t height) {
    // Hands over a shared pointer to itself, so the record must already be owned by one.
    FacebookManager::Instance()->LoadUserProfilePicture(SharedAs<FacebookUserVO>(), width, height);
}

// The error is tested first: a read that failed after a log-out reports GENERAL_ERROR, not
// USER_NOT_LOGGED_IN.
void FacebookUserVO::HandleUserProfilePictureComplete(const Platform::Facebook::FacebookResult& result) {
    if (result.Error) {
        Dispatch(OnProfilePictureLoadedFailure, this,
                 FacebookEventArgs(FacebookEventCodeEnum::GENERAL_ERROR));
    } else if (Platform::Facebook::FacebookSDK::Current()->IsLoggedIn()) {
        // Stored before the event goes out, so a listener already finds the new picture on the
        // record.
        ProfilePicture = result.Texture;
        Dispatch(OnProfilePictureLoadedSuccess, this, FacebookEventArgs(FacebookEventCodeEnum::OK));
    } else {
        Dispatch(OnProfilePictureLoadedFailure, this,
                 FacebookEventArgs(FacebookEventCodeEnum::USER_NOT_LOGGED_IN));
    }
}

// The sub-records are not disposed with the player: whoever read them may still hold them.
void FacebookUserVO::DisposeSelf() {
    OnProfilePictureLoadedSuccess.Clear();
    OnProfilePictureLoadedFailure.Clear();
    ProfilePicture.reset();
    TAbstractDataVO::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
