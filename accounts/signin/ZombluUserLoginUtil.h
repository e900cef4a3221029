#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/signin/LocalUserSaveCommand.h"
#include "engine/core/Event.h"

namespace Tarsil::Command {
class ExecuteActionCommand;
}
namespace Tarsil::Net {
class RESTServiceEventArgs;
}
namespace Vexlo::Lotto::Browser {
struct InAppBrowserMessageEventArgs;
}
namespace Vexlo::Lotto::Facebook {
class FacebookEventArgs;
}
namespace Vexlo::Lotto::UI {
class AccountSuggestionModalController;
class EmailConfirmationPromptController;
class EmailEntryPromptController;
class MergeAccountErrorController;
class MiniRegEntryPromptController;
}  // namespace Vexlo::Lotto::UI
namespace Vexlo::Lotto::Data {
class AccountMergeSuggestionVO;
class AccountSuggestionVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Login {

// One step of a sign-in flow: a named callback without arguments.
struct LoginAction {
    std::string Name;
    std::function<void()> Call;
};

// The one sign-in and registration state machine of the app: process-wide state, no instances. A
// flow is a queue of named steps run one at a time; each step continues, branches (replaces the
// queue), detours (inserts steps right after itself) or ends the flow with one of the events.
// Callers subscribe to the events, call one entry point and go on from whichever event comes.
//
// Each entry point starts a new flow. Whatever an earlier flow still waits for (a server answer,
// a save, Facebook) is bound to that flow and is dropped when it comes, so it cannot advance the
// new queue.
class ZombluUserLoginUtil {
public:
    ZombluUserLoginUtil() = delete;

    static constexpr int32_t PATH_INITIAL_FACEBOOK = 0;
    static constexpr int32_t PATH_INITIAL_VEXLO = 1;
    static constexpr int32_t PATH_STORED_FACEBOOK = 2;
    static constexpr int32_t PATH_STORED_VEXLO = 3;
    static constexpr int32_t PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK = 4;
    static constexpr int32_t PATH_AFTER_LOGIN_CONNECT_TO_VEXLO = 5;
    static constexpr int32_t PATH_REDEEM_FACEBOOK_BONUS = 6;
    static constexpr int32_t PATH_REDEEM_VEXLO_BONUS = 7;
    static constexpr int32_t PATH_AFTER_LOGIN_DISCONNECT_FROM_FACEBOOK = 8;
    static constexpr int32_t PATH_INITIAL_GUEST = 10;
    static constexpr int32_t PATH_STORED_GUEST = 11;
    static constexpr int32_t PATH_INITIAL_VEXLO_AUTO = 12;

    static constexpr int32_t VEXLO_LOGIN_CONTEXT_NORMAL = 0;
    static constexpr int32_t VEXLO_LOGIN_CONTEXT_REDEEM = 1;
    static constexpr int32_t VEXLO_LOGIN_CONTEXT_LOTTO_PATH = 2;

    static Engine::Event<> OnLoginFlowSuccess;
    static Engine::Event<> OnLoginFlowFailure;
    static Engine::Event<> OnLoginFlowMainViewRefresh;

    // Makes the command that SaveLocalData runs (by default the save of the encrypted player file);
    // none makes the save fail.
    static std::function<std::shared_ptr<LocalUserSaveCommand>()> SaveCommandFactory;
    static std::shared_ptr<LocalUserSaveCommand> DefaultSaveCommand();

    // Entry points.
    static void InitialLoginViaGuest(const std::string& regPath);
    static void StoredLoginViaGuest(const std::string& regPath);
    static void InitialLoginViaFacebook(const std::string& regPath);
    static void StoredLoginViaFacebook(const std::string& regPath);
    static void InitialLoginViaVexlo(const std::string& regPath);
    static void StoredLoginViaVexlo(const std::string& regPath);
    static void AfterLoginViaVexlo(int32_t context, const std::string& regPath);
    static void RegisterViaVexlo(const std::string& regPath);
    static void AfterLoginDisconnectFromFacebook(const std::string& regPath);
    static void TryRedeemFacebookBonus();
    static void TryRedeemVexloBonus();
    // Starts registration inside the running flow, without resetting the queue; an empty segment
    // keeps the previous one.
    static void HandleVexloRegister(const std::string& regPath);
    static void HandleVexloRegister();

    // The queue.
    static void ResetLoginActionsQueue();
    static void QueueLoginAction(LoginAction action);
    static void InsertLoginAction(int32_t index, LoginAction action);
    // Runs the next step. Past the end it stays on the last step, so a step appended afterwards is
    // the one the next trigger runs.
    static void TriggerNextLoginAction();
    static void HandleCheckPathCommandOnComplete(Engine::Object* sender, const Engine::EventArgs& args);

    // Steps of the machine itself.
    static void ShowLoader();
    static void HideLoader();
    static void AddHideLoaderToResumeActions();
    static void RemoveHideLoaderFromResumeActions();
    static void SaveLocalData();
    static void DispatchSuccess();
    static void DispatchFailure();
    static void FatalErrorSavingLocalData();
    static void FatalErrorLoadingUserDataFromServer();
    static void FatalErrorLoggingInVexloUser();
    static void FatalErrorUpdatingUsersFacebookData();

    // Player data loads.
    static void LoadGuestUserDataFromServer();
    static void LoadFacebookUserDataFromServer();
    static void LoadEmailUserDataFromServer();
    // Connection bonuses.
    static void RedeemFacebookBonus();
    static void RedeemVexloBonus();
    static void DisplayRedeemVexloBonusPopup();

    // E-mail account sign-in and registration.
    static void VexloLoginOrRegister();
    static void ShowRedeemRegisterPrompt();
    static void HandleCancelVexloLoginEmailOrRegister();
    static void HandleVexloLogin();
    static void HandleVexloRelogin();
    static void VexloLoginToServer();
    static void ValidateAuthTicket();
    static void CheckIfVexloUserIsFacebookUser();
    static void DisplayInvalidEmailError();
    static void DisplayInvalidVexloLoginError();
    static void DisplayForgotVexloPasswordError();
    static void PrepForRecoverPassword();
    // Any event of the in-app browser after the recovery page was opened: the flow goes on to the
    // failure queued behind the account-locked dialog. Only the first one after the page opened acts.
    static void HandleRecoverPasswordReturn();
    static void DisplayVexloWebviewError();
    static void HandleVexloRegisterFailed();
    // The registration page's events. A page message acts only while the page that sent it is on
    // the site the registration address was built on.
    static void HandleVexloOnBrowserMessageReceived(Engine::Object* sender,
                                                    const Browser::InAppBrowserMessageEventArgs& args);
    static void HandleVexloOnBrowserFailed();
    static void HandleVexloOnBrowserCancelled();
    // The registration page's address for the current player and segment.
    static std::string VexloRegisterURL();
    static void HandleSwitchToVexloLogin();
    // Mini registration: steps that no flow queues yet, for a mini-registration prompt that no step
    // shows yet. The prompt's owner hooks the two handlers to its OnCancelled and OnSubmitted.
    static void HandleVexloLoginCancelMiniReg();
    static void HandleVexloLoginSubmitMiniReg();
    // Registers the pending e-mail address and password (each sent again as its confirmation).
    static void VexloMiniRegToServer(const std::string& regPath);
    // Facebook connect.
    static void WipeFacebookLocalData();
    static void FacebookLogin();
    static void RequestFacebookUserInfo();
    static void RequestFacebookAppFriends();
    static void CheckFacebookReadRequests();
    static void UpdateServerWithLatestFacebookInfo();
    static void DisplayFacebookNoEmailError();
    static void DisplayMismatchedFacebookAccountError();
    static void DisplayUnableToConnectToFacebookError();
    static void HandleNeedReAuth();
    static void HandleFacebookUserShouldBeGoldVexloUser();
    static void HandleFacebookUserShouldBeSilverVexloUser();
    static void HandleAlreadyExistingVexloGoldUser();
    static void HandleAlreadyExistingVexloSilverUser();
    // Dialog button actions.
    static void HandleRestart();
    static void HandleContactSupport();
    // Account merge and suggestion.
    static void ShowAccountMergeError();
    static void ShowAccountSuggestionModal();
    static void ShowEmailConfirmationPrompt();
    static void HandleMergeAccountOnContinue();
    static void HandleMergeAccountOnCancelled();
    static void HandleAccountSuggestionModalOnAccountSelected();
    static void HandleAccountSuggestionModalOnCancelled();
    static void HandleEmailConfirmationSubmitEmail();
    static void HandleEmailConfirmationCancelEmail();

    // The account screens now waiting for the player, or none.
    static const std::shared_ptr<UI::EmailEntryPromptController>& EmailEntryPrompt() {
        return sz_EmailEntryPrompt;
    }
    static const std::shared_ptr<UI::MergeAccountErrorController>& MergeAccountError() {
        return sz_MergeAccountError;
    }
    static const std::shared_ptr<UI::AccountSuggestionModalController>& AccountSuggestionModal() {
        return sz_AccountSuggestionModal;
    }
    static const std::shared_ptr<UI::EmailConfirmationPromptController>& EmailConfirmationPrompt() {
        return sz_EmailConfirmationPrompt;
    }
    static const std::shared_ptr<UI::MiniRegEntryPromptController>& MiniRegEntryPrompt() {
        return sz_MiniRegEntryPrompt;
    }
    // The mini-registration prompt the flow now waits on (its shower sets it).
    static void SetMiniRegEntryPrompt(std::shared_ptr<UI::MiniRegEntryPromptController> prompt);

    static bool HasPassword() { return sz_HasPassword; }
    static void SetHasPassword(bool value) { sz_HasPassword = value; }

    static void WipeStateOnLogout();
    // Removes every listener of the three events.
    static void Dispose();
    // What an app restart does to the machine: the logout wipe, and the listeners go too, so that
    // nothing from before the restart hears the next flow's end.
    static void ResetForRestart();
    static void Log(const std::string& text);

    // Read access for the flow's callers and tests.
    static int32_t Path() { return sz_Path; }
    static int32_t InitialPath() { return sz_InitialPath; }
    static int32_t LoginActionsIndex() { return sz_LoginActionsIndex; }
    static int32_t LoginVexloContext() { return sz_LoginVexloContext; }
    static const std::optional<std::string>& RegPath() { return m_RegPath; }
    static bool WasGuest() { return sz_WasGuest; }
    static bool WasFacebook() { return sz_WasFacebook; }
    static void SetWasFacebook(bool value) { sz_WasFacebook = value; }
    static const std::optional<std::string>& OldUUID() { return sz_OldUUID; }
    static const std::optional<std::string>& OldEmail() { return sz_OldEmail; }
    static void SetMergeRequest(const std::optional<std::string>& oldUUID,
                                const std::optional<std::string>& oldEmail, bool shouldMerge);
    static bool ShouldMergeAccounts() { return sz_ShouldMergeAccounts; }
    static const std::optional<std::vector<std::shared_ptr<Data::AccountSuggestionVO>>>&
    AccountSuggestions() {
        return sz_AccountSuggestions;
    }
    static const std::optional<std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>>>&
    AccountMergeData() {
        return sz_AccountMergeData;
    }
    // The names of the queued steps, in order.
    static std::vector<std::string> QueuedActionNames();
    // Whether an answer of this flow refused the stored identity with a code (so a failed stored
    // sign-in may wipe the saved player).
    static bool IdentityRefused() { return sz_IdentityRefused; }

private:
    struct Flow;

    // Starts a new flow: the previous one's pending callbacks are dropped from now on.
    static void StartFlow(const std::string& logLine, int32_t path,
                          const std::optional<std::string>& regPath);
    static std::shared_ptr<Flow> CurrentFlow();
    static void EndFlow();
    // A callback that runs only while the flow it was made in is still the current one.
    static std::function<void()> InFlow(std::function<void()> callback);
    static std::function<void(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&)> InFlow(
        void (*handler)(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&));
    static void HandleSaveLocalDataComplete();
    static void ShowLoadFatalError(const std::string& logLine, const std::string& context);
    static void ShowEmailEntryPrompt(bool force);
    static void ForgetEmailEntryPrompt();
    static void HandleVexloLoginCancelEmail();
    static void HandleVexloLoginSubmitEmail();
    static void HandleVexloLoginToServerSuccess(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleVexloLoginToServerFailure(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleVexloMiniRegToServerSuccess(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleVexloMiniRegToServerFailure(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void ForgetMiniRegEntryPrompt();
    static void HandleAuthTicketSuccess(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleAuthTicketFailure(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void ForgetAccountScreens();
    static void ResetQueueAndFail(std::vector<LoginAction> steps);
    static void WipeIfIdentityRefused();

    static void HandleLoadGuestUserDataFromServerSuccess(Engine::Object*,
                                                         const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleLoadGuestUserDataFromServerFailure(Engine::Object*,
                                                         const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleLoadFacebookUserDataFromServerSuccess(Engine::Object*,
                                                            const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleLoadFacebookUserDataFromServerFailure(Engine::Object*,
                                                            const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleLoadEmailUserDataFromServerSuccess(Engine::Object*,
                                                         const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleLoadEmailUserDataFromServerFailure(Engine::Object*,
                                                         const Tarsil::Net::RESTServiceEventArgs&);
    static void TrackAutoLoginSuccess();
    static void TrackAutoLoginFailed();
    static void HandleRedeemFacebookBonusSuccess(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleRedeemFacebookBonusFailure(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleRedeemVexloBonusSuccess(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleRedeemVexloBonusFailure(Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&);
    static void TrackActivateVexloSignIn();
    static void TrackActivateSignInSuccess();
    static void TrackActivateVexloForgotPassword();
    static void TrackActivateVexloRegisterTap();
    // Facebook: the manager's event pair a step waits on; the first of the two to come unhooks both.
    static void WaitForFacebook(Engine::Event<Facebook::FacebookEventArgs>& success,
                                Engine::Event<Facebook::FacebookEventArgs>& failure, void (*onSuccess)(),
                                void (*onFailure)());
    static void StopWaitingForFacebook();
    static void HandleFacebookLoginSuccess();
    static void HandleFacebookLoginFailure();
    static void HandleRequestFacebookUserInfoSuccess();
    static void HandleRequestFacebookUserInfoFailure();
    static void HandleRequestFacebookAppFriendsSuccess();
    static void HandleRequestFacebookAppFriendsFailure();
    static void HandleOnReadRequestsSuccess();
    static void HandleOnReadRequestsFailure();
    static void FailFacebookRequest(const char* logLine);
    static void HandleUpdateServerWithLatestFacebookInfoSuccess(Engine::Object*,
                                                                const Tarsil::Net::RESTServiceEventArgs&);
    static void HandleUpdateServerWithLatestFacebookInfoFailure(Engine::Object*,
                                                                const Tarsil::Net::RESTServiceEventArgs&);
    struct DialogButton {
        std::string LabelKey;
        void (*Action)();
    };
    // A sign-in dialog of copy texts; its buttons close it and then run their action.
    static void ShowDialog(const std::string& headerKey, const std::string& messageKey,
                           std::vector<DialogButton> buttons, void (*closeAction)());

    // Notes whether a failed call's answer was read and refused the identity with a code.
    static void NoteRefusal(const Tarsil::Net::RESTServiceEventArgs& args);

    static std::vector<LoginAction> sz_LoginActions;
    static int32_t sz_LoginActionsIndex;
    static int32_t sz_Path;
    static int32_t sz_InitialPath;
    static int32_t sz_LoginVexloContext;
    static std::optional<std::string> m_RegPath;
    static bool sz_WasGuest;
    static bool sz_WasFacebook;
    static std::optional<std::string> sz_OldUUID;
    static std::optional<std::string> sz_OldEmail;
    static bool sz_ShouldMergeAccounts;
    static std::optional<std::vector<std::shared_ptr<Data::AccountSuggestionVO>>> sz_AccountSuggestions;
    static std::optional<std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>>> sz_AccountMergeData;
    static std::shared_ptr<LocalUserSaveCommand> sz_SaveLocalUserDataCommand;
    static std::shared_ptr<Tarsil::Command::ExecuteActionCommand> m_AppResumeHideLoaderCommand;
    static bool sz_HasPassword;
    static bool sz_IdentityRefused;
    static std::shared_ptr<Flow> sz_Flow;
    static std::shared_ptr<UI::EmailEntryPromptController> sz_EmailEntryPrompt;
    static std::shared_ptr<UI::MergeAccountErrorController> sz_MergeAccountError;
    static std::shared_ptr<UI::AccountSuggestionModalController> sz_AccountSuggestionModal;
    static std::shared_ptr<UI::EmailConfirmationPromptController> sz_EmailConfirmationPrompt;
    static std::shared_ptr<UI::MiniRegEntryPromptController> sz_MiniRegEntryPrompt;
    // A sign-in of the current flow got the auth ticket now held.
    static bool sz_SignedInThisFlow;
    static bool sz_AwaitingRecoveryReturn;
    // The site ("scheme://host:port") of the registration page now open; empty when none is.
    static std::string sz_RegistrationOrigin;
    static void ListenToRegistrationPage(bool listen);
    static void ListenForRecoverPasswordReturn(bool listen);
};

}  // namespace Vexlo::Lotto::Login
