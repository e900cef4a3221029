#include "shell/context/AppContent.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/TutorialManager.h"

#include "accounts/facebook/FacebookManager.h"
#include "accounts/prompts/GuestUpgradeErrorController.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Uri.h"
#include "engine/render/Camera.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTService.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "lobby/modals/ViewMaintenanceErrorController.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/MatchKeyColorLookup.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TRUSTeSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/LoaderInitDataVO.h"
#include "shell/screens/ViewLottoBlockerController.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/ViewLottoLoaderInitData.h"

namespace Vexlo::Lotto {

std::shared_ptr<AppContent> AppContent::SZ_INSTANCE;

namespace {
const Engine::OnEngineReset s_Reset{[] {
    if (AppContent::InstanceExists()) AppContent::Instance()->Dispose();
}};

bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
}  // namespace

std::shared_ptr<AppContent> AppContent::Instance() {
    if (!SZ_INSTANCE) SZ_INSTANCE = Make<AppContent>();
    return SZ_INSTANCE;
}

bool AppContent::InstanceExists() {
    return SZ_INSTANCE != nullptr;
}

void AppContent::Log(const std::string& text) {
    Engine::Log::Info("<color=#00FF00>[AppContent] - " + text + "</color>");
}

template <typename T>
T AppContent::ChangeType(const Tarsil::Data::Value& value) {
    return Tarsil::Data::SerializationUtil::ChangeType<T>(value);
}
template bool AppContent::ChangeType<bool>(const Tarsil::Data::Value&);
template int32_t AppContent::ChangeType<int32_t>(const Tarsil::Data::Value&);
template int64_t AppContent::ChangeType<int64_t>(const Tarsil::Data::Value&);
template uint64_t AppContent::ChangeType<uint64_t>(const Tarsil::Data::Value&);
template float AppContent::ChangeType<float>(const Tarsil::Data::Value&);
template double AppContent::ChangeType<double>(const Tarsil::Data::Value&);
template std::string AppContent::ChangeType<std::string>(const Tarsil::Data::Value&);
template std::optional<std::string> AppContent::ChangeType<std::optional<std::string>>(
    const Tarsil::Data::Value&);

AppContent::AppContent()
    : StoredAppsFlyerConversionData(Make<Data::StoredAppsFlyerConversionDataVO>()),
      PendingLocalLoadUserData(Make<Data::LocalUserVO>()),
      AppLobbyTileProgressController(Make<Path::AppLobbyTileProgressController>()) {}

void AppContent::Init() {
    m_MemoryCacheManager = Make<Manager::MemoryCacheManager>();
    m_TextureManager = Make<Lotto::TextureManager>();
    if (!TutorialManager) TutorialManager = Make<Manager::TutorialManager>();
    SetUserData(Make<Data::UserDataVO>(true));
}

void AppContent::SetUserData(const std::shared_ptr<Data::UserDataVO>& value) {
    if (value == m_UserData) return;
    if (m_UserData) m_UserData->Dispose();
    m_UserData = value;
    Dispatch(OnUserChanged, this);
}

std::string AppContent::UserFirstName() const {
    return PendingLocalLoadUserData->FirstName();
}

std::optional<std::string> AppContent::UserFullName() const {
    return PendingLocalLoadUserData->FullName();
}

std::string AppContent::GetFullUserName() const {
    if (PendingLocalLoadUserData && PendingLocalLoadUserData->HasActualFullName())
        return *PendingLocalLoadUserData->FullName();
    return LocaleManager ? LocaleManager->GetCopy(Data::CopyConstants::CP_GENERIC_USER_NAME)
                         : Data::CopyConstants::CP_GENERIC_USER_NAME;
}

std::string AppContent::GetFirstUserName() const {
    if (PendingLocalLoadUserData) {
        std::string first = PendingLocalLoadUserData->FirstName();
        if (!first.empty()) return first;
    }
    return LocaleManager ? LocaleManager->GetCopy(Data::CopyConstants::CP_GENERIC_USER_NAME)
                         : Data::CopyConstants::CP_GENERIC_USER_NAME;
}

bool AppContent::HandleGMTEmail(const std::optional<std::string>& gmt,
                                const std::optional<std::string>& email,
                                const std::optional<std::string>& emailHash, const std::string& source) {
    if (IsNullOrEmpty(gmt)) return false;
    if (IsNullOrEmpty(email) && IsNullOrEmpty(emailHash)) return false;
    if (PendingLocalLoadUserData && PendingLocalLoadUserData->GMT == *gmt) return false;
    Engine::Log::Info("<color=#0080ff>Launch URL User Data Found</color>");
    auto user = Make<Data::LocalUserVO>();
    user->GMT = *gmt;
    user->EmailAddress = email.value_or("");
    user->SetEmailHash(emailHash.value_or(""));
    user->Source = source;
    PendingLocalLoadUserData = user;
    return true;
}

std::string AppContent::GetEnvironmentDescriptiveName() const {
    using Data::ServerConstants;
    if (Environment == ServerConstants::ENVIRONMENT_PROD()) return "";
    if (Environment == ServerConstants::ENVIRONMENT_DEV()) return "DEV";
    if (Environment == ServerConstants::ENVIRONMENT_QA()) return "QA";
    if (Environment == ServerConstants::ENVIRONMENT_STAGE()) return "STAGE";
    if (Environment == ServerConstants::ENVIRONMENT_LOCAL()) return "LOCAL";
    return "UNKNOWN";
}

std::string AppContent::GetEnvironmentFilePath() const {
    const std::string name = GetEnvironmentDescriptiveName();
    if (name.empty()) return "/PROD_";
    if (name == "UNKNOWN") return "/NOHOME_";
    return "/" + name + "_";
}

std::string AppContent::GetLocalUserDataFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + GetEnvironmentFilePath() + LOCAL_USER_DATA_FILE_NAME;
}

std::string AppContent::GetLocalWinnersDataFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + GetEnvironmentFilePath() +
           RECENT_WINNER_TIMESTAMP_FILE_NAME;
}

std::string AppContent::GetLocalEnvironmentFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_ENVIRONMENT_FILE_NAME;
}

std::string AppContent::GetLocalAppsFlyerFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_APPSFLYER_FILE_NAME;
}

std::string AppContent::GetLocalPartialWinFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_PARTIAL_WIN_FILE_NAME;
}

Engine::Color AppContent::GetColorForTileId(int32_t tileId) const {
    if (AppData && AppData->Config) {
        const auto& lookup = AppData->Config->MatchKeyColorLookup();
        if (lookup && lookup->ContainsOverride(tileId)) return lookup->GetOverride(tileId);
    }
    if (auto it = m_TileColorsByTileId.find(tileId); it != m_TileColorsByTileId.end()) return it->second;
    Engine::Log::Error("Unsupported color");
    return Engine::Color::black();
}

bool AppContent::CheatsEnabled() const {
    return Environment != Data::ServerConstants::ENVIRONMENT_PROD();
}

bool AppContent::TestAdsEnabled() const {
    return CheatsEnabled() || (m_UserData && m_UserData->IsTestAccount());
}

std::string AppContent::FormatCurrency(float amount) {
    return Tarsil::System::Culture::FormatNumber(static_cast<double>(amount), "C");
}

std::shared_ptr<UI::GenericErrorController> AppContent::ShowGenericError(
    const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup) {
    if (!vo) return nullptr;
    m_DialogRequests.push_back({DialogRequest::Kind::Generic, vo, overrideGroup, "", "", ""});
    if (!ContentManager) {
        Log("No content manager to show the dialog " + vo->HeaderKey);
        return nullptr;
    }
    return ContentManager->Show(Make<UI::GenericErrorController>(vo, GENERIC_ERROR_PREFAB, overrideGroup),
                                true);
}

std::shared_ptr<UI::GenericErrorController> AppContent::ShowGenericErrorPortrait(
    const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup) {
    if (!vo) return nullptr;
    m_DialogRequests.push_back({DialogRequest::Kind::Generic, vo, overrideGroup, "", "", ""});
    if (!ContentManager) {
        Log("No content manager to show the dialog " + vo->HeaderKey);
        return nullptr;
    }
    return ContentManager->Show(
        Make<UI::GenericErrorController>(vo, GENERIC_ERROR_PORTRAIT_PREFAB, overrideGroup), true);
}

void AppContent::TrackCriticalError() {
    if (!TrackingManager) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Error"] = std::string();
    TrackingManager->TrackEvent("CRITICAL_ERROR", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::ShowRewardError(const std::shared_ptr<Data::GenericErrorDataVO>& vo,
                                 const std::optional<std::string>& overrideGroup) {
    if (!vo) return;
    Log("Reward dialog requested (its screen is not built yet): " + vo->HeaderKey);
    m_DialogRequests.push_back({DialogRequest::Kind::Reward, vo, overrideGroup, "", "", ""});
}

void AppContent::ShowFatalError(const std::shared_ptr<Data::GenericErrorDataVO>& vo,
                                const std::string& errorDetail, const std::string& errorURL,
                                const std::string& errorContext, bool shouldShowRestartAppBtn,
                                bool shouldShowCloseAppBtn) {
    if (!vo) return;
    TrackCriticalError();
    auto serverCopy = [this](const char* key, const char* fallback) -> std::string {
        if (AppData)
            if (const std::string* text = AppData->Copy.Find(key)) return *text;
        return fallback;
    };
    if (shouldShowRestartAppBtn)
        Data::GenericErrorDataVOExtensions::AddButton(vo, serverCopy("CP_ErrorRestartBtn", "Restart!"),
                                                      Engine::Bound(this, [this] { HandleRestart(); }), false,
                                                      true);
    if (shouldShowCloseAppBtn)
        Data::GenericErrorDataVOExtensions::AddButton(vo, serverCopy("CP_ErrorCloseBtn", "Close"),
                                                      Engine::Bound(this, [this] { CloseApplication(); }),
                                                      false, true);
    // The detail and the address are for the diagnostics only; both come with secrets masked.
    Log("Fatal error: " + errorContext + " " + errorURL);
    m_DialogRequests.push_back(
        {DialogRequest::Kind::Fatal, vo, std::nullopt, errorDetail, errorURL, errorContext});
    if (!ContentManager) {
        Log("No content manager to show the fatal error " + vo->HeaderKey);
        return;
    }
    ContentManager->Show(Make<UI::ViewMaintenanceErrorController>(vo), false);
}

void AppContent::ShowViewLottoLoader(std::function<void()> handleLoaderShown,
                                     std::function<float()> handleLoaderUpdate) {
    if (!BeginLoaderShow(handleLoaderShown)) return;
    auto data = Make<UI::ViewLottoLoaderInitData>(LOADER_MESSAGE, nullptr);
    auto loader = Make<UI::ViewLottoLoaderController>(data, std::move(handleLoaderShown),
                                                      std::move(handleLoaderUpdate));
    ShowLoader(loader);
}

void AppContent::ShowViewLottoLoader(const std::shared_ptr<UI::LoaderInitDataVO>& customLoaderData,
                                     std::function<void()> handleLoaderShown) {
    if (!BeginLoaderShow(handleLoaderShown)) return;
    auto data = Make<UI::ViewLottoLoaderInitData>(LOADER_MESSAGE, customLoaderData);
    auto loader = Make<UI::ViewLottoLoaderController>(data, nullptr, nullptr);
    if (handleLoaderShown) {
        auto token = std::make_shared<Engine::ListenerToken>(0);
        *token = loader->OnPlayInComplete.Add(this, [token, callback = std::move(handleLoaderShown)](
                                                        Engine::Object* sender, const Engine::EventArgs&) {
            if (auto* shown = dynamic_cast<UI::ViewLottoLoaderController*>(sender))
                shown->OnPlayInComplete.Remove(*token);
            callback();
        });
    }
    ShowLoader(loader);
}

bool AppContent::BeginLoaderShow(const std::function<void()>& handleLoaderShown) {
    if (IsViewLottoLoaderShown()) {
        Engine::Log::Info("<color=#00FF00>AppContent.ShowViewLottoLoader : LOADER ALREADY SHOWN</color>");
        if (handleLoaderShown) handleLoaderShown();
        return false;
    }
    Engine::Log::Info("<color=#00FF00>AppContent.ShowViewLottoLoader : SHOWING LOADER</color>");
    m_LoaderRequests.push_back(LoaderRequest::Show);
    if (ContentManager) return true;
    // Without the screen layer nothing can show; the caller goes on as if the loader were up.
    Log("No content manager to show the loader");
    m_IsLoaderShown = true;
    if (handleLoaderShown) handleLoaderShown();
    return false;
}

void AppContent::ShowLoader(const std::shared_ptr<UI::ViewLottoLoaderController>& loader) {
    // A loader that clears itself (its progress reached 100 %) is no longer the shown one.
    loader->OnRequestClear.Add(this, &AppContent::HandleLoaderClearRequested);
    m_ViewLottoLoader = loader;
    ContentManager->Show(loader, true);
}

void AppContent::HandleLoaderClearRequested(Engine::Object* sender, const Engine::EventArgs&) {
    if (m_ViewLottoLoader && static_cast<Engine::Object*>(m_ViewLottoLoader.get()) == sender)
        m_ViewLottoLoader.reset();
}

void AppContent::HideViewLottoLoader(std::function<void()> handleHideComplete) {
    auto loader = m_ViewLottoLoader;
    if (!IsViewLottoLoaderShown() || (loader && loader->IsClearRequested())) {
        Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : LOADER ALREADY HIDING</color>");
        if (handleHideComplete) handleHideComplete();
        return;
    }
    Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : HIDING LOADER</color>");
    m_LoaderRequests.push_back(LoaderRequest::Hide);
    m_IsLoaderShown = false;
    if (!loader) {
        if (handleHideComplete) handleHideComplete();
        return;
    }
    if (handleHideComplete)
        loader->OnPlayOutComplete.Add(this, [callback = std::move(handleHideComplete)] { callback(); });
    loader->OnRequestClear.Remove(this, &AppContent::HandleLoaderClearRequested);
    loader->CloseViewLottoLoader();
    m_ViewLottoLoader.reset();
}

void AppContent::InitBlockerView() {
    m_BlockerController = Make<UI::ViewLottoBlockerController>();
    if (ContentManager)
        ContentManager->Show(m_BlockerController, false);
    else
        Log("No content manager to show the blocker");
}

void AppContent::ShowBlocker() {
    if (!m_BlockerController) return;
    m_BlockerController->Show();
    if (Engine::IsAlive(BlackOverlayCamera)) BlackOverlayCamera->sceneObject()->SetActive(true);
}

void AppContent::HideBlocker() {
    if (!m_BlockerController) {
        Log("HideBlocker SKIPPED");
        return;
    }
    m_BlockerController->Hide();
    // The black overlay goes just before the blocker starts to fade.
    const float postAdDelay = AppData && AppData->Config ? AppData->Config->PostAdTransitionDelay() : 0.0f;
    const auto& handle = ContentManager ? ContentManager->UpdateHandle() : nullptr;
    if (!handle) return;
    handle->CallLaterSeconds(std::max(postAdDelay - 0.1f, 0.0f), Engine::Bound(this, [this] {
                                 if (Engine::IsAlive(BlackOverlayCamera))
                                     BlackOverlayCamera->sceneObject()->SetActive(false);
                             }));
}

void AppContent::CloseApplication() {
    Engine::Runtime::Quit();
}

void AppContent::Logout() {
    ++m_LogoutCount;
    Log("Logout: the saved player is wiped");
    PendingLocalLoadUserData = Make<Data::LocalUserVO>();
}

void AppContent::TrackPromoSuccess(const TrackingParamsPtr& parameters) {
    if (TrackingManager)
        TrackingManager->TrackEvent("PROMO_SUCCESS", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackPromoFail(const TrackingParamsPtr& parameters) {
    if (TrackingManager)
        TrackingManager->TrackEvent("PROMO_FAIL", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackPromoSuccess(const std::string& promoKey) {
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Promo-Key"] = promoKey;
    (*parameters)["Media-Source"] = std::string();
    (*parameters)["Campaign"] = std::string();
    (*parameters)["User State"] = UserStateForTracking();
    TrackPromoSuccess(parameters);
}

void AppContent::TrackPromoFail(const std::string& promoKey, const std::string& errorDescription) {
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Error Description"] = errorDescription;
    (*parameters)["Promo-Key"] = promoKey;
    (*parameters)["Media-Source"] = std::string();
    (*parameters)["Campaign"] = std::string();
    (*parameters)["User State"] = UserStateForTracking();
    TrackPromoFail(parameters);
}

std::string AppContent::UserStateForTracking() const {
    return m_UserData && m_UserData->UserType() != 0 ? "Recognized" : "Unrecognized";
}

std::shared_ptr<Tarsil::Command::SequentialCommand> AppContent::AppResumeSequence() {
    if (!m_AppResumeSequence) m_AppResumeSequence = Make<Tarsil::Command::SequentialCommand>();
    return m_AppResumeSequence;
}

void AppContent::WipeLocalData() {
    const std::string path = GetLocalUserDataFilePath();
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        auto vo = Data::GenericErrorDataVO::Create();
        Data::GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_FE_HEADER, true);
        Data::GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_FE_UNABLE_TO_LOGOUT, true);
        ShowFatalError(vo, error.message(), path, "WipeLocalDataFailed", true, false);
        return;
    }
    Lotto::Facebook::FacebookManager::Instance()->Logout();
    auto& user = PendingLocalLoadUserData;
    if (!user) return;
    user->EmailAddress.clear();
    user->SetEmailHash("");
    user->ConfirmedEmailAddress.clear();
    user->FacebookFriendCount = 0;
    user->FacebookID.clear();
    user->FacebookTokenForBusiness.clear();
    user->IsFacebookConnected = false;
    user->IsFirstTimeUser = false;
    user->SetAuthTicket(std::nullopt);
    user->AuthTicketAcquiredTime = 0;
    user->ClearFullName();
    user->IsFullRegistered = false;
}

void AppContent::HandlePostLogin() {
    ++m_PostLoginCount;
    Log("Handle Post Login (the post-login work comes with the application shell)");
}

void AppContent::HandleEnterIntoAppCommandComplete() {
    ++m_EnterIntoAppCompleteCount;
    Log("Handle Enter Into App Command Complete (the start-up after sign-in comes with the application "
        "shell)");
}

void AppContent::HandleRestart() {
    ++m_RestartCount;
    Log("Handle Restart (the overlay and the scene reload come with the application shell)");
    Login::ZombluUserLoginUtil::ResetForRestart();
}

void AppContent::ShowNativeWebView(const std::string& url, bool showControls) {
    if (url.empty()) {
        Log("Show Native Web View: no address");
        return;
    }
    Log("Show Native Web View");
    m_NativeWebViewRequests.push_back(url);
}

std::shared_ptr<UI::GuestUpgradeErrorController> AppContent::ShowGuestUpgradeError(
    std::function<void()> handleFacebook, std::function<void()> handleVexloAccount,
    std::function<void()> handleContinue) {
    using Ext = Data::GenericErrorDataVOExtensions;
    const auto copy = [this](const char* key) {
        return LocaleManager ? LocaleManager->GetCopy(key) : std::string(key);
    };
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, copy("CP_GUE_HEADER"), false);
    Ext::AddMessage(vo, copy("CP_GUE_MESSAGE"), false);
    Ext::AddButton(vo, copy("CP_GUE_FACEBOOKBUTTON"), std::move(handleFacebook), false, true);
    Ext::AddButton(vo, copy("CP_GUE_VEXLOBUTTON"), std::move(handleVexloAccount), false, true);
    Ext::AddButton(vo, copy("CP_GUE_CONTBUTTON"), handleContinue, false, true);
    Ext::AddCloseButton(vo, handleContinue);
    if (!ContentManager) return nullptr;
    return ContentManager->Show(Make<UI::GuestUpgradeErrorController>(vo), true);
}

void AppContent::RecoverForgottenPassword(const std::string&) {
    const std::string url =
        Tarsil::Util::URLUtil::AppendQueryParams(Environment + "forgot-password?serverVersion=1.5", "appinfo",
                                                 Engine::Uri::EscapeDataString(AppStatsHex));
    Log("Recover Forgotten Password");
    m_PasswordRecoveryRequests.push_back(url);
}

void AppContent::AddEmailParamAndLogService(Tarsil::Net::RESTService& service) {
    Engine::Log::Error("Service Still Requires Email: " + service.ToString());
    if (PendingLocalLoadUserData && !PendingLocalLoadUserData->EmailAddress.empty())
        service.AddParam("email", PendingLocalLoadUserData->EmailAddress);
}

void AppContent::DisposeSelf() {
    if (AppsFlyerManager) AppsFlyerManager->Dispose();
    if (TRUSTeSDK) TRUSTeSDK->Dispose();
    if (TutorialManager) TutorialManager->Dispose();
    AppsFlyerManager.reset();
    TRUSTeSDK.reset();
    TutorialManager.reset();
    LeanplumManager.reset();
    TrackingManager.reset();
    if (PushNotificationManager) PushNotificationManager->Dispose();
    PushNotificationManager.reset();
    OnUserChanged.Clear();
    m_DialogRequests.clear();
    m_ViewLottoLoader.reset();
    m_BlockerController.reset();
    if (auto manager = std::move(ContentManager)) manager->Dispose();
    if (m_TextureManager) m_TextureManager->Dispose();
    if (m_MemoryCacheManager) m_MemoryCacheManager->Dispose();
    m_TextureManager.reset();
    m_MemoryCacheManager.reset();
    if (m_AppResumeSequence) m_AppResumeSequence->Dispose();
    m_AppResumeSequence.reset();
    if (SZ_INSTANCE.get() == this) SZ_INSTANCE.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto
