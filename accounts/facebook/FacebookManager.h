#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookEventArgs.h"
#include "accounts/facebook/FacebookUserVO.h"
#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "platform/facebook/IFacebookSDK.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Facebook {

// The app's one gateway to the social SDK: starts it, logs the player in with read permissions,
// reads the player's profile and picture, the friends who use the app and the app requests, and
// logs out. Every asynchronous outcome arrives through one of the events below.
class FacebookManager : public Tarsil::Core::TAbstractDisposable {
public:
    using Event = Engine::Event<FacebookEventArgs>;

    static constexpr float FACEBOOK_INIT_TIMEOUT = 30.0f;
    static constexpr int32_t FACEBOOK_RETRY_AMOUNT = 3;
    static constexpr char NOT_INITIALIZED[] =
        "Facebook Manager is not initialized. You must call Init first and listen for OnInitSuccess";

    static std::shared_ptr<FacebookManager> Instance();
    static bool InstanceExists() { return sz_instance != nullptr; }

    FacebookManager();

    const std::shared_ptr<FacebookUserVO>& PlayerUser() const { return m_PlayerUser; }
    const std::optional<std::string>& LaunchURL() const { return m_LaunchURL; }
    void SetLaunchURL(const std::optional<std::string>& url) { m_LaunchURL = url; }

    void Init();
    // Logs out and leaves an empty player. Does nothing while the SDK is not initialised: a wipe
    // during the boot must not stop half way.
    void Logout();
    void InitialLogin(const std::vector<std::string>& scope, int32_t profilePicWidth,
                      int32_t profilePicHeight);
    void RequestUserInfo();
    void LoadUserProfilePicture(const std::shared_ptr<FacebookUserVO>& user, int32_t width, int32_t height);
    void RequestAppFriends(int32_t limit);
    void RequestInvitableFriends();
    void ReadAllRequests();
    void DeleteReadRequest(const std::string& requestId, Platform::Facebook::FacebookResultCallback callback);
    bool DoesUserHavePermission(const std::string& permission) const;
    bool DoesUserHavePermissions(const std::vector<std::string>& permissions) const;
    void RequestDeepLink();
    void InviteFriends(const std::string& title, const std::string& message, const std::string& data);
    void InviteFriends(const std::string& title, const std::string& message,
                       const std::vector<std::string>& to, const std::string& data);
    void GiftFriend(const std::string& title, const std::string& message, const std::string& objectId,
                    const std::vector<std::string>& to, const std::string& data,
                    Platform::Facebook::FacebookResultCallback callback);
    void GetObjects(const std::string& objectId);
    void TrackEvent(const std::string& eventName, float value,
                    const std::map<std::string, std::string>& parameters);

    Event OnInitSuccess;
    Event OnInitialLoginSuccess;
    Event OnInitialLoginFailure;
    Event OnDeepLinkSuccess;
    Event OnDeepLinkFailure;
    Event OnUserInfoSuccess;
    Event OnUserInfoFailure;
    Event OnAppFriendsSuccess;
    Event OnAppFriendsFailure;
    Event OnAppInvitableFriendsSuccess;
    Event OnAppInvitableFriendsFailure;
    Event OnInviteFriendsSuccess;
    Event OnInviteFriendsFailure;
    Event OnReadRequestsSuccess;
    Event OnReadRequestsFailure;

protected:
    void DisposeSelf() override;

private:
    static std::shared_ptr<FacebookManager> sz_instance;

    static void Log(const std::string& text);
    static std::shared_ptr<Platform::Facebook::IFacebookSDK> SDK();
    void CheckInit() const;
    void Initialize();
    void InitCallback();
    void HandleFacebookInitTimeout();
    void DisposeInitTimer();
    void ShowInitFatalError(const std::string& context);
    void CompleteInitialization();
    void HandleInitialLoginResult(const Platform::Facebook::FacebookResult& result);
    void ContinueInitialLogin();
    void HandlePermissionsCompleteFromInitialLogin(const Platform::Facebook::FacebookResult& result);
    void HandleUserInfoComplete(const Platform::Facebook::FacebookResult& result);
    void HandleOnPlayerProfilePictureLoadedSuccess(Engine::Object* sender, const FacebookEventArgs& args);
    void HandleOnPlayerProfilePictureLoadedFailure(Engine::Object* sender, const FacebookEventArgs& args);
    void UnhookPictureHandlers();
    void HandleAppFriendsComplete(const Platform::Facebook::FacebookResult& result);
    void HandleInvitableFriendsComplete(const Platform::Facebook::FacebookResult& result);
    void ReadAllRequestsCallback(const Platform::Facebook::FacebookResult& result);
    void HandleGetDeepLink(const Platform::Facebook::FacebookResult& result);
    // An invite's answer is only logged.
    void HandleInviteFriendsComplete(const Platform::Facebook::FacebookResult& result);
    void Raise(const Event& event, FacebookEventCodeEnum code);
    // An SDK callback bound to this manager.
    Platform::Facebook::FacebookResultCallback Callback(
        void (FacebookManager::*handler)(const Platform::Facebook::FacebookResult&));

    std::vector<std::string> m_InitialLoginScope;
    std::optional<std::string> m_LaunchURL;
    int32_t m_ProfilePicWidth = 0;
    int32_t m_ProfilePicHeight = 0;
    std::shared_ptr<FacebookUserVO> m_PlayerUser;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    int32_t m_Try = 0;
    // The initialisation gave up (fatal screen shown); a late SDK answer is ignored.
    bool m_InitFailed = false;
    // The current log-in has asked once more for missing permissions.
    bool m_PermissionsReasked = false;
    // The player record whose picture the user-info read waits for.
    std::shared_ptr<FacebookUserVO> m_PictureUser;
};

}  // namespace Vexlo::Lotto::Facebook
