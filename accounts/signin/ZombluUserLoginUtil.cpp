#include "accounts/signin/ZombluUserLoginUtil.h"

#include <algorithm>

#include "accounts/browser/InAppBrowserManager.h"
#include "accounts/facebook/FacebookManager.h"
#include "accounts/prompts/AccountSuggestionModalController.h"
#include "accounts/prompts/EmailConfirmationPromptController.h"
#include "accounts/prompts/EmailEntryPromptController.h"
#include "accounts/prompts/MergeAccountErrorController.h"
#include "devtools/legacy/MiniRegEntryPromptController.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "server/data/AccountMergeSuggestionVO.h"
#include "server/data/AccountSuggestionVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/RewardErrorDataVOExtensions.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataSRVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/ConnectFacebookService.h"
#include "server/net/services/LoadEmailUserDataService.h"
#include "server/net/services/LoadFacebookUserDataService.h"
#include "server/net/services/LoadGuestUserDataService.h"
#include "server/net/services/MiniRegLoginService.h"
#include "server/net/services/PrismolLoginService.h"
#include "server/net/services/RedeemFacebookBonusService.h"
#include "server/net/services/RedeemVexloBonusService.h"
#include "server/net/services/ValidateAuthTicketService.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppTracking.h"

namespace Vexlo::Lotto::Login {

using Data::ServerConstants;
using Tarsil::Net::RESTServiceEventArgs;

// A flow's identity: callbacks of a flow are bound to it and skipped once a newer flow replaced it.
struct ZombluUserLoginUtil::Flow : Tarsil::Core::TAbstractDisposable {};

Engine::Event<> ZombluUserLoginUtil::OnLoginFlowSuccess;
Engine::Event<> ZombluUserLoginUtil::OnLoginFlowFailure;
Engine::Event<> ZombluUserLoginUtil::OnLoginFlowMainViewRefresh;
std::function<std::shared_ptr<LocalUserSaveCommand>()> ZombluUserLoginUtil::SaveCommandFactory =
    ZombluUserLoginUtil::DefaultSaveCommand;

std::shared_ptr<LocalUserSaveCommand> ZombluUserLoginUtil::DefaultSaveCommand() {
    return Make<::Vexlo::Lotto::Command::SaveLocalUserDataCommand>();
}

std::vector<LoginAction> ZombluUserLoginUtil::sz_LoginActions;
int32_t ZombluUserLoginUtil::sz_LoginActionsIndex = 0;
int32_t ZombluUserLoginUtil::sz_Path = 0;
int32_t ZombluUserLoginUtil::sz_InitialPath = 0;
int32_t ZombluUserLoginUtil::sz_LoginVexloContext = 0;
std::optional<std::string> ZombluUserLoginUtil::m_RegPath;
std::string ZombluUserLoginUtil::sz_RegistrationOrigin;
bool ZombluUserLoginUtil::sz_WasGuest = false;
bool ZombluUserLoginUtil::sz_WasFacebook = false;
std::optional<std::string> ZombluUserLoginUtil::sz_OldUUID;
std::optional<std::string> ZombluUserLoginUtil::sz_OldEmail;
bool ZombluUserLoginUtil::sz_ShouldMergeAccounts = false;
std::optional<std::vector<std::shared_ptr<Data::AccountSuggestionVO>>>
    ZombluUserLoginUtil::sz_AccountSuggestions;
std::optional<std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>>>
    ZombluUserLoginUtil::sz_AccountMergeData;
std::shared_ptr<LocalUserSaveCommand> ZombluUserLoginUtil::sz_SaveLocalUserDataCommand;
std::shared_ptr<Tarsil::Command::ExecuteActionCommand> ZombluUserLoginUtil::m_AppResumeHideLoaderCommand;
bool ZombluUserLoginUtil::sz_HasPassword = false;
bool ZombluUserLoginUtil::sz_IdentityRefused = false;
std::shared_ptr<ZombluUserLoginUtil::Flow> ZombluUserLoginUtil::sz_Flow;
std::shared_ptr<UI::EmailEntryPromptController> ZombluUserLoginUtil::sz_EmailEntryPrompt;
std::shared_ptr<UI::MergeAccountErrorController> ZombluUserLoginUtil::sz_MergeAccountError;
std::shared_ptr<UI::AccountSuggestionModalController> ZombluUserLoginUtil::sz_AccountSuggestionModal;
std::shared_ptr<UI::EmailConfirmationPromptController> ZombluUserLoginUtil::sz_EmailConfirmationPrompt;
std::shared_ptr<UI::MiniRegEntryPromptController> ZombluUserLoginUtil::sz_MiniRegEntryPrompt;
bool ZombluUserLoginUtil::sz_SignedInThisFlow = false;
bool ZombluUserLoginUtil::sz_AwaitingRecoveryReturn = false;

namespace {

// The process starts with this state; an engine reset stands for a new process.
const Engine::OnEngineReset s_Reset{[] {
    ZombluUserLoginUtil::Dispose();
    ZombluUserLoginUtil::WipeStateOnLogout();
    ZombluUserLoginUtil::SaveCommandFactory = ZombluUserLoginUtil::DefaultSaveCommand;
}};

#define STEP(name)                        \
    LoginAction {                         \
#name, &ZombluUserLoginUtil::name \
    }

std::shared_ptr<AppContent> App() {
    return AppContent::Instance();
}

std::shared_ptr<Data::LocalUserVO> Pending() {
    auto app = App();
    if (!app->PendingLocalLoadUserData) app->PendingLocalLoadUserData = Make<Data::LocalUserVO>();
    return app->PendingLocalLoadUserData;
}

std::optional<std::string> NoneIfEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

std::string Copy(const std::string& key) {
    auto app = App();
    return app->LocaleManager ? app->LocaleManager->GetCopy(key) : key;
}

bool IsOnPath(std::initializer_list<int32_t> paths) {
    return std::find(paths.begin(), paths.end(), ZombluUserLoginUtil::Path()) != paths.end();
}

}  // namespace

void ZombluUserLoginUtil::Log(const std::string& text) {
    Engine::Log::Info("<color=#FF6600>[ZombluUserLoginUtil] - " + text + "</color>");
}

// Flows.

std::shared_ptr<ZombluUserLoginUtil::Flow> ZombluUserLoginUtil::CurrentFlow() {
    if (!sz_Flow || sz_Flow->IsDisposed()) sz_Flow = Make<Flow>();
    return sz_Flow;
}

void ZombluUserLoginUtil::EndFlow() {
    StopWaitingForFacebook();
    if (sz_Flow) sz_Flow->Dispose();
    sz_Flow.reset();
}

std::function<void()> ZombluUserLoginUtil::InFlow(std::function<void()> callback) {
    return Engine::Bound(CurrentFlow(), std::move(callback));
}

std::function<void(Engine::Object*, const RESTServiceEventArgs&)> ZombluUserLoginUtil::InFlow(
    void (*handler)(Engine::Object*, const RESTServiceEventArgs&)) {
    return Engine::Bound(CurrentFlow(), [handler](Engine::Object* sender, const RESTServiceEventArgs& args) {
        handler(sender, args);
    });
}

void ZombluUserLoginUtil::StartFlow(const std::string& logLine, int32_t path,
                                    const std::optional<std::string>& regPath) {
    Log(logLine);
    EndFlow();
    CurrentFlow();
    sz_IdentityRefused = false;
    sz_SignedInThisFlow = false;
    sz_AwaitingRecoveryReturn = false;
    ListenToRegistrationPage(false);
    ListenForRecoverPasswordReturn(false);
    ForgetAccountScreens();
    if (regPath) m_RegPath = regPath;
    sz_Path = path;
    sz_InitialPath = path;
    ResetLoginActionsQueue();
}

// Entry points.

void ZombluUserLoginUtil::InitialLoginViaGuest(const std::string& regPath) {
    StartFlow("Initial Login Via Guest", PATH_INITIAL_GUEST, regPath);
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(LoadGuestUserDataFromServer));
    QueueLoginAction(STEP(SaveLocalData));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::StoredLoginViaGuest(const std::string& regPath) {
    StartFlow("Stored Login Via Guest", PATH_STORED_GUEST, regPath);
    QueueLoginAction(STEP(LoadGuestUserDataFromServer));
    QueueLoginAction(STEP(SaveLocalData));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::InitialLoginViaFacebook(const std::string& regPath) {
    StartFlow("Initial Login Via Facebook", PATH_INITIAL_FACEBOOK, regPath);
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(AddHideLoaderToResumeActions));
    QueueLoginAction(STEP(FacebookLogin));
    QueueLoginAction(STEP(RequestFacebookUserInfo));
    QueueLoginAction(STEP(RequestFacebookAppFriends));
    QueueLoginAction(STEP(CheckFacebookReadRequests));
    QueueLoginAction(STEP(LoadFacebookUserDataFromServer));
    QueueLoginAction(STEP(UpdateServerWithLatestFacebookInfo));
    QueueLoginAction(STEP(SaveLocalData));
    QueueLoginAction(STEP(RemoveHideLoaderFromResumeActions));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::StoredLoginViaFacebook(const std::string& regPath) {
    StartFlow("Stored Login Via Facebook", PATH_STORED_FACEBOOK, regPath);
    QueueLoginAction(STEP(FacebookLogin));
    QueueLoginAction(STEP(RequestFacebookUserInfo));
    QueueLoginAction(STEP(RequestFacebookAppFriends));
    QueueLoginAction(STEP(CheckFacebookReadRequests));
    QueueLoginAction(STEP(LoadFacebookUserDataFromServer));
    QueueLoginAction(STEP(UpdateServerWithLatestFacebookInfo));
    QueueLoginAction(STEP(SaveLocalData));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::InitialLoginViaVexlo(const std::string& regPath) {
    StartFlow("Initial Login Via Vexlo", PATH_INITIAL_VEXLO, regPath);
    QueueLoginAction(STEP(VexloLoginOrRegister));
    TriggerNextLoginAction();
}

// The stored e-mail sign-in saves and dispatches from CheckIfVexloUserIsFacebookUser.
void ZombluUserLoginUtil::StoredLoginViaVexlo(const std::string& regPath) {
    StartFlow("Stored Login Via Vexlo", PATH_STORED_VEXLO, regPath);
    QueueLoginAction(STEP(LoadEmailUserDataFromServer));
    QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::AfterLoginViaVexlo(int32_t context, const std::string& regPath) {
    sz_LoginVexloContext = context;
    const auto& user = App()->UserData();
    sz_WasGuest = user && user->UserType() == ServerConstants::USER_TYPE_GUEST;
    StartFlow("After Login Via Vexlo with context " + std::to_string(context) + " <> " + regPath,
              PATH_AFTER_LOGIN_CONNECT_TO_VEXLO, regPath);
    QueueLoginAction(STEP(VexloLoginOrRegister));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::RegisterViaVexlo(const std::string& regPath) {
    StartFlow("Register Via Vexlo", PATH_INITIAL_VEXLO, regPath);
    QueueLoginAction({"HandleVexloRegister", [regPath] { HandleVexloRegister(regPath); }});
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::AfterLoginDisconnectFromFacebook(const std::string& regPath) {
    StartFlow("After Login Disconnect From Facebook", PATH_AFTER_LOGIN_DISCONNECT_FROM_FACEBOOK, regPath);
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(WipeFacebookLocalData));
    QueueLoginAction(STEP(UpdateServerWithLatestFacebookInfo));
    QueueLoginAction(STEP(SaveLocalData));
    QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::TryRedeemFacebookBonus() {
    StartFlow("Try Redeem Facebook Bonus", PATH_REDEEM_FACEBOOK_BONUS, std::nullopt);
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(RedeemFacebookBonus));
    QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::TryRedeemVexloBonus() {
    StartFlow("Try Redeem Vexlo Bonus", PATH_REDEEM_VEXLO_BONUS, std::nullopt);
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(RedeemVexloBonus));
    QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

// The queue.

void ZombluUserLoginUtil::ResetLoginActionsQueue() {
    Log("Reset Login Actions Queue");
    sz_LoginActionsIndex = -1;
    sz_LoginActions.clear();
}

void ZombluUserLoginUtil::QueueLoginAction(LoginAction action) {
    Log("QueueLoginAction: " + action.Name);
    sz_LoginActions.push_back(std::move(action));
}

void ZombluUserLoginUtil::InsertLoginAction(int32_t index, LoginAction action) {
    Log("InsertLoginAction: " + std::to_string(index) + ", " + action.Name);
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(sz_LoginActions.size()));
    sz_LoginActions.insert(sz_LoginActions.begin() + index, std::move(action));
}

void ZombluUserLoginUtil::TriggerNextLoginAction() {
    const int32_t count = static_cast<int32_t>(sz_LoginActions.size());
    if (sz_LoginActionsIndex + 1 >= count) {
        // Nothing queued behind the last step: stay on it, so that the next trigger runs whatever
        // is appended meanwhile.
        sz_LoginActionsIndex = count - 1;
        return;
    }
    ++sz_LoginActionsIndex;
    // A copy: the step may reset or grow the queue while it runs.
    LoginAction action = sz_LoginActions[static_cast<size_t>(sz_LoginActionsIndex)];
    Log("TriggerNextLoginAction: " + action.Name);
    if (action.Call) action.Call();
}

void ZombluUserLoginUtil::HandleCheckPathCommandOnComplete(Engine::Object*, const Engine::EventArgs&) {
    TriggerNextLoginAction();
}

std::vector<std::string> ZombluUserLoginUtil::QueuedActionNames() {
    std::vector<std::string> names;
    for (const auto& a : sz_LoginActions)
        names.push_back(a.Name);
    return names;
}

void ZombluUserLoginUtil::ResetQueueAndFail(std::vector<LoginAction> steps) {
    ResetLoginActionsQueue();
    for (auto& step : steps)
        QueueLoginAction(std::move(step));
    TriggerNextLoginAction();
}

// Loader and resume steps.

void ZombluUserLoginUtil::ShowLoader() {
    Log("Show Loader");
    App()->ShowViewLottoLoader();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HideLoader() {
    Log("Hide Loader");
    App()->HideViewLottoLoader();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::AddHideLoaderToResumeActions() {
    Log("Add Hide Loader To Resume Actions");
    auto resume = App()->AppResumeSequence();
    if (m_AppResumeHideLoaderCommand) {
        resume->RemoveCommand(m_AppResumeHideLoaderCommand);
        m_AppResumeHideLoaderCommand->Dispose();
    }
    m_AppResumeHideLoaderCommand =
        Make<Tarsil::Command::ExecuteActionCommand>([] { AppContent::Instance()->HideViewLottoLoader(); });
    resume->AppendCommand(m_AppResumeHideLoaderCommand);
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::RemoveHideLoaderFromResumeActions() {
    Log("Remove Hide Loader From Resume Actions");
    if (m_AppResumeHideLoaderCommand) App()->AppResumeSequence()->RemoveCommand(m_AppResumeHideLoaderCommand);
    TriggerNextLoginAction();
}

// The local save.

void ZombluUserLoginUtil::SaveLocalData() {
    Log("Save Local Data");
    sz_SaveLocalUserDataCommand = SaveCommandFactory ? SaveCommandFactory() : nullptr;
    if (!sz_SaveLocalUserDataCommand) {
        Engine::Log::Error("[ZombluUserLoginUtil] - no save of the local player is wired in");
        HandleSaveLocalDataComplete();
        return;
    }
    sz_SaveLocalUserDataCommand->OnComplete().Add(CurrentFlow().get(), [] { HandleSaveLocalDataComplete(); });
    sz_SaveLocalUserDataCommand->Execute();
}

void ZombluUserLoginUtil::HandleSaveLocalDataComplete() {
    Log("Handle Save Local Data Complete");
    const bool saved = sz_SaveLocalUserDataCommand && sz_SaveLocalUserDataCommand->WasSuccessful;
    sz_SaveLocalUserDataCommand.reset();
    if (!saved) {
        ResetLoginActionsQueue();
        if (sz_Path == PATH_INITIAL_FACEBOOK) QueueLoginAction(STEP(HideLoader));
        QueueLoginAction(STEP(FatalErrorSavingLocalData));
    }
    TriggerNextLoginAction();
}

// The ends of a flow.

void ZombluUserLoginUtil::DispatchSuccess() {
    Log("Dispatch Success");
    sz_WasGuest = false;
    const auto& user = App()->UserData();
    if (user) {
        std::string level;
        switch (user->UserType()) {
            case ServerConstants::USER_TYPE_GUEST:
                level = "Guest";
                break;
            case ServerConstants::USER_TYPE_MINIREG:
                level = "MiniReg";
                break;
            case ServerConstants::USER_TYPE_SILVER:
                level = "Silver";
                break;
            default:
                level = user->IsFullRegistered() ? "Gold" : "Silver";
        }
        AppTracking::SetUserAttribute("UVexloRegLevel", level);
        AppTracking::SetUserAttribute("USER_IS_FACEBOOK_CONNECTED",
                                      user->IsFacebookConnected() ? "True" : "False");
    }
    ResetLoginActionsQueue();
    EndFlow();
    if (IsOnPath({PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK, PATH_AFTER_LOGIN_CONNECT_TO_VEXLO}) &&
        sz_LoginVexloContext != VEXLO_LOGIN_CONTEXT_LOTTO_PATH) {
        Log("Login Flow Main View Refresh");
        Dispatch(OnLoginFlowMainViewRefresh, nullptr);
        App()->HandlePostLogin();
    } else {
        Log("Login Flow Success");
        Dispatch(OnLoginFlowSuccess, nullptr);
    }
}

void ZombluUserLoginUtil::WipeIfIdentityRefused() {
    if (sz_IdentityRefused) {
        App()->WipeLocalData();
    } else {
        // A network failure says nothing about the saved player: a guest's id is its only key.
        Log("The saved player is kept: no answer refused it");
    }
}

void ZombluUserLoginUtil::DispatchFailure() {
    Log("Dispatch Failure");
    if (IsOnPath({PATH_STORED_FACEBOOK, PATH_STORED_VEXLO})) WipeIfIdentityRefused();
    sz_WasGuest = false;
    ResetLoginActionsQueue();
    EndFlow();
    Dispatch(OnLoginFlowFailure, nullptr);
}

void ZombluUserLoginUtil::ShowLoadFatalError(const std::string& logLine, const std::string& context) {
    Log(logLine);
    WipeIfIdentityRefused();
    EndFlow();
    auto vo = Data::GenericErrorDataVO::Create();
    Data::GenericErrorDataVOExtensions::AddHeader(vo, Copy(Data::CopyConstants::CP_FE_HEADER), false);
    Data::GenericErrorDataVOExtensions::AddMessage(
        vo, Copy(Data::CopyConstants::CP_FE_UNABLE_TO_LOAD_USERDATA), false);
    App()->ShowFatalError(vo, "", "", context, true, false);
}

void ZombluUserLoginUtil::FatalErrorSavingLocalData() {
    ShowLoadFatalError("Fatal Error Saving Local Data", "FatalErrorSavingLocalData");
}

void ZombluUserLoginUtil::FatalErrorLoadingUserDataFromServer() {
    ShowLoadFatalError("Fatal Error Loading User Data From Server", "FatalErrorLoadingUserDataFromServer");
}

void ZombluUserLoginUtil::FatalErrorLoggingInVexloUser() {
    ShowLoadFatalError("Fatal Error Logging In Vexlo User", "FatalErrorLoggingInVexloUser");
}

void ZombluUserLoginUtil::FatalErrorUpdatingUsersFacebookData() {
    ShowLoadFatalError("Fatal Error Updating Users Facebook Data", "FatalErrorUpdatingUsersFacebookData");
}

// Refusals.

void ZombluUserLoginUtil::NoteRefusal(const RESTServiceEventArgs& args) {
    // Read answers carry their code in the answer record; a time-out, a lost connection or an HTTP
    // error leave none, and an unreadable answer only the parse error.
    std::shared_ptr<Data::UserDataSRVO> answer;
    std::shared_ptr<Data::BaseServer20DataVO> connect;
    if (auto guest = std::dynamic_pointer_cast<Net::LoadGuestUserDataService>(args.Service()))
        answer = guest->ServerResponseVO;
    else if (auto facebookConnect = std::dynamic_pointer_cast<Net::ConnectFacebookService>(args.Service()))
        connect = facebookConnect->ServerResponseVO;
    else if (auto facebook = std::dynamic_pointer_cast<Net::LoadFacebookUserDataService>(args.Service()))
        answer = facebook->ServerResponseVO;
    else if (auto email = std::dynamic_pointer_cast<Net::LoadEmailUserDataService>(args.Service()))
        answer = email->ServerResponseVO;
    const auto refuses = [](const std::shared_ptr<Data::BaseServer20DataVO>& record) {
        return record && record->ErrorCode != 0 &&
               record->ErrorCode != ServerConstants::ERROR_CODE_JSON_PARSE;
    };
    if (refuses(answer) || refuses(connect)) sz_IdentityRefused = true;
}

// The guest load.

void ZombluUserLoginUtil::LoadGuestUserDataFromServer() {
    Log("Load Guest User Data From Server");
    auto pending = Pending();
    if (sz_Path == PATH_INITIAL_GUEST) {
        pending->GMT.clear();
        pending->EmailAddress.clear();
        pending->ConfirmedEmailAddress.clear();
        pending->FacebookID.clear();
        pending->FacebookTokenForBusiness.clear();
        pending->SetFullName("Guest");
        pending->IsFullRegistered = false;
        pending->SetAuthTicket(std::nullopt);
        pending->AuthTicketAcquiredTime = 0;
        pending->UserType = ServerConstants::USER_TYPE_GUEST;
        App()->UpdateLeanplumUser();
        App()->UpdateAppsFlyerUser();
    }
    Make<Net::LoadGuestUserDataService>(NoneIfEmpty(pending->GMT))
        ->Call(InFlow(&HandleLoadGuestUserDataFromServerSuccess),
               InFlow(&HandleLoadGuestUserDataFromServerFailure));
}

void ZombluUserLoginUtil::HandleLoadGuestUserDataFromServerSuccess(Engine::Object*,
                                                                   const RESTServiceEventArgs& args) {
    Log("Handle Load Guest User Data From Server Success");
    auto service = args.CastService<Net::LoadGuestUserDataService>();
    auto pending = Pending();
    if (const auto& user = App()->UserData()) pending->GMT = user->GMT();
    if (sz_Path == PATH_INITIAL_GUEST) {
        pending->SetFullName("Guest");
        AppTracking::TrackEvent("CATCHALL_USERREGISTERED");
        App()->UpdateLeanplumUser();
        App()->UpdateAppsFlyerUser();
    }
    pending->SetShouldValidateAuth(service->ShouldValidateAuth);
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleLoadGuestUserDataFromServerFailure(Engine::Object*,
                                                                   const RESTServiceEventArgs& args) {
    Log("Handle Load Guest User Data From Server Failure");
    NoteRefusal(args);
    AppTracking::TrackEvent("DEBUG_UNABLETOLOADUSERDATA");
    ResetLoginActionsQueue();
    if (sz_Path == PATH_INITIAL_GUEST) QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(FatalErrorLoadingUserDataFromServer));
    TriggerNextLoginAction();
}

// The Facebook load.

void ZombluUserLoginUtil::LoadFacebookUserDataFromServer() {
    Log("Load Facebook User Data From Server");
    auto pending = Pending();
    const auto& facebook = Facebook::FacebookManager::Instance()->PlayerUser();
    const std::string facebookName = facebook->FirstName + " " + facebook->LastName;
    const auto& user = App()->UserData();
    if (user && user->UserType() == ServerConstants::USER_TYPE_GUEST) {
        sz_OldUUID = user->GMT();
        sz_OldEmail = NoneIfEmpty(pending->EmailAddress);
        pending->GMT = facebook->Email;
        pending->EmailAddress = facebook->Email;
        pending->SetFullName(facebookName);
        pending->UserType = ServerConstants::USER_TYPE_FB_ONLY;
        App()->UpdateLeanplumUser();
        App()->UpdateAppsFlyerUser();
    } else if (!pending->FullName() || pending->FullName()->empty()) {
        pending->SetFullName(facebookName);
    }
    auto service = Make<Net::LoadFacebookUserDataService>(
        NoneIfEmpty(pending->GMT), NoneIfEmpty(pending->EmailAddress),
        NoneIfEmpty(pending->FacebookTokenForBusiness), pending->FullName(),
        NoneIfEmpty(pending->ConfirmedEmailAddress), sz_OldUUID, sz_OldEmail, sz_ShouldMergeAccounts);
    sz_AccountSuggestions.reset();
    sz_AccountMergeData.reset();
    service->Call(InFlow(&HandleLoadFacebookUserDataFromServerSuccess),
                  InFlow(&HandleLoadFacebookUserDataFromServerFailure));
}

void ZombluUserLoginUtil::HandleLoadFacebookUserDataFromServerSuccess(Engine::Object*,
                                                                      const RESTServiceEventArgs& args) {
    Log("Handle Load Facebook User Data From Server Success");
    auto service = args.CastService<Net::LoadFacebookUserDataService>();
    if (!service->IsValidResponse()) {
        const bool ownLoader = IsOnPath({PATH_INITIAL_FACEBOOK, PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK});
        const auto& answer = service->ServerResponseVO;
        auto detour = [ownLoader](LoginAction screen) {
            std::vector<LoginAction> steps;
            if (ownLoader) steps.push_back(STEP(HideLoader));
            steps.push_back(std::move(screen));
            if (ownLoader) steps.push_back(STEP(ShowLoader));
            steps.push_back(STEP(LoadFacebookUserDataFromServer));
            for (size_t i = 0; i < steps.size(); ++i)
                InsertLoginAction(sz_LoginActionsIndex + 1 + static_cast<int32_t>(i), std::move(steps[i]));
            TriggerNextLoginAction();
        };
        auto refuse = [ownLoader](LoginAction dialog) {
            sz_IdentityRefused = true;
            std::vector<LoginAction> steps;
            if (ownLoader) steps.push_back(STEP(HideLoader));
            steps.push_back(std::move(dialog));
            steps.push_back(STEP(DispatchFailure));
            ResetQueueAndFail(std::move(steps));
        };
        switch (answer->ErrorCode) {
            case ServerConstants::IL_20_USER_RECOGNIZED:
                detour(STEP(ShowEmailConfirmationPrompt));
                return;
            case ServerConstants::IL_20_ACCOUNT_SUGGESTION:
                sz_AccountSuggestions = answer->AccountSuggestions();
                detour(STEP(ShowAccountSuggestionModal));
                return;
            case ServerConstants::IL_20_ACCOUNT_MERGE:
                sz_AccountMergeData = answer->MergeData();
                detour(STEP(ShowAccountMergeError));
                return;
            case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS:
            case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20:
                refuse(STEP(HandleFacebookUserShouldBeGoldVexloUser));
                return;
            case ServerConstants::IL_20_SILVER_EMAIL_ACCOUNT_EXISTS:
                refuse(STEP(HandleFacebookUserShouldBeSilverVexloUser));
                return;
            default:
                break;
        }
    }
    auto pending = Pending();
    sz_OldUUID.reset();
    sz_OldEmail.reset();
    sz_ShouldMergeAccounts = false;
    if (!pending->ConfirmedEmailAddress.empty()) pending->EmailAddress = pending->ConfirmedEmailAddress;
    pending->SetShouldValidateAuth(service->ShouldValidateAuth);
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleLoadFacebookUserDataFromServerFailure(Engine::Object*,
                                                                      const RESTServiceEventArgs& args) {
    Log("Handle Load Facebook User Data From Server Failure");
    NoteRefusal(args);
    AppTracking::TrackEvent("DEBUG_UNABLETOLOADUSERDATA");
    ResetLoginActionsQueue();
    if (sz_Path == PATH_INITIAL_FACEBOOK) QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(FatalErrorLoadingUserDataFromServer));
    TriggerNextLoginAction();
}

// The e-mail account load.

void ZombluUserLoginUtil::LoadEmailUserDataFromServer() {
    Log("Load Email User Data From Server");
    auto pending = Pending();
    std::optional<std::string> previous = sz_OldUUID;
    if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO && App()->UserData())
        previous = App()->UserData()->GMT();
    auto service = Make<Net::LoadEmailUserDataService>(
        NoneIfEmpty(pending->GMT), NoneIfEmpty(pending->EmailAddress), pending->FullName(),
        pending->IsFullRegistered, previous, sz_OldEmail, sz_ShouldMergeAccounts, !pending->Source.empty());
    sz_AccountSuggestions.reset();
    sz_AccountMergeData.reset();
    service->Call(InFlow(&HandleLoadEmailUserDataFromServerSuccess),
                  InFlow(&HandleLoadEmailUserDataFromServerFailure));
}

void ZombluUserLoginUtil::HandleLoadEmailUserDataFromServerSuccess(Engine::Object*,
                                                                   const RESTServiceEventArgs& args) {
    Log("Handle Load Email User Data From Server Success");
    auto service = args.CastService<Net::LoadEmailUserDataService>();
    const auto& answer = service->ServerResponseVO;
    sz_HasPassword = answer && answer->IsPasswordPresent();
    if (!service->IsValidResponse()) {
        const bool ownLoader = IsOnPath({PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_VEXLO});
        auto refuse = [ownLoader](LoginAction dialog) {
            sz_IdentityRefused = true;
            std::vector<LoginAction> steps;
            if (ownLoader) steps.push_back(STEP(HideLoader));
            steps.push_back(std::move(dialog));
            steps.push_back(STEP(DispatchFailure));
            ResetQueueAndFail(std::move(steps));
        };
        switch (answer->ErrorCode) {
            case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS:
            case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20:
                refuse(STEP(HandleAlreadyExistingVexloGoldUser));
                return;
            case ServerConstants::IL_20_SILVER_EMAIL_ACCOUNT_EXISTS:
                refuse(STEP(HandleAlreadyExistingVexloSilverUser));
                return;
            case ServerConstants::IL_20_ACCOUNT_MERGE: {
                sz_AccountMergeData = answer->MergeData();
                std::vector<LoginAction> steps;
                if (ownLoader) steps.push_back(STEP(HideLoader));
                steps.push_back(STEP(ShowAccountMergeError));
                if (ownLoader) steps.push_back(STEP(ShowLoader));
                steps.push_back(STEP(LoadEmailUserDataFromServer));
                steps.push_back(STEP(CheckIfVexloUserIsFacebookUser));
                for (size_t i = 0; i < steps.size(); ++i)
                    InsertLoginAction(sz_LoginActionsIndex + 1 + static_cast<int32_t>(i),
                                      std::move(steps[i]));
                TriggerNextLoginAction();
                return;
            }
            default:
                break;
        }
    }
    auto pending = Pending();
    sz_OldUUID.reset();
    sz_OldEmail.reset();
    sz_ShouldMergeAccounts = false;
    if (answer) {
        pending->SetFullName(answer->FullName());
        pending->SetShouldValidateAuth(answer->ShouldValidateAuth());
    }
    if (!pending->Source.empty()) {
        TrackAutoLoginSuccess();
        pending->Source.clear();
    }
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::TrackAutoLoginSuccess() {
    AppTracking::TrackEvent("AUTOLOGIN_SUCCESS", {{"Source", Pending()->Source}});
}

void ZombluUserLoginUtil::TrackAutoLoginFailed() {
    AppTracking::TrackEvent("AUTOLOGIN_FAIL", {{"Source", Pending()->Source}});
}

// Tracking of the e-mail account steps.

void ZombluUserLoginUtil::TrackActivateVexloSignIn() {
    AppTracking::TrackEvent("ACTIVATE_VEXLO_SIGN_IN_TAP");
}

void ZombluUserLoginUtil::TrackActivateSignInSuccess() {
    AppTracking::TrackEvent("ACTIVATE_SIGN_IN_SUCCESS");
}

void ZombluUserLoginUtil::TrackActivateVexloForgotPassword() {
    AppTracking::TrackEvent("ACTIVATE_VEXLOACCOUNT_FORGOTPASSWORD");
}

void ZombluUserLoginUtil::TrackActivateVexloRegisterTap() {
    AppTracking::TrackEvent("ACTIVATE_VEXLO_REGISTER_TAP");
}

void ZombluUserLoginUtil::HandleLoadEmailUserDataFromServerFailure(Engine::Object*,
                                                                   const RESTServiceEventArgs& args) {
    Log("Handle Load Email User Data From Server Failure");
    NoteRefusal(args);
    AppTracking::TrackEvent("DEBUG_UNABLETOLOADUSERDATA");
    auto pending = Pending();
    if (pending->Source == "apps_flyer") {
        TrackAutoLoginFailed();
        pending->Source.clear();
    }
    ResetLoginActionsQueue();
    if (sz_Path == PATH_INITIAL_VEXLO) QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(FatalErrorLoadingUserDataFromServer));
    TriggerNextLoginAction();
}

// Connection bonuses.

namespace {

// The reward popup of a bonus: the player's first word and the amount fill the copy's placeholders;
// its button continues the flow through the given step.
void ShowBonusPopup(const std::string& headerKey, const std::string& bodyKey, const std::string& buttonKey,
                    const std::string& amountKey, uint64_t amount, std::function<void()> onButton) {
    const auto& fullName = Pending()->FullName();
    std::string name = fullName.value_or("");
    name = name.substr(0, name.find(' '));
    const Tarsil::Util::StringContextualizer::LookupTable lookup = {
        {"cv_name", name}, {amountKey, Tarsil::System::Culture::FormatNumber(amount, "N0")}};
    auto text = [&lookup](const std::string& key) {
        return Tarsil::Util::StringContextualizer::ParseVars(Copy(key), lookup);
    };
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::RewardErrorDataVO::Create();
    Ext::AddHeader(vo, text(headerKey), false);
    Ext::AddMessage(vo, text(bodyKey), false);
    Ext::AddButton(vo, text(buttonKey), std::move(onButton), false, true);
    Data::RewardErrorDataVOExtensions::AddReward(vo, amount,
                                                 Data::RewardErrorDataVOExtensions::REWARD_TYPE_TOKENS, "");
    App()->ShowRewardError(vo, std::string(Data::UIConstants::LAYER_UGUI_USER_LOGIN));
}

uint64_t ConfigAmount(uint64_t Data::ConfigVO::*field) {
    auto app = App();
    return app->AppData && app->AppData->Config ? (*app->AppData->Config).*field : 0;
}

}  // namespace

void ZombluUserLoginUtil::RedeemFacebookBonus() {
    Log("Redeem Facebook Bonus");
    const auto& user = App()->UserData();
    if (!user || !user->IsFacebookConnected() || user->HasCollectedFacebookBonus()) {
        TriggerNextLoginAction();
        return;
    }
    Make<Net::RedeemFacebookBonusService>(user->GMT(), Pending()->EmailAddress)
        ->Call(InFlow(&HandleRedeemFacebookBonusSuccess), InFlow(&HandleRedeemFacebookBonusFailure));
}

void ZombluUserLoginUtil::HandleRedeemFacebookBonusSuccess(Engine::Object*,
                                                           const RESTServiceEventArgs& args) {
    Log("Handle Redeem Facebook Bonus Success");
    if (!args.CastService<Net::RedeemFacebookBonusService>()->IsValidResponse) {
        TriggerNextLoginAction();
        return;
    }
    App()->UserData()->SetHasCollectedFacebookBonus(true);
    App()->HideViewLottoLoader();
    ResetLoginActionsQueue();
    QueueLoginAction(STEP(DispatchSuccess));
    ShowBonusPopup("CP_FacebookConnectRewardMsgHeader", "CP_FacebookConnectRewardMsgBody",
                   "CP_FacebookConnectRewardBtn", "cv_facebook_connect_reward",
                   ConfigAmount(&Data::ConfigVO::FacebookConnectionBonus), InFlow([] { DispatchSuccess(); }));
}

void ZombluUserLoginUtil::HandleRedeemFacebookBonusFailure(Engine::Object*, const RESTServiceEventArgs&) {
    Log("Handle Redeem Facebook Bonus Failure");
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::RedeemVexloBonus() {
    Log("Redeem Vexlo Bonus");
    const auto& user = App()->UserData();
    if (!user || user->HasCollectedVexloBonus() || !user->IsFullRegistered()) {
        TriggerNextLoginAction();
        return;
    }
    Make<Net::RedeemVexloBonusService>(user->GMT(), Pending()->EmailAddress)
        ->Call(InFlow(&HandleRedeemVexloBonusSuccess), InFlow(&HandleRedeemVexloBonusFailure));
}

void ZombluUserLoginUtil::HandleRedeemVexloBonusSuccess(Engine::Object*, const RESTServiceEventArgs& args) {
    Log("Handle Redeem Vexlo Bonus Success");
    if (!args.CastService<Net::RedeemVexloBonusService>()->IsValidResponse) {
        TriggerNextLoginAction();
        return;
    }
    App()->UserData()->SetHasCollectedVexloBonus(true);
    ResetLoginActionsQueue();
    QueueLoginAction(STEP(DisplayRedeemVexloBonusPopup));
    QueueLoginAction(STEP(DispatchSuccess));
    HideLoader();
}

void ZombluUserLoginUtil::HandleRedeemVexloBonusFailure(Engine::Object*, const RESTServiceEventArgs&) {
    Log("Handle Redeem Vexlo Bonus Failure");
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::DisplayRedeemVexloBonusPopup() {
    Log("Display Redeem Vexlo Bonus Popup");
    ShowBonusPopup("CP_VexloConnectRewardMsgHeader", "CP_VexloConnectRewardMsgBody",
                   "CP_VexloConnectRewardBtn", "cv_vexlo_connect_reward",
                   ConfigAmount(&Data::ConfigVO::TokenExchangeConnectionBonus),
                   InFlow([] { TriggerNextLoginAction(); }));
}

// Facebook connect.

namespace {
struct FacebookWait {
    Engine::Event<Facebook::FacebookEventArgs>* success = nullptr;
    Engine::Event<Facebook::FacebookEventArgs>* failure = nullptr;
    Engine::ListenerToken successToken = 0;
    Engine::ListenerToken failureToken = 0;
    // The manager the events belong to, held while they are listened to.
    std::shared_ptr<Facebook::FacebookManager> manager;
};
FacebookWait s_FacebookWait;

const std::vector<std::string> FACEBOOK_SCOPE = {"email", "public_profile", "user_friends"};
constexpr int32_t FACEBOOK_PICTURE_SIZE = 146;
constexpr int32_t FACEBOOK_FRIENDS_LIMIT = 10;

std::shared_ptr<Facebook::FacebookManager> FacebookManager() {
    return Facebook::FacebookManager::Instance();
}

// A dialog text: the copy of the key, its written line breaks ("\\n") made real ones.
std::string DialogText(const std::string& key) {
    std::string text = Copy(key);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The restart button's label: the server's copy, else the fatal screen's default.
std::string RestartLabel() {
    const std::string text = Copy("CP_ErrorRestartBtn");
    return text.empty() || text == "CP_ErrorRestartBtn" ? "Restart!" : text;
}
}  // namespace

void ZombluUserLoginUtil::WaitForFacebook(Engine::Event<Facebook::FacebookEventArgs>& success,
                                          Engine::Event<Facebook::FacebookEventArgs>& failure,
                                          void (*onSuccess)(), void (*onFailure)()) {
    StopWaitingForFacebook();
    auto flow = CurrentFlow();
    s_FacebookWait.manager = FacebookManager();
    s_FacebookWait.success = &success;
    s_FacebookWait.failure = &failure;
    s_FacebookWait.successToken = success.Add(flow.get(), [onSuccess] {
        StopWaitingForFacebook();
        onSuccess();
    });
    s_FacebookWait.failureToken = failure.Add(flow.get(), [onFailure] {
        StopWaitingForFacebook();
        onFailure();
    });
}

void ZombluUserLoginUtil::StopWaitingForFacebook() {
    if (s_FacebookWait.success) s_FacebookWait.success->Remove(s_FacebookWait.successToken);
    if (s_FacebookWait.failure) s_FacebookWait.failure->Remove(s_FacebookWait.failureToken);
    s_FacebookWait = {};
}

void ZombluUserLoginUtil::FacebookLogin() {
    Log("Facebook Login");
    auto manager = FacebookManager();
    WaitForFacebook(manager->OnInitialLoginSuccess, manager->OnInitialLoginFailure,
                    &HandleFacebookLoginSuccess, &HandleFacebookLoginFailure);
    manager->InitialLogin(FACEBOOK_SCOPE, FACEBOOK_PICTURE_SIZE, FACEBOOK_PICTURE_SIZE);
}

void ZombluUserLoginUtil::HandleFacebookLoginSuccess() {
    Log("Handle Facebook Login Success");
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleFacebookLoginFailure() {
    Log("Handle Facebook Login Failure");
    if (IsOnPath({PATH_INITIAL_FACEBOOK, PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK})) {
        ResetQueueAndFail(
            {STEP(HideLoader), STEP(DisplayUnableToConnectToFacebookError), STEP(DispatchFailure)});
    } else if (IsOnPath({PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_VEXLO})) {
        // The e-mail sign-in drops a Facebook link it cannot renew and still succeeds.
        std::vector<LoginAction> steps = {STEP(WipeFacebookLocalData),
                                          STEP(UpdateServerWithLatestFacebookInfo), STEP(SaveLocalData)};
        if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO) steps.push_back(STEP(RedeemVexloBonus));
        steps.push_back(STEP(HideLoader));
        steps.push_back(STEP(DispatchSuccess));
        ResetQueueAndFail(std::move(steps));
    } else {
        TriggerNextLoginAction();
    }
}

void ZombluUserLoginUtil::RequestFacebookUserInfo() {
    Log("Request Facebook User Info");
    auto manager = FacebookManager();
    WaitForFacebook(manager->OnUserInfoSuccess, manager->OnUserInfoFailure,
                    &HandleRequestFacebookUserInfoSuccess, &HandleRequestFacebookUserInfoFailure);
    manager->RequestUserInfo();
}

void ZombluUserLoginUtil::HandleRequestFacebookUserInfoFailure() {
    Log("Handle Request Facebook User Info Failure");
    std::vector<LoginAction> steps;
    if (IsOnPath({PATH_INITIAL_FACEBOOK, PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK})) {
        steps.push_back(STEP(HideLoader));
        steps.push_back(STEP(DisplayUnableToConnectToFacebookError));
    }
    steps.push_back(STEP(DispatchFailure));
    ResetQueueAndFail(std::move(steps));
}

void ZombluUserLoginUtil::HandleRequestFacebookUserInfoSuccess() {
    Log("Handle Request Facebook User Info Success");
    const auto& facebook = FacebookManager()->PlayerUser();
    const std::string& email = facebook->Email;
    const bool facebookSignIn = IsOnPath({PATH_INITIAL_FACEBOOK, PATH_STORED_FACEBOOK});
    if (email.empty() &&
        (facebookSignIn || (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK && sz_WasGuest))) {
        ResetQueueAndFail({STEP(HideLoader), STEP(DisplayFacebookNoEmailError), STEP(DispatchFailure)});
        return;
    }
    auto pending = Pending();
    if (!email.empty() && facebookSignIn) {
        pending->EmailAddress = email;
    } else {
        const auto& user = App()->UserData();
        if (user && !user->FacebookID.empty() && user->FacebookID != facebook->ID) {
            ResetQueueAndFail(
                {STEP(HideLoader), STEP(DisplayMismatchedFacebookAccountError), STEP(DispatchFailure)});
            return;
        }
    }
    pending->IsFacebookConnected = true;
    pending->FacebookID = facebook->ID;
    pending->FacebookTokenForBusiness = facebook->TokenForBusiness;
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::RequestFacebookAppFriends() {
    Log("Request Facebook App Friends");
    auto manager = FacebookManager();
    WaitForFacebook(manager->OnAppFriendsSuccess, manager->OnAppFriendsFailure,
                    &HandleRequestFacebookAppFriendsSuccess, &HandleRequestFacebookAppFriendsFailure);
    manager->RequestAppFriends(FACEBOOK_FRIENDS_LIMIT);
}

void ZombluUserLoginUtil::FailFacebookRequest(const char* logLine) {
    std::vector<LoginAction> steps;
    if (IsOnPath({PATH_INITIAL_FACEBOOK, PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK})) {
        Engine::Log::Info(logLine);
        steps.push_back(STEP(HideLoader));
        steps.push_back(STEP(DisplayUnableToConnectToFacebookError));
    }
    steps.push_back(STEP(DispatchFailure));
    ResetQueueAndFail(std::move(steps));
}

void ZombluUserLoginUtil::HandleRequestFacebookAppFriendsFailure() {
    Log("Handle Request Facebook App Friends Failure");
    FailFacebookRequest("Error due to App Friends Request failure");
}

void ZombluUserLoginUtil::HandleRequestFacebookAppFriendsSuccess() {
    Log("Handle Request Facebook App Friends Success");
    const auto& facebook = FacebookManager()->PlayerUser();
    auto pending = Pending();
    pending->FacebookFriendCount = static_cast<int32_t>(facebook->FacebookFriends()->Friends.size());
    const std::string name = facebook->FirstName + " " + facebook->LastName;
    if (sz_Path == PATH_INITIAL_FACEBOOK) {
        pending->GMT = pending->EmailAddress;
        pending->SetFullName(name);
        pending->UserType = ServerConstants::USER_TYPE_FB_ONLY;
    } else if (!pending->FullName()) {
        pending->SetFullName(name);
    }
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::CheckFacebookReadRequests() {
    Log("Check Facebook Read Requests");
    auto manager = FacebookManager();
    WaitForFacebook(manager->OnReadRequestsSuccess, manager->OnReadRequestsFailure,
                    &HandleOnReadRequestsSuccess, &HandleOnReadRequestsFailure);
    manager->ReadAllRequests();
}

void ZombluUserLoginUtil::HandleOnReadRequestsFailure() {
    Log("Handle on Read Requests Failure");
    FailFacebookRequest("Error due to read requests failure");
}

void ZombluUserLoginUtil::HandleOnReadRequestsSuccess() {
    Log("Handle On Read Requests Success");
    if (sz_Path == PATH_INITIAL_FACEBOOK) {
        AppTracking::TrackEvent("CATCHALL_FBACCOUNT");
        AppTracking::TrackEvent("CATCHALL_USERREGISTERED");
    }
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::UpdateServerWithLatestFacebookInfo() {
    Log("Update Server With Latest Facebook Info");
    sz_WasFacebook = false;
    auto pending = Pending();
    const auto& facebook = FacebookManager()->PlayerUser();
    const auto& user = App()->UserData();
    if (user && user->UserType() == ServerConstants::USER_TYPE_GUEST) pending->EmailAddress = facebook->Email;
    std::optional<std::string> fbEmail;
    if (facebook) fbEmail = facebook->Email;
    auto service = Make<Net::ConnectFacebookService>(
        user ? NoneIfEmpty(user->GMT()) : std::nullopt, NoneIfEmpty(pending->FacebookID),
        NoneIfEmpty(pending->FacebookTokenForBusiness), fbEmail, pending->FacebookFriendCount,
        pending->AuthTicket(), sz_ShouldMergeAccounts);
    sz_ShouldMergeAccounts = false;
    service->Call(InFlow(&HandleUpdateServerWithLatestFacebookInfoSuccess),
                  InFlow(&HandleUpdateServerWithLatestFacebookInfoFailure));
}

void ZombluUserLoginUtil::HandleUpdateServerWithLatestFacebookInfoSuccess(Engine::Object*,
                                                                          const RESTServiceEventArgs& args) {
    Log("Handle Update Server With Latest Facebook Info Success");
    auto service = args.CastService<Net::ConnectFacebookService>();
    if (!service->IsValidResponse()) {
        // The server no longer takes the sign-in ticket: the player signs in with the e-mail account again.
        std::vector<LoginAction> steps;
        if (IsOnPath({PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_VEXLO}))
            steps.push_back(STEP(HideLoader));
        steps.push_back(STEP(HandleNeedReAuth));
        steps.push_back(STEP(HandleVexloLogin));
        ResetQueueAndFail(std::move(steps));
        return;
    }
    auto pending = Pending();
    if (const auto& user = App()->UserData()) {
        user->SetIsFacebookConnected(pending->IsFacebookConnected);
        user->FacebookID = pending->FacebookID;
    }
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleUpdateServerWithLatestFacebookInfoFailure(Engine::Object*,
                                                                          const RESTServiceEventArgs& args) {
    Log("Handle Update Server With latest Facebook Info Failure");
    NoteRefusal(args);
    ResetLoginActionsQueue();
    if (IsOnPath({PATH_INITIAL_FACEBOOK, PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK,
                  PATH_AFTER_LOGIN_DISCONNECT_FROM_FACEBOOK}))
        QueueLoginAction(STEP(HideLoader));
    QueueLoginAction(STEP(FatalErrorUpdatingUsersFacebookData));
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::WipeFacebookLocalData() {
    Log("Wipe Facebook Local Data");
    auto pending = Pending();
    pending->FacebookFriendCount = 0;
    pending->FacebookID.clear();
    pending->FacebookTokenForBusiness.clear();
    pending->IsFacebookConnected = false;
    FacebookManager()->Logout();
    TriggerNextLoginAction();
}

// Dialogs.

void ZombluUserLoginUtil::ShowDialog(const std::string& headerKey, const std::string& messageKey,
                                     std::vector<DialogButton> buttons, void (*closeAction)()) {
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, DialogText(headerKey), false);
    Ext::AddMessage(vo, DialogText(messageKey), false);
    for (const auto& button : buttons) {
        const std::string label =
            button.LabelKey == "CP_ErrorRestartBtn" ? RestartLabel() : DialogText(button.LabelKey);
        Ext::AddButton(vo, label, InFlow([action = button.Action] { action(); }), false, true);
    }
    if (closeAction) Ext::AddCloseButton(vo, InFlow([closeAction] { closeAction(); }));
    App()->ShowGenericError(vo, std::string(Data::UIConstants::LAYER_UGUI_USER_LOGIN));
}

void ZombluUserLoginUtil::DisplayFacebookNoEmailError() {
    Log("Display Facebook No Email Error");
    ShowDialog("CP_GE_SORRY", "CP_GE_FB_UNV_EMAIL", {{"CP_ErrorRestartBtn", &HandleRestart}}, nullptr);
}

void ZombluUserLoginUtil::DisplayMismatchedFacebookAccountError() {
    Log("Display Mismatched Facebook Account Error");
    ShowDialog("CP_GE_FB_ALERT_HEADER", "CP_GE_FB_MM",
               {{"CP_ErrorRestartBtn", &HandleRestart}, {"CP_ERROR_CONTACT_SUPPORT", &HandleContactSupport}},
               nullptr);
}

void ZombluUserLoginUtil::DisplayUnableToConnectToFacebookError() {
    Log("Display Unable to Connect to Facebook Error");
    ShowDialog("CP_GE_OOPS", "CP_GE_FB_UNA_SIGNIN", {{"CP_GE_OK", &TriggerNextLoginAction}}, nullptr);
}

void ZombluUserLoginUtil::HandleFacebookUserShouldBeGoldVexloUser() {
    Log("Handle Facebook User Should be Gold Vexlo user");
    sz_WasFacebook = true;
    ShowDialog("CP_GE_VEXLO_ACC_FOUND_HEADER", "CP_GE_FB_VEXLO_ALREADY_LINKED",
               {{"CP_GE_VEXLO_SIGNIN", &HandleSwitchToVexloLogin}}, &TriggerNextLoginAction);
}

void ZombluUserLoginUtil::HandleFacebookUserShouldBeSilverVexloUser() {
    Log("Handle Facebook user Should be Silver Vexlo user");
    sz_WasFacebook = true;
    ShowDialog("CP_GE_VEXLO_ACC_FOUND_HEADER", "CP_GE_FB_VEXLO_ALREADY_LINKED_PASS",
               {{"CP_GE_CONTINUE", &TriggerNextLoginAction}}, &TriggerNextLoginAction);
}

void ZombluUserLoginUtil::HandleAlreadyExistingVexloGoldUser() {
    Log("Handle Already existing Vexlo Gold User");
    ShowDialog("CP_GE_VEXLO_ACC_FOUND_HEADER", "CP_GE_VEXLO_ACC_ALREADY_LINKED",
               {{"CP_GE_VEXLO_SIGNIN", &HandleSwitchToVexloLogin}}, &TriggerNextLoginAction);
}

void ZombluUserLoginUtil::HandleAlreadyExistingVexloSilverUser() {
    Log("Handle Already Existing Vexlo Silver User");
    ShowDialog("CP_GE_VEXLO_ACC_FOUND_HEADER", "CP_GE_VEXLO_ACC_ALREADY_LINKED_PASS",
               {{"CP_GE_CONTINUE", &TriggerNextLoginAction}}, &TriggerNextLoginAction);
}

void ZombluUserLoginUtil::HandleNeedReAuth() {
    Log("Handle Need Re Auth");
    ShowDialog("CP_GE_OOPS", "CP_GE_LOGIN_AUTH", {{"CP_GE_OK", &TriggerNextLoginAction}}, nullptr);
}

void ZombluUserLoginUtil::HandleRestart() {
    Log("Handle Restart");
    ResetLoginActionsQueue();
    App()->WipeLocalData();
    App()->HandleRestart();
}

void ZombluUserLoginUtil::HandleContactSupport() {
    auto app = App();
    const std::string url = app->AppData && app->AppData->Config ? app->AppData->Config->SupportURL : "";
    app->ShowNativeWebview(url, true);
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleSwitchToVexloLogin() {
    Log("Handle Switch to Vexlo Login");
    ResetLoginActionsQueue();
    if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK)
        sz_Path = PATH_AFTER_LOGIN_CONNECT_TO_VEXLO;
    else if (sz_Path == PATH_STORED_FACEBOOK)
        sz_Path = PATH_STORED_VEXLO;
    else if (sz_Path == PATH_INITIAL_FACEBOOK)
        sz_Path = PATH_INITIAL_VEXLO;
    HandleVexloLogin();
}

// The registration page did not load.

void ZombluUserLoginUtil::DisplayVexloWebviewError() {
    Log("Display Vexlo Webview Error");
    ShowDialog("CP_GE_OOPS", "CP_GE_VEXLO_REG_FAIL", {{"CP_GE_OK", &HandleVexloRegisterFailed}}, nullptr);
}

void ZombluUserLoginUtil::HandleVexloRegisterFailed() {
    Log("Handle Vexlo Register Failed");
    TriggerNextLoginAction();
}

// The e-mail account sign-in.

namespace {

// "scheme://host:port" of an address, lower-cased: the site a page is on.
std::string Origin(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return {};
    const auto end = url.find_first_of("/?#", schemeEnd + 3);
    std::string origin = url.substr(0, end);
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return origin;
}

bool IsFacebookFlow() {
    const int32_t initial = ZombluUserLoginUtil::InitialPath();
    return initial == ZombluUserLoginUtil::PATH_INITIAL_FACEBOOK ||
           initial == ZombluUserLoginUtil::PATH_STORED_FACEBOOK ||
           initial == ZombluUserLoginUtil::PATH_AFTER_LOGIN_CONNECT_TO_FACEBOOK;
}

// Shows a screen in its group. A group ignores a second screen of the class it shows, also while
// that one plays out, and the flow would then wait for a screen that never comes: a screen of the
// class that is already leaving is replaced at once.
template <typename T>
void ShowScreen(const std::shared_ptr<T>& screen, bool force) {
    auto manager = App()->ContentManager;
    if (!manager) {
        Engine::Log::Error("[ZombluUserLoginUtil] - no content manager to show " + screen->ClassName());
        return;
    }
    if (!force) {
        auto group = manager->GetContentGroup(screen->ContentGroupID());
        auto active = group ? group->ActiveController() : nullptr;
        force = active && active->IsClearRequested() && std::dynamic_pointer_cast<T>(active) != nullptr;
    }
    manager->Show(screen, force);
}

constexpr void (*REGISTER)() = &ZombluUserLoginUtil::HandleVexloRegister;

}  // namespace

void ZombluUserLoginUtil::VexloLoginOrRegister() {
    Log("Vexlo Login Or Register");
    const auto& user = App()->UserData();
    const int32_t type = user ? user->UserType() : -1;
    int32_t context = sz_LoginVexloContext;
    if (context < VEXLO_LOGIN_CONTEXT_NORMAL || context > VEXLO_LOGIN_CONTEXT_LOTTO_PATH) {
        // A used-up or unknown context has no dialog of its own: the player is asked as on a plain connect.
        Log("Vexlo Login context " + std::to_string(context) + " acts as the normal one");
        context = VEXLO_LOGIN_CONTEXT_NORMAL;
    }
    const bool completesRegistration =
        (type == ServerConstants::USER_TYPE_GOLD || type == ServerConstants::USER_TYPE_FB_ONLY) && user &&
        !user->IsFullRegistered() && sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO;
    if (completesRegistration) {
        if (context == VEXLO_LOGIN_CONTEXT_REDEEM) {
            ShowRedeemRegisterPrompt();
        } else {
            ShowDialog("CP_GE_VEXLO_REG_COMP_HEADER", "CP_GE_VEXLO_REG_COMP_BODY",
                       {{"CP_GE_CONTINUE", REGISTER}}, &HandleCancelVexloLoginEmailOrRegister);
        }
        if (context != VEXLO_LOGIN_CONTEXT_LOTTO_PATH) sz_LoginVexloContext = -1;
        return;
    }
    if (type == ServerConstants::USER_TYPE_GUEST && context == VEXLO_LOGIN_CONTEXT_REDEEM) {
        ShowRedeemRegisterPrompt();
        return;
    }
    ShowDialog("CP_GE_VEXLO_LOGIN_HEADER", "CP_GE_VEXLO_LOGIN_BODY",
               {{"CP_GE_VEXLO_SIGNIN", &HandleVexloLogin}, {"CP_GE_VEXLO_REGISTER", REGISTER}},
               &HandleCancelVexloLoginEmailOrRegister);
}

void ZombluUserLoginUtil::ShowRedeemRegisterPrompt() {
    Log("Show Redeem Register Prompt");
    ShowDialog("CP_GE_VEXLO_REG_COMP_RED_HEADER", "CP_GE_VEXLO_REG_COMP_RED_BODY",
               {{"CP_GE_CONTINUE", REGISTER}}, &HandleCancelVexloLoginEmailOrRegister);
}

void ZombluUserLoginUtil::HandleCancelVexloLoginEmailOrRegister() {
    Log("Handle Cancel Vexlo Login Email Or Register");
    ResetQueueAndFail({STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::HandleVexloLogin() {
    Log("Handle Vexlo Login");
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(VexloLoginToServer));
    QueueLoginAction(STEP(LoadEmailUserDataFromServer));
    QueueLoginAction(STEP(SaveLocalData));
    TrackActivateVexloSignIn();
    if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO) {
        if (IsFacebookFlow()) QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
        QueueLoginAction(STEP(RedeemVexloBonus));
        QueueLoginAction(STEP(HideLoader));
        QueueLoginAction(STEP(DispatchSuccess));
    } else {
        QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
    }
    ShowEmailEntryPrompt(true);
}

void ZombluUserLoginUtil::HandleVexloRelogin() {
    Log("Handle Vexlo Relogin");
    QueueLoginAction(STEP(ShowLoader));
    QueueLoginAction(STEP(VexloLoginToServer));
    QueueLoginAction(STEP(HideLoader));
    QueueLoginAction({"HandleVexloRegister", REGISTER});
    ShowEmailEntryPrompt(false);
}

void ZombluUserLoginUtil::ShowEmailEntryPrompt(bool force) {
    ForgetEmailEntryPrompt();
    auto prompt = Make<UI::EmailEntryPromptController>();
    sz_EmailEntryPrompt = prompt;
    auto flow = CurrentFlow();
    prompt->OnCancelled.Add(flow.get(), [] { HandleVexloLoginCancelEmail(); });
    prompt->OnSubmitted.Add(flow.get(), [] { HandleVexloLoginSubmitEmail(); });
    ShowScreen(prompt, force);
}

void ZombluUserLoginUtil::ForgetEmailEntryPrompt() {
    if (sz_EmailEntryPrompt) {
        sz_EmailEntryPrompt->OnCancelled.Clear();
        sz_EmailEntryPrompt->OnSubmitted.Clear();
    }
    sz_EmailEntryPrompt.reset();
}

void ZombluUserLoginUtil::HandleVexloLoginCancelEmail() {
    Log("Handle Vexlo Login Cancel Email");
    ForgetEmailEntryPrompt();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::HandleVexloLoginSubmitEmail() {
    Log("Handle Vexlo Login Submit Email");
    auto prompt = sz_EmailEntryPrompt;
    ForgetEmailEntryPrompt();
    if (!prompt) return;
    auto pending = Pending();
    pending->EmailAddress = prompt->EmailAddress();
    pending->Password = prompt->Password();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::VexloLoginToServer() {
    Log("Vexlo Login To Server");
    auto pending = Pending();
    Make<Net::PrismolLoginService>(pending->EmailAddress, pending->Password)
        ->Call(InFlow(&HandleVexloLoginToServerSuccess), InFlow(&HandleVexloLoginToServerFailure), nullptr,
               true);
}

namespace {

// The signed-in account of a sign-in or mini-registration answer becomes the pending player, who then
// goes to the marketing and attribution services.
template <typename Service>
void TakeSignedInAccount(const Service& service) {
    auto pending = Pending();
    pending->GMT = service.UUID;
    pending->EmailAddress = service.Email;
    pending->SetFullName(service.FullName);
    pending->IsFullRegistered = service.IsFullRegistered;
    pending->SetAuthTicket(NoneIfEmpty(service.AuthTicket));
    pending->AuthTicketAcquiredTime = Tarsil::System::DateTime::UtcNow().Ticks();
    pending->UserType = ServerConstants::USER_TYPE_GOLD;
    pending->SetShouldValidateAuth(service.ShouldValidateAuth);
    App()->UpdateLeanplumUser();
    App()->UpdateAppsFlyerUser();
}

}  // namespace

void ZombluUserLoginUtil::HandleVexloLoginToServerSuccess(Engine::Object*, const RESTServiceEventArgs& args) {
    Log("Handle Vexlo Login To Server Success");
    auto service = args.CastService<Net::PrismolLoginService>();
    if (service->IsValidLogin) {
        if (sz_Path == PATH_INITIAL_VEXLO) {
            AppTracking::TrackEvent("CATCHALL_VEXLOACCOUNT");
            AppTracking::TrackEvent("CATCHALL_USERREGISTERED");
            TrackActivateSignInSuccess();
        }
        TakeSignedInAccount(*service);
        // The ticket is fresh: registration in this flow opens without checking it again.
        sz_SignedInThisFlow = true;
        TriggerNextLoginAction();
    } else if (service->AccountLocked) {
        ResetQueueAndFail({STEP(HideLoader), STEP(DisplayForgotVexloPasswordError), STEP(DispatchFailure)});
    } else {
        ResetQueueAndFail({STEP(HideLoader), STEP(DisplayInvalidVexloLoginError)});
    }
}

void ZombluUserLoginUtil::HandleVexloLoginToServerFailure(Engine::Object*, const RESTServiceEventArgs&) {
    Log("Handle Vexlo Login To Server Failure");
    ResetQueueAndFail({STEP(HideLoader), STEP(FatalErrorLoggingInVexloUser)});
}

// Mini registration.

void ZombluUserLoginUtil::SetMiniRegEntryPrompt(std::shared_ptr<UI::MiniRegEntryPromptController> prompt) {
    ForgetMiniRegEntryPrompt();
    sz_MiniRegEntryPrompt = std::move(prompt);
}

void ZombluUserLoginUtil::ForgetMiniRegEntryPrompt() {
    if (sz_MiniRegEntryPrompt) {
        sz_MiniRegEntryPrompt->OnCancelled.Clear();
        sz_MiniRegEntryPrompt->OnSubmitted.Clear();
    }
    sz_MiniRegEntryPrompt.reset();
}

void ZombluUserLoginUtil::HandleVexloLoginCancelMiniReg() {
    Log("Handle Vexlo Login Cancel Mini Reg");
    ForgetMiniRegEntryPrompt();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::HandleVexloLoginSubmitMiniReg() {
    Log("Handle Vexlo Login Submit Mini Reg");
    auto prompt = sz_MiniRegEntryPrompt;
    ForgetMiniRegEntryPrompt();
    if (!prompt) return;
    auto pending = Pending();
    pending->EmailAddress = prompt->EmailAddress();
    pending->Password = prompt->Password();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::VexloMiniRegToServer(const std::string& regPath) {
    Log("Vexlo Mini Reg To Server");
    if (!regPath.empty()) m_RegPath = regPath;
    auto pending = Pending();
    Make<Net::MiniRegLoginService>(pending->EmailAddress, pending->Password, pending->EmailAddress,
                                   pending->Password)
        ->Call(InFlow(&HandleVexloMiniRegToServerSuccess), InFlow(&HandleVexloMiniRegToServerFailure),
               nullptr, true);
}

void ZombluUserLoginUtil::HandleVexloMiniRegToServerSuccess(Engine::Object*,
                                                            const RESTServiceEventArgs& args) {
    Log("Handle Vexlo Mini Reg To Server Success");
    auto service = args.CastService<Net::MiniRegLoginService>();
    if (service->IsValidLogin) {
        if (sz_Path == PATH_INITIAL_VEXLO) {
            AppTracking::TrackEvent("CATCHALL_VEXLOACCOUNT");
            AppTracking::TrackEvent("CATCHALL_USERREGISTERED");
            AppTracking::TrackEvent("ACTIVATE_REGISTER_MINIREG_SUCCESS");
        }
        TakeSignedInAccount(*service);
        sz_SignedInThisFlow = true;
        TriggerNextLoginAction();
        return;
    }
    const std::string& error = service->InvalidMessageKey;
    LoginAction dialog;
    if (error == ServerConstants::IL_EMAIL_ACCOUNT_EXISTS)
        dialog = STEP(HandleAlreadyExistingVexloGoldUser);
    else if (error == ServerConstants::IL_SILVER_EMAIL_ACCOUNT_EXISTS)
        dialog = STEP(HandleAlreadyExistingVexloSilverUser);
    else if (error == ServerConstants::IL_INVALID_EMAIL)
        dialog = STEP(DisplayInvalidEmailError);
    if (!dialog.Call) {
        ResetQueueAndFail({STEP(HideLoader), STEP(DisplayInvalidVexloLoginError)});
        return;
    }
    std::vector<LoginAction> steps;
    if (IsOnPath({PATH_INITIAL_VEXLO, PATH_AFTER_LOGIN_CONNECT_TO_VEXLO})) steps.push_back(STEP(HideLoader));
    steps.push_back(std::move(dialog));
    steps.push_back(STEP(DispatchFailure));
    ResetQueueAndFail(std::move(steps));
}

void ZombluUserLoginUtil::HandleVexloMiniRegToServerFailure(Engine::Object*, const RESTServiceEventArgs&) {
    Log("Handle Vexlo Mini Reg To Server Failure");
    ResetQueueAndFail({STEP(HideLoader), STEP(FatalErrorLoggingInVexloUser)});
}

void ZombluUserLoginUtil::ValidateAuthTicket() {
    Log("Validate Auth Ticket");
    const std::string ticket = Pending()->AuthTicket().value_or("");
    Make<Net::ValidateAuthTicketService>(ticket)->Call(InFlow(&HandleAuthTicketSuccess),
                                                       InFlow(&HandleAuthTicketFailure), nullptr, true);
}

void ZombluUserLoginUtil::HandleAuthTicketSuccess(Engine::Object*, const RESTServiceEventArgs& args) {
    Log("Handle Auth Ticket Success");
    auto service = args.CastService<Net::ValidateAuthTicketService>();
    // Either way the player signs in again before registering; a ticket the server still takes only
    // spares the check after that sign-in.
    if (service->IsValidResponse) Pending()->SetShouldValidateAuth(false);
    ResetQueueAndFail({STEP(HideLoader), STEP(HandleVexloRelogin)});
}

void ZombluUserLoginUtil::HandleAuthTicketFailure(Engine::Object*, const RESTServiceEventArgs&) {
    Log("Handle Auth Ticket Failure");
    ResetQueueAndFail({STEP(HideLoader), STEP(FatalErrorLoggingInVexloUser)});
}

void ZombluUserLoginUtil::DisplayInvalidVexloLoginError() {
    Log("Display Invalid Vexlo Login Error");
    ShowDialog("CP_GE_OOPS", "CP_GE_VEXLO_INV_INF",
               {{"CP_GE_VEXLO_SIGNIN", &HandleVexloLogin}, {"CP_GE_VEXLO_REGISTER", &HandleVexloRelogin}},
               nullptr);
}

void ZombluUserLoginUtil::DisplayInvalidEmailError() {
    Log("Display Invalid Email Error");
    ShowDialog("CP_GE_OOPS", "CP_GE_VEXLO_INV_EMAIL", {{"CP_GE_VEXLO_REGISTER", &HandleVexloRelogin}},
               nullptr);
}

void ZombluUserLoginUtil::DisplayForgotVexloPasswordError() {
    Log("Display Forgot Vexlo Password Error");
    ShowDialog("CP_AccountLockedHeader", "CP_AccountLockedBody",
               {{"CP_AccountLockedBtn", &PrepForRecoverPassword}}, nullptr);
}

void ZombluUserLoginUtil::PrepForRecoverPassword() {
    Log("Prep For Recover Password");
    sz_AwaitingRecoveryReturn = true;
    ListenForRecoverPasswordReturn(true);
    TrackActivateVexloForgotPassword();
    App()->RecoverForgottenPassword(m_RegPath.value_or(""));
}

void ZombluUserLoginUtil::HandleRecoverPasswordReturn() {
    if (!sz_AwaitingRecoveryReturn) return;
    Log("Handle Recover Password Return");
    sz_AwaitingRecoveryReturn = false;
    ListenForRecoverPasswordReturn(false);
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::CheckIfVexloUserIsFacebookUser() {
    Log("Check If Vexlo User Is Facebook User");
    const auto& user = App()->UserData();
    if ((user && user->IsFacebookConnected()) || sz_WasFacebook || IsFacebookFlow()) {
        ResetLoginActionsQueue();
        QueueLoginAction(STEP(FacebookLogin));
        QueueLoginAction(STEP(RequestFacebookUserInfo));
        QueueLoginAction(STEP(RequestFacebookAppFriends));
        QueueLoginAction(STEP(CheckFacebookReadRequests));
        QueueLoginAction(STEP(UpdateServerWithLatestFacebookInfo));
        QueueLoginAction(STEP(SaveLocalData));
        if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO) QueueLoginAction(STEP(RedeemVexloBonus));
    }
    QueueLoginAction(STEP(DispatchSuccess));
    TriggerNextLoginAction();
}

// Registration: the decision whether the page is needed; the page opens in the in-app browser and its
// answer arrives through ListenToRegistrationPage.

void ZombluUserLoginUtil::HandleVexloRegister(const std::string& regPath) {
    if (!regPath.empty()) m_RegPath = regPath;
    HandleVexloRegister();
}

void ZombluUserLoginUtil::HandleVexloRegister() {
    Log("Handle Vexlo Register");
    TrackActivateVexloRegisterTap();
    auto pending = Pending();
    if (pending->IsFullRegistered) {
        ResetLoginActionsQueue();
        QueueLoginAction(STEP(ShowLoader));
        QueueLoginAction(STEP(LoadEmailUserDataFromServer));
        QueueLoginAction(STEP(SaveLocalData));
        if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO) {
            if (IsFacebookFlow()) QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
            QueueLoginAction(STEP(RedeemVexloBonus));
            QueueLoginAction(STEP(HideLoader));
            QueueLoginAction(STEP(DispatchSuccess));
        } else {
            QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
        }
        TriggerNextLoginAction();
        return;
    }
    // A ticket got by a sign-in of this very flow needs no check: a server that keeps asking for one
    // would otherwise send the player round the sign-in for ever.
    if (pending->ShouldValidateAuth() && !sz_SignedInThisFlow) {
        ValidateAuthTicket();
        return;
    }
    auto browser = App()->InAppBrowserManager;
    if (!browser) {
        Engine::Log::Error("[ZombluUserLoginUtil] - no in-app browser for the registration page");
        ResetQueueAndFail({STEP(HideLoader), STEP(DisplayVexloWebviewError), STEP(DispatchFailure)});
        return;
    }
    const std::string url = VexloRegisterURL();
    ListenToRegistrationPage(true);
    sz_RegistrationOrigin = Origin(url);
    browser->LaunchWebView(url, true);
}

std::string ZombluUserLoginUtil::VexloRegisterURL() {
    const auto app = App();
    const auto pending = Pending();
    const auto& user = app->UserData();
    const auto escape = [](const std::string& text) { return Engine::Uri::EscapeDataString(text); };
    std::string url =
        app->Environment + (m_RegPath && !m_RegPath->empty() ? *m_RegPath : "api/1.0/lotto/") + "register";
    if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO ||
        (user && user->UserType() >= ServerConstants::USER_TYPE_GOLD)) {
        url += "?uuid=" + escape(user ? user->GMT() : "") + "&email=" + escape(pending->EmailAddress) +
               "&serverVersion=1.5";
        if (user && !user->EmailHash().empty()) url += "&emh=" + escape(user->EmailHash());
    } else {
        url += "?serverVersion=1.5";
    }
    if (const auto ticket = pending->AuthTicket()) url += "&authTicket=" + escape(*ticket);
    return Tarsil::Util::URLUtil::AppendQueryParams(url, "appinfo", escape(app->AppStatsHex));
}

void ZombluUserLoginUtil::ListenToRegistrationPage(bool listen) {
    static Engine::ListenerToken message = 0, failed = 0, cancelled = 0;
    auto app = AppContent::InstanceExists() ? AppContent::Instance() : nullptr;
    if (auto browser = app ? app->InAppBrowserManager : nullptr) {
        browser->OnBrowserMessageReceived.Remove(message);
        browser->OnBrowserFailed.Remove(failed);
        browser->OnBrowserCancelled.Remove(cancelled);
        if (listen) {
            auto flow = CurrentFlow();
            message = browser->OnBrowserMessageReceived.Add(
                flow.get(), [](Engine::Object* sender, const Browser::InAppBrowserMessageEventArgs& args) {
                    HandleVexloOnBrowserMessageReceived(sender, args);
                });
            failed = browser->OnBrowserFailed.Add(flow.get(), [] { HandleVexloOnBrowserFailed(); });
            cancelled = browser->OnBrowserCancelled.Add(flow.get(), [] { HandleVexloOnBrowserCancelled(); });
            return;
        }
    }
    message = failed = cancelled = 0;
    sz_RegistrationOrigin.clear();
}

void ZombluUserLoginUtil::ListenForRecoverPasswordReturn(bool listen) {
    static Engine::ListenerToken message = 0, failed = 0, cancelled = 0;
    auto app = AppContent::InstanceExists() ? AppContent::Instance() : nullptr;
    if (auto browser = app ? app->InAppBrowserManager : nullptr) {
        browser->OnBrowserMessageReceived.Remove(message);
        browser->OnBrowserFailed.Remove(failed);
        browser->OnBrowserCancelled.Remove(cancelled);
        if (listen) {
            auto flow = CurrentFlow();
            message =
                browser->OnBrowserMessageReceived.Add(flow.get(), [] { HandleRecoverPasswordReturn(); });
            failed = browser->OnBrowserFailed.Add(flow.get(), [] { HandleRecoverPasswordReturn(); });
            cancelled = browser->OnBrowserCancelled.Add(flow.get(), [] { HandleRecoverPasswordReturn(); });
            return;
        }
    }
    message = failed = cancelled = 0;
}

namespace {
// Closes the registration page and goes on with the given steps in place of the queue.
void CloseRegistrationPage() {
    if (auto browser = App()->InAppBrowserManager) browser->CloseWebView();
}
}  // namespace

void ZombluUserLoginUtil::HandleVexloOnBrowserMessageReceived(
    Engine::Object*, const Browser::InAppBrowserMessageEventArgs& args) {
    const auto& message = args.Message;
    if (Origin(message.pageUrl) != sz_RegistrationOrigin) {
        // A page the registration led away to (or any other site) cannot sign the player in.
        Log("Registration ignores a message from another site: " + message.path);
        return;
    }
    const auto arg = [&](const char* key) {
        const auto it = message.args.find(key);
        return it == message.args.end() ? std::string() : it->second;
    };
    if (message.path == "externallink") {
        Log("Handle Vexlo On Browser Message Received: externallink");
        ListenToRegistrationPage(false);
        App()->OpenConfiguredExternalLink(arg("url"));
        CloseRegistrationPage();
        ResetQueueAndFail({STEP(DispatchFailure)});
    } else if (message.path == "regcomplete") {
        Log("Handle Vexlo On Browser Message Received: regcomplete");
        ListenToRegistrationPage(false);
        std::string fullRegister = arg("fullRegister");
        std::transform(fullRegister.begin(), fullRegister.end(), fullRegister.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const bool isFullRegistered = fullRegister == "true";
        CloseRegistrationPage();
        auto app = App();
        if (sz_Path == PATH_INITIAL_VEXLO) {
            app->TrackCatchAllVexloAccount();
            app->TrackCatchAllUserRegistered();
        }
        auto pending = Pending();
        pending->GMT = arg("gmt");
        pending->UserType = ServerConstants::USER_TYPE_GOLD;
        pending->EmailAddress = arg("email");
        pending->SetEmailHash(arg("emailHash"));
        pending->SetFullName(arg("fullName"));
        pending->IsFullRegistered = isFullRegistered;
        if (const auto& user = app->UserData()) {
            user->SetUserType(ServerConstants::USER_TYPE_GOLD);
            user->SetIsPasswordPresent(true);
            user->SetIsFullRegistered(isFullRegistered);
        }
        app->UpdateNav();
        app->UpdateLeanplumUser();
        app->UpdateAppsFlyerUser();
        QueueLoginAction(STEP(ShowLoader));
        QueueLoginAction(STEP(LoadEmailUserDataFromServer));
        QueueLoginAction(STEP(SaveLocalData));
        if (sz_Path == PATH_AFTER_LOGIN_CONNECT_TO_VEXLO) {
            QueueLoginAction(STEP(RedeemVexloBonus));
            QueueLoginAction(STEP(HideLoader));
            QueueLoginAction(STEP(DispatchSuccess));
        } else {
            QueueLoginAction(STEP(CheckIfVexloUserIsFacebookUser));
        }
        TriggerNextLoginAction();
    } else if (message.path == "reglogin") {
        Log("Handle Vexlo On Browser Message Received: reglogin");
        ListenToRegistrationPage(false);
        CloseRegistrationPage();
        ResetLoginActionsQueue();
        HandleVexloLogin();
    } else if (message.path == "close") {
        Log("Handle Vexlo On Browser Message Received: close");
        ListenToRegistrationPage(false);
        CloseRegistrationPage();
        ResetQueueAndFail({STEP(DispatchFailure)});
    } else {
        Log("Registration ignores the page message " + message.path);
    }
}

void ZombluUserLoginUtil::HandleVexloOnBrowserFailed() {
    Log("Handle Vexlo On Browser Failed");
    ListenToRegistrationPage(false);
    CloseRegistrationPage();
    ResetQueueAndFail({STEP(DisplayVexloWebviewError), STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::HandleVexloOnBrowserCancelled() {
    Log("Handle Vexlo On Browser Cancelled");
    ListenToRegistrationPage(false);
    CloseRegistrationPage();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

// Account merge and account suggestion: each screen's choice resumes the queue with the repeated
// load behind it; a cancel ends the flow.

void ZombluUserLoginUtil::ForgetAccountScreens() {
    ForgetEmailEntryPrompt();
    ForgetMiniRegEntryPrompt();
    if (sz_MergeAccountError) {
        sz_MergeAccountError->OnContinue.Clear();
        sz_MergeAccountError->OnCancelled.Clear();
    }
    sz_MergeAccountError.reset();
    if (sz_AccountSuggestionModal) {
        sz_AccountSuggestionModal->OnAccountSelected.Clear();
        sz_AccountSuggestionModal->OnCancelled.Clear();
    }
    sz_AccountSuggestionModal.reset();
    if (sz_EmailConfirmationPrompt) {
        sz_EmailConfirmationPrompt->OnSubmitted.Clear();
        sz_EmailConfirmationPrompt->OnCancelled.Clear();
    }
    sz_EmailConfirmationPrompt.reset();
}

void ZombluUserLoginUtil::ShowAccountMergeError() {
    Log("Show Account Merge Error");
    auto screen = Make<UI::MergeAccountErrorController>(
        sz_AccountMergeData.value_or(std::vector<std::shared_ptr<Data::AccountMergeSuggestionVO>>{}));
    sz_MergeAccountError = screen;
    auto flow = CurrentFlow();
    screen->OnContinue.Add(flow.get(), [] { HandleMergeAccountOnContinue(); });
    screen->OnCancelled.Add(flow.get(), [] { HandleMergeAccountOnCancelled(); });
    ShowScreen(screen, false);
}

void ZombluUserLoginUtil::HandleMergeAccountOnContinue() {
    Log("Handle Merge Account on Continue");
    auto screen = sz_MergeAccountError;
    if (!screen) return;
    const auto& deleted = screen->DeletedAccount();
    sz_OldEmail = deleted ? NoneIfEmpty(deleted->Email) : std::nullopt;
    const auto& user = App()->UserData();
    sz_OldUUID = user ? NoneIfEmpty(user->GMT()) : std::nullopt;
    sz_ShouldMergeAccounts = true;
    screen->OnContinue.Clear();
    screen->OnCancelled.Clear();
    sz_MergeAccountError.reset();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleMergeAccountOnCancelled() {
    Log("Handle Merge Account On Cancelled");
    if (sz_MergeAccountError) {
        sz_MergeAccountError->OnContinue.Clear();
        sz_MergeAccountError->OnCancelled.Clear();
    }
    sz_MergeAccountError.reset();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::ShowAccountSuggestionModal() {
    Log("Show Account Suggestion Modal");
    auto modal = Make<UI::AccountSuggestionModalController>(
        sz_AccountSuggestions.value_or(std::vector<std::shared_ptr<Data::AccountSuggestionVO>>{}));
    sz_AccountSuggestionModal = modal;
    auto flow = CurrentFlow();
    modal->OnAccountSelected.Add(flow.get(), [] { HandleAccountSuggestionModalOnAccountSelected(); });
    modal->OnCancelled.Add(flow.get(), [] { HandleAccountSuggestionModalOnCancelled(); });
    ShowScreen(modal, false);
}

void ZombluUserLoginUtil::HandleAccountSuggestionModalOnAccountSelected() {
    Log("Handle Account Suggestion Modal on Account Selected");
    auto modal = sz_AccountSuggestionModal;
    if (!modal) return;
    Pending()->ConfirmedEmailAddress = modal->ConfirmedEmail();
    modal->OnAccountSelected.Clear();
    modal->OnCancelled.Clear();
    sz_AccountSuggestionModal.reset();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleAccountSuggestionModalOnCancelled() {
    Log("Handle Account Suggestion Modal On Cancelled");
    if (sz_AccountSuggestionModal) {
        sz_AccountSuggestionModal->OnAccountSelected.Clear();
        sz_AccountSuggestionModal->OnCancelled.Clear();
    }
    sz_AccountSuggestionModal.reset();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

void ZombluUserLoginUtil::ShowEmailConfirmationPrompt() {
    Log("Show Email Confirmation Prompt");
    auto prompt = Make<UI::EmailConfirmationPromptController>();
    sz_EmailConfirmationPrompt = prompt;
    auto flow = CurrentFlow();
    prompt->OnCancelled.Add(flow.get(), [] { HandleEmailConfirmationCancelEmail(); });
    prompt->OnSubmitted.Add(flow.get(), [] { HandleEmailConfirmationSubmitEmail(); });
    ShowScreen(prompt, false);
}

void ZombluUserLoginUtil::HandleEmailConfirmationSubmitEmail() {
    Log("Handle Email Confirmation Submit Email");
    auto prompt = sz_EmailConfirmationPrompt;
    if (!prompt) return;
    prompt->OnCancelled.Clear();
    prompt->OnSubmitted.Clear();
    Pending()->ConfirmedEmailAddress = prompt->EmailAddress();
    sz_EmailConfirmationPrompt.reset();
    TriggerNextLoginAction();
}

void ZombluUserLoginUtil::HandleEmailConfirmationCancelEmail() {
    Log("Handle Email Confirmation Cancel Email");
    if (sz_EmailConfirmationPrompt) {
        sz_EmailConfirmationPrompt->OnCancelled.Clear();
        sz_EmailConfirmationPrompt->OnSubmitted.Clear();
    }
    sz_EmailConfirmationPrompt.reset();
    ResetQueueAndFail({STEP(DispatchFailure)});
}

// State.

void ZombluUserLoginUtil::SetMergeRequest(const std::optional<std::string>& oldUUID,
                                          const std::optional<std::string>& oldEmail, bool shouldMerge) {
    sz_OldUUID = oldUUID;
    sz_OldEmail = oldEmail;
    sz_ShouldMergeAccounts = shouldMerge;
}

void ZombluUserLoginUtil::WipeStateOnLogout() {
    Log("Wipe State on Logout");
    ResetLoginActionsQueue();
    EndFlow();
    sz_Path = -1;
    sz_InitialPath = -1;
    sz_OldUUID.reset();
    sz_OldEmail.reset();
    sz_AccountMergeData.reset();
    sz_AccountSuggestions.reset();
    sz_ShouldMergeAccounts = false;
    sz_WasGuest = false;
    sz_WasFacebook = false;
    sz_IdentityRefused = false;
    sz_SignedInThisFlow = false;
    sz_AwaitingRecoveryReturn = false;
    ForgetAccountScreens();
    sz_SaveLocalUserDataCommand.reset();
    if (m_AppResumeHideLoaderCommand) m_AppResumeHideLoaderCommand->Dispose();
    m_AppResumeHideLoaderCommand.reset();
}

void ZombluUserLoginUtil::Dispose() {
    Log("Dispose");
    OnLoginFlowSuccess.Clear();
    OnLoginFlowFailure.Clear();
    OnLoginFlowMainViewRefresh.Clear();
}

void ZombluUserLoginUtil::ResetForRestart() {
    WipeStateOnLogout();
    Dispose();
}

}  // namespace Vexlo::Lotto::Login
