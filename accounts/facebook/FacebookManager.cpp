/*
 * Runs the app's Facebook work through the platform SDK: start-up, log-in with its permission
 * check, player data, friends, requests and invites. Most calls send one request with a bound
 * handler, and the handler turns the answer into a success or failure event with a code. Answers
 * are parsed into m_PlayerUser before the success event, so subscribers read the data from there.
 * The order matters: Init comes first, then InitialLogin, which loads the permissions that the
 * later reads check. Logout replaces the player record and so clears those permissions again.
 */
#include "accounts/facebook/FacebookManager.h"

#include <stdexcept>

#include "accounts/facebook/FacebookConstants.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationHelper.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Facebook {

using Platform::Facebook::FacebookResult;
using Platform::Facebook::HttpMethod;

std::shared_ptr<FacebookManager> FacebookManager::sz_instance;

namespace {
const Engine::OnEngineReset s_Reset{[] {
    // InstanceExists is asked first because Instance() would create a manager just to dispose it.
    if (FacebookManager::InstanceExists()) FacebookManager::Instance()->Dispose();
}};
}  // namespace

std::shared_ptr<FacebookManager> FacebookManager::Instance() {
    // Made on first use, and made anew after a dispose, since DisposeSelf clears sz_instance.
    if (!sz_instance) sz_instance = Make<FacebookManager>();
    return sz_instance;
}

FacebookManager::FacebookManager() : m_PlayerUser(Make<FacebookUserVO>()) {}

void FacebookManager::Log(const std::string& text) {
    Engine::Log::Info("[Facebook Manager] - " + text);
}

std::shared_ptr<Platform::Facebook::IFacebookSDK> FacebookManager::SDK() {
    return Platform::Facebook::FacebookSDK::Current();
}

Platform::Facebook::FacebookResultCallback FacebookManager::Callback(
    void (FacebookManager::*handler)(const FacebookResult&)) {
    // Wraps a member function in the callback shape the SDK takes, bound to this manager, so each
    // request can name its handler directly.
    return Engine::Bound(this, [this, handler](const FacebookResult& result) { (this->*handler)(result); });
}

void FacebookManager::Raise(const Event& event, FacebookEventCodeEnum code) {
    // Used where the manager picks the code itself; the picture handlers dispatch the arguments
    // they were given instead.
    Dispatch(event, this, FacebookEventArgs(code));
}

void FacebookManager::CheckInit() const {
    // A call before initialisation is a caller's mistake, so it ends in an exception and not in
    // one of the failure events.
    if (!SDK()->IsInitialized()) throw std::logic_error(NOT_INITIALIZED);
}

// Initialisation.

void FacebookManager::Init() {
    Log("Init");
    // Tries are counted from here. Retries go through Initialize and so keep the count.
    m_Try = 0;
    m_InitFailed = false;
    Initialize();
}

void FacebookManager::Initialize() {
    Log("Initialize");
    // With the SDK already up, OnInitSuccess is raised from within Init, so subscribers must be
    // added before Init is called.
    if (SDK()->IsInitialized()) {
        CompleteInitialization();
        return;
    }
    // A second Init during a running one would otherwise leave the first timer going beside the
    // new one.
    DisposeInitTimer();
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("Facebook Init Timeout");
    // Started before the SDK call: if InitCallback came at once, it would find no timer to stop,
    // and the time-out would fire after a good start. Each try gets the full time.
    m_UpdateHandle->CallLaterSeconds(FACEBOOK_INIT_TIMEOUT,
                                     Engine::Bound(this, [this] { HandleFacebookInitTimeout(); }));
    SDK()->Init(Engine::Bound(this, [this] { InitCallback(); }));
}

void FacebookManager::InitCallback() {
    Log("Init Callback");
    if (m_InitFailed) {
        // The time-out has already shown the fatal screen; only the restart goes on from there.
        Log("Init Callback after the time-out: ignored");
        return;
    }
    DisposeInitTimer();
    if (SDK()->IsInitialized()) {
        CompleteInitialization();
        return;
    }
    // The amount counts all tries, the first included. If it were 3, the first two failures would
    // each start another try and the third would show the fatal error.
    ++m_Try;
    if (m_Try < FACEBOOK_RETRY_AMOUNT) {
        Initialize();
        return;
    }
    ShowInitFatalError("InitFacebookCommand - Tries exceeded Retry Amount");
}

void FacebookManager::HandleFacebookInitTimeout() {
    Log("Handle Facebook Init Timeout");
    // The timer has done its work; dropping the handle leaves none behind for later code to stop.
    DisposeInitTimer();
    ShowInitFatalError("InitFacebookCommand - HandleFacebookInitTimeout");
}

void FacebookManager::DisposeInitTimer() {
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
}

void FacebookManager::ShowInitFatalError(const std::string& context) {
    using Data::GenericErrorDataVOExtensions;
    // Set before the screen is shown, so an SDK callback that arrives from now on is ignored.
    m_InitFailed = true;
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_GE_OOPS, true);
    GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_FE_SOMETHING, true);
    AppContent::Instance()->ShowFatalError(vo, "", "", context, true, false);
}

void FacebookManager::CompleteInitialization() {
    Log("Complete Initialization");
    // Comes before the event, so whatever a subscriber starts from OnInitSuccess runs after the
    // activation.
    SDK()->ActivateApp();
    Raise(OnInitSuccess, FacebookEventCodeEnum::OK);
}

// Log-in.

void FacebookManager::InitialLogin(const std::vector<std::string>& scope, int32_t profilePicWidth,
                                   int32_t profilePicHeight) {
    Log("Initial Login");
    // Kept because the same scope is asked for again if a required permission is declined. The
    // picture size is used later still, once the user info has arrived.
    m_InitialLoginScope = scope;
    m_ProfilePicWidth = profilePicWidth;
    m_ProfilePicHeight = profilePicHeight;
    // Each new log-in gets its own single repeat of the question.
    m_PermissionsReasked = false;
    CheckInit();
    // A player who is already logged in sees no log-in dialog, but the permissions are still read
    // and checked.
    if (SDK()->IsLoggedIn()) {
        ContinueInitialLogin();
        return;
    }
    SDK()->LogInWithReadPermissions(scope, Callback(&FacebookManager::HandleInitialLoginResult));
}

void FacebookManager::HandleInitialLoginResult(const FacebookResult& result) {
    // The raw result carries the access token: it is never logged.
    Log("Handle Initial Login Result");
    // An answer without an error does not prove a log-in, so the SDK is asked as well. The first
    // log-in and the repeated one both arrive here.
    if (result.Error) {
        Raise(OnInitialLoginFailure, FacebookEventCodeEnum::GENERAL_ERROR);
    } else if (SDK()->IsLoggedIn()) {
        ContinueInitialLogin();
    } else {
        Raise(OnInitialLoginFailure, FacebookEventCodeEnum::USER_NOT_LOGGED_IN);
    }
}

void FacebookManager::ContinueInitialLogin() {
    Log("Continue Initial Login");
    // Read again after each log-in, because the check works on the permissions table and not on
    // the log-in result.
    SDK()->API(FacebookConstants::API_PERMISSIONS, HttpMethod::GET,
               Callback(&FacebookManager::HandlePermissionsCompleteFromInitialLogin));
}

void FacebookManager::HandlePermissionsCompleteFromInitialLogin(const FacebookResult& result) {
    Log("Handle Permissions Complete From Initial Login");
    if (result.Error) {
        Raise(OnInitialLoginFailure, FacebookEventCodeEnum::GENERAL_ERROR);
        return;
    }
    // Must come before the checks below, which look at the table this fills.
    m_PlayerUser->UserPermissions()->Serialization()->DeserializeFromJSONString(result.RawResult);
    // The friends permission is not required here: log-in succeeds without it, and
    // RequestAppFriends checks it for itself.
    if (DoesUserHavePermission(FacebookConstants::PERMISSION_EMAIL) &&
        DoesUserHavePermission(FacebookConstants::PERMISSION_PUBLIC_PROFILE)) {
        Raise(OnInitialLoginSuccess, FacebookEventCodeEnum::OK);
        return;
    }
    // The player is asked once more; a second refusal ends the log-in rather than asking for ever.
    if (m_PermissionsReasked) {
        Log("Required permissions declined again");
        Raise(OnInitialLoginFailure, FacebookEventCodeEnum::INSUFFICIENT_PERMISSIONS);
        return;
    }
    // Set before asking, since the answer comes back through this method. If email is declined,
    // the first pass asks again; if it is declined once more, the second pass finds the flag and
    // reports INSUFFICIENT_PERMISSIONS.
    m_PermissionsReasked = true;
    SDK()->LogInWithReadPermissions(m_InitialLoginScope,
                                    Callback(&FacebookManager::HandleInitialLoginResult));
}

// False in three cases: no table has been read yet, the table lacks the name, or the entry is
// there but not granted.
bool FacebookManager::DoesUserHavePermission(const std::string& permission) const {
    const auto& permissions = m_PlayerUser->UserPermissions()->Permissions;
    if (!permissions) return false;
    auto it = permissions->find(permission);
    return it != permissions->end() && it->second->IsGranted();
}

// True when each name is granted. An empty list gives true once a table exists and false before
// that.
bool FacebookManager::DoesUserHavePermissions(const std::vector<std::string>& names) const {
    if (!m_PlayerUser->UserPermissions()->Permissions) return false;
    for (const auto& name : names)
        if (!DoesUserHavePermission(name)) return false;
    return true;
}

// User info and picture.

void FacebookManager::RequestUserInfo() {
    Log("Request User Info");
    CheckInit();
    // Without a permissions table both checks give false, so a call made before the log-in has
    // read it reports missing permissions and sends nothing.
    if (!DoesUserHavePermission(FacebookConstants::PERMISSION_EMAIL) ||
        !DoesUserHavePermission(FacebookConstants::PERMISSION_PUBLIC_PROFILE)) {
        Raise(OnUserInfoFailure, FacebookEventCodeEnum::INSUFFICIENT_PERMISSIONS);
        return;
    }
    SDK()->API(FacebookConstants::API_ME, HttpMethod::GET,
               Callback(&FacebookManager::HandleUserInfoComplete));
}

void FacebookManager::HandleUserInfoComplete(const FacebookResult& result) {
    Log("Handle User Info Complete");
    if (result.Error) {
        Raise(OnUserInfoFailure, FacebookEventCodeEnum::GENERAL_ERROR);
        return;
    }
    if (!SDK()->IsLoggedIn()) {
        Raise(OnUserInfoFailure, FacebookEventCodeEnum::USER_NOT_LOGGED_IN);
        return;
    }
    // Success is not raised here: the info counts as complete when the picture has loaded too, and
    // the picture handlers raise the final event.
    m_PlayerUser->Serialization()->DeserializeFromJSONString(result.RawResult);
    // A repeated request while a picture is still loading would otherwise hook the handlers twice
    // and report twice.
    UnhookPictureHandlers();
    // The hooked record is held on its own, so the handlers are later removed from the very record
    // they were added to.
    m_PictureUser = m_PlayerUser;
    m_PictureUser->OnProfilePictureLoadedSuccess.Add(
        this, &FacebookManager::HandleOnPlayerProfilePictureLoadedSuccess);
    m_PictureUser->OnProfilePictureLoadedFailure.Add(
        this, &FacebookManager::HandleOnPlayerProfilePictureLoadedFailure);
    m_PictureUser->LoadUserProfilePicture(m_ProfilePicWidth, m_ProfilePicHeight);
}

void FacebookManager::UnhookPictureHandlers() {
    // Nothing is hooked when this is null, so log-out, dispose and a new request can all call it
    // without checking.
    if (!m_PictureUser) return;
    m_PictureUser->OnProfilePictureLoadedSuccess.Remove(
        this, &FacebookManager::HandleOnPlayerProfilePictureLoadedSuccess);
    m_PictureUser->OnProfilePictureLoadedFailure.Remove(
        this, &FacebookManager::HandleOnPlayerProfilePictureLoadedFailure);
    m_PictureUser.reset();
}

void FacebookManager::HandleOnPlayerProfilePictureLoadedSuccess(Engine::Object*,
                                                                const FacebookEventArgs& args) {
    Log("Handle On Player Profile Picture Loaded Success");
    // Unhooked before the event goes out: a subscriber may request the user info again from it,
    // and unhooking afterwards would remove the new request's handlers.
    UnhookPictureHandlers();
    Dispatch(OnUserInfoSuccess, this, args);
}

void FacebookManager::HandleOnPlayerProfilePictureLoadedFailure(Engine::Object*,
                                                                const FacebookEventArgs& args) {
    Log("Handle On Player Profile Picture Loaded Failure");
    UnhookPictureHandlers();
    // A failed picture fails the whole user info, although the fields parsed before stay in the
    // player record.
    Dispatch(OnUserInfoFailure, this, args);
}

// The answer goes to the given record, not to an event of this manager. The user must not be null,
// as its ID is read straight away.
void FacebookManager::LoadUserProfilePicture(const std::shared_ptr<FacebookUserVO>& user, int32_t width,
                                             int32_t height) {
    Log("Load User Profile Picture");
    CheckInit();
    // For ID "42" and a size of 100 by 80 this gives "/42/picture?width=100&height=80".
    const std::string path =
        "/" + user->ID + "/picture?width=" + std::to_string(width) + "&height=" + std::to_string(height);
    // The callback holds the record weakly and so does not itself keep it alive; an answer for a
    // record that is gone is dropped.
    std::weak_ptr<FacebookUserVO> weak = user;
    SDK()->API(path, HttpMethod::GET, Engine::Bound(user, [weak](const FacebookResult& result) {
                   if (auto record = weak.lock()) record->HandleUserProfilePictureComplete(result);
               }));
}

// Friends and requests.

void FacebookManager::RequestAppFriends(int32_t limit) {
    Log("Request App Friends");
    CheckInit();
    // The log-in can succeed without this permission, so it has to be checked here.
    if (!DoesUserHavePermission(FacebookConstants::PERMISSION_USER_FRIENDS)) {
        Raise(OnAppFriendsFailure, FacebookEventCodeEnum::INSUFFICIENT_PERMISSIONS);
        return;
    }
    SDK()->API(std::string(FacebookConstants::API_APP_FRIENDS) + std::to_string(limit), HttpMethod::GET,
               Callback(&FacebookManager::HandleAppFriendsComplete));
}

void FacebookManager::HandleAppFriendsComplete(const FacebookResult& result) {
    Log("Handle App Friends Complete");
    if (result.Error) {
        Raise(OnAppFriendsFailure, FacebookEventCodeEnum::GENERAL_ERROR);
    } else if (!SDK()->IsLoggedIn()) {
        Raise(OnAppFriendsFailure, FacebookEventCodeEnum::USER_NOT_LOGGED_IN);
    } else {
        // Filled before the event, so a subscriber to OnAppFriendsSuccess finds the new list in
        // the player record.
        m_PlayerUser->FacebookFriends()->Serialization()->DeserializeFromJSONString(result.RawResult);
        Raise(OnAppFriendsSuccess, FacebookEventCodeEnum::OK);
    }
}

// Nothing asks for invitable friends any more: with the permission granted no request is sent.
void FacebookManager::RequestInvitableFriends() {
    Log("Request Invitable Friends");
    CheckInit();
    if (!DoesUserHavePermission(FacebookConstants::PERMISSION_USER_FRIENDS))
        Raise(OnAppInvitableFriendsFailure, FacebookEventCodeEnum::INSUFFICIENT_PERMISSIONS);
}

void FacebookManager::HandleInvitableFriendsComplete(const FacebookResult& result) {
    if (result.Error) {
        Raise(OnAppInvitableFriendsFailure, FacebookEventCodeEnum::GENERAL_ERROR);
    } else if (!SDK()->IsLoggedIn()) {
        Raise(OnAppInvitableFriendsFailure, FacebookEventCodeEnum::USER_NOT_LOGGED_IN);
    } else {
        // The same order as for the app's friends: the list is in place before its event is
        // raised.
        m_PlayerUser->InvitableFacebookFriends()->Serialization()->DeserializeFromJSONString(
            result.RawResult);
        Raise(OnAppInvitableFriendsSuccess, FacebookEventCodeEnum::OK);
    }
}

void FacebookManager::ReadAllRequests() {
    Log("Read All Requests");
    CheckInit();
    SDK()->API(FacebookConstants::API_READ_REQUESTS, HttpMethod::GET,
               Callback(&FacebookManager::ReadAllRequestsCallback));
}

void FacebookManager::ReadAllRequestsCallback(const FacebookResult& result) {
    Log("Read All Requests Callback");
    if (result.Error) {
        Raise(OnReadRequestsFailure, FacebookEventCodeEnum::GENERAL_ERROR);
        return;
    }
    // Parsed into the player record first; subscribers read the requests from there, as the event
    // carries just a code.
    m_PlayerUser->ReadRequests()->Serialization()->DeserializeFromJSONString(result.RawResult);
    Raise(OnReadRequestsSuccess, FacebookEventCodeEnum::OK);
}

void FacebookManager::DeleteReadRequest(const std::string& requestId,
                                        Platform::Facebook::FacebookResultCallback callback) {
    Log("Delete Read Request");
    // The answer goes to the caller's callback and no event is raised. The requests already read
    // into the player record are not changed here.
    SDK()->API("/" + requestId, HttpMethod::DELETE, std::move(callback));
}

// Deep link, invites, gifts, objects, app events.

void FacebookManager::RequestDeepLink() {
    Log("Request Deep Link");
    CheckInit();
    SDK()->GetAppLink(Callback(&FacebookManager::HandleGetDeepLink));
}

void FacebookManager::HandleGetDeepLink(const FacebookResult& result) {
    if (result.Error) {
        Raise(OnDeepLinkFailure, FacebookEventCodeEnum::GENERAL_ERROR);
        return;
    }
    // Stored before the event, so a subscriber can read the link at once.
    m_LaunchURL = result.Url;
    Raise(OnDeepLinkSuccess, FacebookEventCodeEnum::OK);
}

void FacebookManager::InviteFriends(const std::string& title, const std::string& message,
                                    const std::string& data) {
    // An empty recipient list stands for no chosen friends.
    InviteFriends(title, message, {}, data);
}

void FacebookManager::InviteFriends(const std::string& title, const std::string& message,
                                    const std::vector<std::string>& to, const std::string& data) {
    Log("Invite Friends");
    CheckInit();
    SDK()->AppRequest(message, to, data, title, 0, Callback(&FacebookManager::HandleInviteFriendsComplete));
}

void FacebookManager::HandleInviteFriendsComplete(const FacebookResult& result) {
    // The result is logged and goes no further, so a caller does not learn whether the invites
    // were sent.
    Log("Handle Invite Friends Complete: " + (result.Error ? *result.Error : std::string("OK")));
}

void FacebookManager::GiftFriend(const std::string& title, const std::string& message,
                                 const std::string& objectId, const std::vector<std::string>& to,
                                 const std::string& data,
                                 Platform::Facebook::FacebookResultCallback callback) {
    Log("Gift Friend");
    // Unlike an invite, the result goes to the caller through its own callback.
    SDK()->AppRequestSend(message, objectId, to, data, title, std::move(callback));
}

void FacebookManager::GetObjects(const std::string& objectId) {
    SDK()->API("/" + objectId, HttpMethod::GET, [](const FacebookResult& result) {
        Engine::Log::Error("[Facebook Manager] - Get Objects: " + result.Error.value_or(""));
    });
}

void FacebookManager::TrackEvent(const std::string& eventName, float value,
                                 const std::map<std::string, std::string>& parameters) {
    SDK()->LogAppEvent(eventName, value, parameters);
}

// Log-out and dispose.

void FacebookManager::Logout() {
    Log("Logout");
    // Returns before anything is touched, so the player record stays as it was.
    if (!SDK()->IsInitialized()) {
        Log("Logout skipped: the SDK is not initialised");
        return;
    }
    SDK()->LogOut();
    // The handlers come off before the record is disposed, so a picture still loading for it
    // raises no user-info event.
    UnhookPictureHandlers();
    m_PlayerUser->Dispose();
    // A blank record takes its place at once, because other methods use m_PlayerUser without a
    // null check. It also starts the next log-in without the last player's permissions.
    m_PlayerUser = Make<FacebookUserVO>();
}

void FacebookManager::DisposeSelf() {
    // Cleared for the shared manager alone; disposing another one leaves the shared pointer in
    // place.
    if (sz_instance.get() == this) sz_instance.reset();
    // Stopped here so that no time-out shows the fatal screen for a manager that is gone.
    DisposeInitTimer();
    UnhookPictureHandlers();
    if (m_PlayerUser) m_PlayerUser->Dispose();
    m_PlayerUser.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
