#include "shell/context/AppContent.h"

#include <filesystem>
#include <system_error>
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/TutorialManager.h"

#include "accounts/facebook/FacebookManager.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTService.h"
#include "framework/system/Culture.h"
#include "lobby/records/AppLobbyTileDataVO.h"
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
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TRUSTeSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/PushNotificationManager.h"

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

std::string AppContent::FormatCurrency(double amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

std::string AppContent::FormatWholeCurrency(int64_t amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

std::string AppContent::FormatWholeCurrency(uint64_t amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

void AppContent::StoreTileData(const std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>& allTiles) {
    std::map<int32_t, std::shared_ptr<Data::AppLobbyTileDataVO>> table;
    for (const auto& tile : allTiles)
        if (tile) table[tile->TileID] = tile;
    m_LobbyTileData = std::move(table);
}

std::shared_ptr<Data::AppLobbyTileDataVO> AppContent::GetTileDataForTileId(int32_t tileId) const {
    if (auto it = m_LobbyTileData.find(tileId); it != m_LobbyTileData.end()) return it->second;
    Engine::Log::Error("Did not find data for tile id: " + std::to_string(tileId));
    return Make<Data::AppLobbyTileDataVO>();
}

void AppContent::ShowVipStatus() {
    Log("VIP badges requested (the navigation bar is not built yet)");
    ++m_ShowVipStatusCount;
}

void AppContent::ShowGenericError(const std::shared_ptr<Data::GenericErrorDataVO>& vo,
                                  const std::optional<std::string>& overrideGroup) {
    if (!vo) return;
    Log("Generic dialog requested (its screen is not built yet): " + vo->HeaderKey);
    m_DialogRequests.push_back({DialogRequest::Kind::Generic, vo, overrideGroup, "", "", ""});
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
    auto serverCopy = [this](const char* key, const char* fallback) -> std::string {
        if (AppData)
            if (const std::string* text = AppData->Copy.Find(key)) return *text;
        return fallback;
    };
    if (shouldShowRestartAppBtn)
        Data::GenericErrorDataVOExtensions::AddButton(
            vo, serverCopy("CP_ErrorRestartBtn", "Restart!"), [] { AppContent::Instance()->HandleRestart(); },
            false, true);
    if (shouldShowCloseAppBtn)
        Data::GenericErrorDataVOExtensions::AddButton(
            vo, serverCopy("CP_ErrorCloseBtn", "Close"), [] { Engine::Runtime::Quit(); }, false, true);
    Log("Fatal error requested (its screen is not built yet): " + errorContext);
    m_DialogRequests.push_back(
        {DialogRequest::Kind::Fatal, vo, std::nullopt, errorDetail, errorURL, errorContext});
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

void AppContent::ShowViewLottoLoader(std::function<void()> handleLoaderShown,
                                     std::function<float()> handleLoaderUpdate) {
    if (!m_IsLoaderShown) {
        Engine::Log::Info("<color=#00FF00>AppContent.ShowViewLottoLoader : SHOWING LOADER</color>");
        m_IsLoaderShown = true;
        m_LoaderRequests.push_back(LoaderRequest::Show);
    } else {
        Engine::Log::Info("<color=#00FF00>AppContent.ShowViewLottoLoader : LOADER ALREADY SHOWN</color>");
    }
    if (handleLoaderShown) handleLoaderShown();
}

void AppContent::HideViewLottoLoader() {
    if (m_IsLoaderShown) {
        Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : HIDING LOADER</color>");
        m_IsLoaderShown = false;
        m_LoaderRequests.push_back(LoaderRequest::Hide);
    } else {
        Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : LOADER ALREADY HIDING</color>");
    }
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
