/*
 * Implements the central context object of the app: it owns the managers, screens and player data
 * that the rest of the program reaches through Instance(). The constructor builds only what later
 * registration and start-up rely on, Init() creates the working services, and DisposeSelf() takes
 * them down. Screens go through ContentManager and delayed work through the update handle; most
 * methods that need a service check for it first and then do nothing or only log. A restart or
 * logout keeps this same object, raises its restart count and loads the restart scene, so work
 * begun earlier can tell through Run that its time has passed. Static registries let other code
 * plug in providers, bars and starters, and the reset hooks put several of them back.
 */
#include "shell/context/AppContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "assets/caching/DeleteFromDiskCommand.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "assets/services/ShowViewCommand.h"
#include "assets/services/TutorialManager.h"
#include "devtools/legacy/KenoPathManager.h"
#include "engine/core/Clipboard.h"

#include "accounts/browser/InAppBrowserManager.h"
#include "accounts/facebook/FacebookManager.h"
#include "accounts/prompts/GuestUpgradeErrorController.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "ads/framework/AdsController.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/LogFilter.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Uri.h"
#include "engine/render/Camera.h"
#include "framework/application/TApplication.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/AbstractContent.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTService.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/hud/IKenoProgressBarHUD.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/modals/ViewMaintenanceErrorController.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/nodes/PathNodeProviders.h"
#include "platform/device/ExternalURL.h"
#include "platform/facebook/IFacebookSDK.h"
#include "platform/webview/IInAppBrowser.h"
#include "platform/webview/INativeWebView.h"
#include "rewards/prompts/FullscreenLPDialogController.h"
#include "rewards/prompts/RewardErrorController.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/MatchKeyColorLookup.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/DownloadTextureService.h"
#include "server/tracking/AppsFlyerManager.h"
#include "server/tracking/EmailStripper.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/LeanplumCustomMessageEventArgs.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TRUSTeSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/QuibboApplication.h"
#include "shell/appmenu/AppMenuActions.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/deeplink/DeeplinkController.h"
#include "shell/navbar/NavBarServices.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/INavBarController.h"
#include "shell/screens/LoaderInitDataVO.h"
#include "shell/screens/ViewLottoBlockerController.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/ViewLottoLoaderInitData.h"

namespace Vexlo::Lotto {

std::shared_ptr<AppContent> AppContent::SZ_INSTANCE;
// Set only while DisposeSelf() runs. It is a raw pointer because the instance pointer has already
// been dropped by then; Instance() turns it back into a shared one.
AppContent* AppContent::sz_Disposing = nullptr;

namespace {
// What other subsystems register with the context: the node providers by type, how to show the keno
// HUD and start the keno path.
std::map<std::string, AppContent::NodeProviderFactory>& NodeProviderFactories() {
    // A function-local static is built at first use, so another file's static initialiser may
    // register here whatever order the files are initialised in. The other registries below follow
    // the same pattern.
    static std::map<std::string, AppContent::NodeProviderFactory> factories;
    return factories;
}
AppContent::KenoHudShower& TheKenoHudShower() {
    static AppContent::KenoHudShower shower;
    return shower;
}
AppContent::KenoHudShower& TheDefaultKenoHudShower() {
    // Kept apart from the current shower so that a reset has something to go back to after
    // SetKenoHudShower() has replaced it.
    static AppContent::KenoHudShower shower;
    return shower;
}
std::function<void()>& TheKenoPathStarter() {
    static std::function<void()> starter;
    return starter;
}
AppContent::TilePathStarter& TheTilePathStarter() {
    static AppContent::TilePathStarter starter;
    return starter;
}
// Read only by the constructor. A change through SetStartEnvironment() therefore reaches contexts
// built afterwards, not the live one.
std::string s_StartEnvironment;
const Engine::RestoredOnReset s_RestoredStart{s_StartEnvironment};

// The context is disposed first, while the registered showers and starters are still in place, and
// only then are they put back. Node provider factories are left registered.
const Engine::OnEngineReset s_Reset{[] {
    // The temporary shared pointer from Instance() keeps the context alive to the end of the
    // statement, although DisposeSelf() drops SZ_INSTANCE on the way.
    if (AppContent::InstanceExists()) AppContent::Instance()->Dispose();
    TheKenoHudShower() = TheDefaultKenoHudShower();
    TheKenoPathStarter() = nullptr;
    TheTilePathStarter() = nullptr;
}};

// These are compared with the server-side user type. Type 2 also occurs, in UpdateLeanplumUser(),
// and -1 stands for a wiped or absent user.
constexpr int32_t USER_TYPE_GUEST = 0;
constexpr int32_t USER_TYPE_GOLD = 1;
constexpr int32_t USER_TYPE_FACEBOOK_ONLY = 4;
// Network names are compared exactly, case included, in TrackAdEvent(); a name that matches
// neither constant sends no network event.
constexpr char NETWORK_MOPUB[] = "mopub";
constexpr char NETWORK_APPNEXUS[] = "appnexus";

// Treats a missing value and an empty one alike, so callers may dereference the optional only
// after this returned false.
bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

AppContent::AccountSignInStarter& TheAccountSignInStarter() {
    static AppContent::AccountSignInStarter starter;
    return starter;
}
const Engine::OnEngineReset s_SignInStarterReset{[] { TheAccountSignInStarter() = nullptr; }};

AppContent::NavBarFactory& NavBarFactoryStore() {
    static AppContent::NavBarFactory factory;
    return factory;
}
AppContent::NavBarFactory& DefaultNavBarFactoryStore() {
    static AppContent::NavBarFactory factory;
    return factory;
}
// Goes back to the default factory rather than to none, so a bar installed with SetNavBarFactory()
// lasts until the reset and one installed with SetDefaultNavBarFactory() outlives it.
const Engine::OnEngineReset s_NavBarReset{[] { NavBarFactoryStore() = DefaultNavBarFactoryStore(); }};
}  // namespace

// Creates the context on first use, running the constructor only; Init() is a separate step.
// SZ_INSTANCE is assigned after the constructor has returned, so nothing the constructor runs may
// call Instance(), or it would start building a second context.
std::shared_ptr<AppContent> AppContent::Instance() {
    if (SZ_INSTANCE) return SZ_INSTANCE;
    // What the disposal of a context disposes may still read the context; it gets the one that is
    // going, not a fresh one that nothing would initialise.
    if (sz_Disposing) return std::static_pointer_cast<AppContent>(sz_Disposing->shared_from_this());
    SZ_INSTANCE = Make<AppContent>();
    return SZ_INSTANCE;
}

// Asks without creating, unlike Instance(). It is already false while a context is being disposed,
// even though Instance() still answers then.
bool AppContent::InstanceExists() {
    return SZ_INSTANCE != nullptr;
}

// Takes a snapshot for asynchronous work: the context plus its restart count at this moment. The
// work calls HasEnded() on it before touching shared state again.
AppContent::Run AppContent::CurrentRun() {
    auto context = Instance();
    return {context, context->RestartCount()};
}

// A run ends when its context is gone, replaced or disposed, or has been restarted since. For
// example, a run taken at count 0 ends as soon as HandleRestart() raises the count to 1, which is
// before the delayed scene load happens.
bool AppContent::Run::HasEnded() const {
    auto live = context.lock();
    return !live || live != SZ_INSTANCE || live->IsDisposed() || live->RestartCount() != restarts;
}

void AppContent::Log(const std::string& text) {
    Engine::Log::Info("<color=#00FF00>[AppContent] - " + text + "</color>");
}

// The template body lives in this source file, so other files can link only against the
// instantiations listed below. A new target type needs a line of its own there.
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

// Leaves the object usable for registration and for reading player data before Init(). It must not
// rely on anything that Init() creates, such as the update handle or the mediators.
AppContent::AppContent()
    : StoredAppsFlyerConversionData(Make<Data::StoredAppsFlyerConversionDataVO>()),
      PendingLocalLoadUserData(Make<Data::LocalUserVO>()),
      AppLobbyTileProgressController(Make<Path::AppLobbyTileProgressController>()) {
    Environment = s_StartEnvironment;
    // A start environment (a local server) serves the slots service's calls too.
    SlotServicesEnvironment = s_StartEnvironment;
    // The developer toggles live as long as the context; the path games' prize totals and the
    // spin-wheel popup read them.
    m_CheatFakeCashWin =
        AppMenu::AppMenuItemVO::Create("Fake Cash Win", AppMenu::AppMenuItemVO::PREFAB_CHILD_TOGGLE);
    m_CheatFakeSpinWheel =
        AppMenu::AppMenuItemVO::Create("Fake Spin Wheel", AppMenu::AppMenuItemVO::PREFAB_CHILD_TOGGLE);
    // Comes before the registry is read, so whatever it registers is found by the loop below.
    Path::PathNodeProviders::EnsureRegistered();
    auto lookup = std::make_shared<std::map<std::string, std::shared_ptr<Path::IPathNodeProvider>>>();
    const auto& factories = NodeProviderFactories();
    // Walks the fixed list of types rather than the registry. A type without a factory, or whose
    // factory returns null, simply gets no entry, so users of the lookup must expect missing
    // types.
    for (const auto& type : NodeProviderTypes()) {
        auto it = factories.find(type);
        if (it == factories.end()) continue;
        if (auto provider = it->second()) (*lookup)[type] = std::move(provider);
    }
    // The lookup is filled completely before it is stored in the member, and factories registered
    // from now on do not change it.
    m_MasterNodeProviderLookup = std::move(lookup);
}

// The closed list of node types: RegisterNodeProvider() refuses a name that is not here, and the
// constructor builds providers for these names alone. A new node type has to be added here first.
const std::vector<std::string>& AppContent::NodeProviderTypes() {
    static const std::vector<std::string> types{
        "lottoCard",  "powerNumber", "kenoCard",   "multiplierCard", "multiplierReveal",
        "match7of20", "match7of15",  "match7of25", "bingo",          "ticTacToe",
        "powerMatch", "slotMachine", "crossword",  "message",        "partialWinMessage",
        "miniPath",   "landingPage"};
    return types;
}

// Installs a factory and hands back the one it replaces, so that a caller can restore it later. An
// empty factory unregisters the type, and an unknown type throws. Since providers are made in the
// constructor, a change affects only contexts built afterwards.
AppContent::NodeProviderFactory AppContent::RegisterNodeProvider(const std::string& nodeType,
                                                                 NodeProviderFactory factory) {
    const auto& types = NodeProviderTypes();
    if (std::find(types.begin(), types.end(), nodeType) == types.end())
        throw std::invalid_argument("Unknown node type: " + nodeType);
    auto& factories = NodeProviderFactories();
    NodeProviderFactory previous;
    if (auto it = factories.find(nodeType); it != factories.end()) {
        // The old factory is moved out before its entry is erased; the entry is then added again
        // only when the new factory is not empty, so the map never holds an empty one from here.
        previous = std::move(it->second);
        factories.erase(it);
    }
    if (factory) factories[nodeType] = std::move(factory);
    return previous;
}

void AppContent::SetStartEnvironment(const std::string& baseURL) {
    s_StartEnvironment = baseURL;
}

// Brings the services to life. The object must already be owned by a shared pointer, because the
// HUD mediator registration calls shared_from_this(). Some members are replaced unconditionally
// and others only when absent, so the checks below matter if something was set beforehand.
void AppContent::Init() {
    m_RewardsDetailsData = Make<Data::RewardsDetailsVO>();
    // The developer menu's two toggles are not made.
    // The older keno path manager, which nothing drives, is not made.
    m_MemoryCacheManager = Make<Manager::MemoryCacheManager>();
    m_TextureManager = Make<Lotto::TextureManager>();
    // HandleRestart() may have made a handle before Init(), with its restart still pending on it;
    // replacing the handle here could lose that call.
    if (!m_UpdateHandle) m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("App Content");
    m_DeeplinkController = Make<Deeplink::DeeplinkController>();
    // The developer menu plugs into the app menu; the spin-wheel popup reads its toggle.
    std::weak_ptr<AppMenu::AppMenuItemVO> fakeSpinWheel = m_CheatFakeSpinWheel;
    UI::Lobby::NavBarServices::SetCheatFakeSpinWheel([fakeSpinWheel] {
        auto toggle = fakeSpinWheel.lock();
        return toggle && toggle->IsSelected();
    });
    AppMenu::AppMenuActions::SetAddAppMenuCheats(
        Engine::Bound(this, [this](AppMenu::AppMenuActions::ItemList& items) { AddAppMenuCheats(items); }));
    AppMenu::AppMenuActions::SetAddUserDetailsToAppMenu(Engine::Bound(
        this,
        [this](const std::shared_ptr<AppMenu::AppMenuItemVO>& parent) { AddUserDetailsToAppMenu(parent); }));
    AppMenu::AppMenuActions::Register(AppMenu::AppMenuActions::LOTTO_CHECK_MY_NUMBERS,
                                      Engine::Bound(this, [this] { ShowLottoCheckMyNumbers(); }));
    m_KenoPathMediator = Make<Mediator::BaseMediator>();
    m_TutorialMediator = Make<Mediator::BaseMediator>();
    m_HUDMediator = Make<Mediator::BaseMediator>();
    // Makes this context a receiver on the HUD bus, which is how ReceiveMessage() gets its calls.
    // DisposeSelf() unregisters it again.
    m_HUDMediator->Register(std::static_pointer_cast<AppContent>(shared_from_this()));
    if (!InAppBrowserManager) InAppBrowserManager = Make<Browser::InAppBrowserManager>();
    if (!TutorialManager) TutorialManager = Make<Manager::TutorialManager>();
    // The old manager is moved out of the member and disposed before the new one is created, so
    // the two are never active together.
    if (auto previous = std::move(KenoPathManager)) previous->Dispose();
    KenoPathManager = Manager::KenoPathManager::Create();
    CreateAdsController();
    // A fresh user record replaces and disposes any earlier one, and the change event is raised at
    // this point, with the mediators and the ads controller already there for its listeners.
    SetUserData(Make<Data::UserDataVO>(true));
    ListenForFocus(Tarsil::Core::TApplication::OnAppLostFocus, Tarsil::Core::TApplication::OnAppGainedFocus);
}

// The events are parameters, so the same handlers can be attached to another pair of focus events
// than the application's own.
void AppContent::ListenForFocus(Engine::Event<>& onAppFocusLost, Engine::Event<>& onAppFocusReturn) {
    onAppFocusLost.Add(this, &AppContent::HandleFocusLost);
    onAppFocusReturn.Add(this, &AppContent::HandleFocusReturn);
}

// The context owns the user record: setting another one disposes the previous. Setting the same
// pointer again does nothing, which matters because it would otherwise dispose the record it is
// about to keep. Listeners run last and see the new record; null is accepted and raises the event
// too.
void AppContent::SetUserData(const std::shared_ptr<Data::UserDataVO>& value) {
    if (value == m_UserData) return;
    if (m_UserData) m_UserData->Dispose();
    m_UserData = value;
    Dispatch(OnUserChanged, this);
}

// Needs PendingLocalLoadUserData to be set, as it is dereferenced unchecked. GetFirstUserName() is
// the variant that copes with a missing or nameless user.
std::string AppContent::UserFirstName() const {
    return PendingLocalLoadUserData->FirstName();
}

std::optional<std::string> AppContent::UserFullName() const {
    return PendingLocalLoadUserData->FullName();
}

// Yields the full name only when the user has an actual one, otherwise the generic name in the
// current language. Before there is a LocaleManager the copy key itself is returned, so the result
// may not be fit for display that early.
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

// Takes over the identity carried by a launch address. It needs a GMT and at least one of email
// and hash, and it ignores the GMT already pending, so opening the same link twice does not throw
// away what has been gathered since. True means that the pending user was replaced.
bool AppContent::HandleGMTEmail(const std::optional<std::string>& gmt,
                                const std::optional<std::string>& email,
                                const std::optional<std::string>& emailHash, const std::string& source) {
    if (IsNullOrEmpty(gmt)) return false;
    if (IsNullOrEmpty(email) && IsNullOrEmpty(emailHash)) return false;
    if (PendingLocalLoadUserData && PendingLocalLoadUserData->GMT == *gmt) return false;
    Engine::Log::Info("<color=#0080ff>Launch URL User Data Found</color>");
    // Starts from a blank record instead of editing the old one, so nothing of the previous
    // player, such as name or ticket, carries over to the new identity.
    auto user = Make<Data::LocalUserVO>();
    user->GMT = *gmt;
    user->EmailAddress = email.value_or("");
    user->SetEmailHash(emailHash.value_or(""));
    user->Source = source;
    PendingLocalLoadUserData = user;
    return true;
}

// Production is reported as an empty string, which GetEnvironmentFilePath() depends on; an address
// that matches none of the known ones is "UNKNOWN".
std::string AppContent::GetEnvironmentDescriptiveName() const {
    using Data::ServerConstants;
    if (Environment == ServerConstants::ENVIRONMENT_PROD()) return "";
    if (Environment == ServerConstants::ENVIRONMENT_DEV()) return "DEV";
    if (Environment == ServerConstants::ENVIRONMENT_QA()) return "QA";
    if (Environment == ServerConstants::ENVIRONMENT_STAGE()) return "STAGE";
    if (Environment == ServerConstants::ENVIRONMENT_LOCAL()) return "LOCAL";
    return "UNKNOWN";
}

// Makes the prefix that separates the files of each environment: production gives "/PROD_", QA
// gives "/QA_" and an unrecognised address "/NOHOME_". The prefix brings its own slash, so callers
// append only the file name.
std::string AppContent::GetEnvironmentFilePath() const {
    const std::string name = GetEnvironmentDescriptiveName();
    if (name.empty()) return "/PROD_";
    if (name == "UNKNOWN") return "/NOHOME_";
    return "/" + name + "_";
}

// The path is worked out from Environment on every call. Changing Environment therefore switches
// to another saved player, and WipeLocalData() deletes only the file of the environment in force
// at that moment.
std::string AppContent::GetLocalUserDataFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + GetEnvironmentFilePath() + LOCAL_USER_DATA_FILE_NAME;
}

std::string AppContent::GetLocalWinnersDataFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + GetEnvironmentFilePath() +
           RECENT_WINNER_TIMESTAMP_FILE_NAME;
}

// This file and the two after it carry no environment prefix, so one copy of each is shared by all
// environments.
std::string AppContent::GetLocalEnvironmentFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_ENVIRONMENT_FILE_NAME;
}

std::string AppContent::GetLocalAppsFlyerFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_APPSFLYER_FILE_NAME;
}

std::string AppContent::GetLocalPartialWinFilePath() const {
    return Engine::FileSystem::PersistentDataPath() + "/" + LOCAL_PARTIAL_WIN_FILE_NAME;
}

// The server's override wins over the built-in table. A tile known to neither is logged and drawn
// black, so callers always get a usable colour.
Engine::Color AppContent::GetColorForTileId(int32_t tileId) const {
    if (AppData && AppData->Config) {
        const auto& lookup = AppData->Config->MatchKeyColorLookup();
        if (lookup && lookup->ContainsOverride(tileId)) return lookup->GetOverride(tileId);
    }
    if (auto it = m_TileColorsByTileId.find(tileId); it != m_TileColorsByTileId.end()) return it->second;
    Engine::Log::Error("Unsupported color");
    return Engine::Color::black();
}

// Everything except the exact production address counts, including addresses that
// GetEnvironmentDescriptiveName() calls "UNKNOWN".
bool AppContent::CheatsEnabled() const {
    return Environment != Data::ServerConstants::ENVIRONMENT_PROD();
}

// Test accounts get test ads in production too; outside production the user does not matter, so
// this works before any user data exists.
bool AppContent::TestAdsEnabled() const {
    return CheatsEnabled() || (m_UserData && m_UserData->IsTestAccount());
}

std::string AppContent::FormatCurrency(double amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

// Whole amounts have overloads of their own so that they are never passed through a double, which
// represents every integer exactly only up to 2 to the power of 53.
std::string AppContent::FormatWholeCurrency(int64_t amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

std::string AppContent::FormatWholeCurrency(uint64_t amount) {
    return Tarsil::System::Culture::FormatNumber(amount, "C");
}

std::shared_ptr<UI::GenericErrorController> AppContent::ShowGenericError(
    const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup) {
    return ShowGenericDialog(vo, GENERIC_ERROR_PREFAB, overrideGroup);
}

std::shared_ptr<UI::GenericErrorController> AppContent::ShowGenericErrorPortrait(
    const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup) {
    return ShowGenericDialog(vo, GENERIC_ERROR_PORTRAIT_PREFAB, overrideGroup);
}

// Common path of the landscape and portrait error dialogs. The request is recorded before anything
// is shown, so it stays on record even when there is no ContentManager and null is returned.
// Callers must allow for a null result.
std::shared_ptr<UI::GenericErrorController> AppContent::ShowGenericDialog(
    const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::string& prefab,
    const std::optional<std::string>& overrideGroup) {
    if (!vo) return nullptr;
    m_DialogRequests.push_back({DialogRequest::Kind::Generic, vo, overrideGroup, "", "", ""});
    // The entry is remembered by index, not by reference: showing a dialog may run code that
    // records further requests, and a growing vector would move its elements. The bound is checked
    // again afterwards in case the list has been cleared meanwhile.
    const size_t request = m_DialogRequests.size() - 1;
    if (!ContentManager) {
        Log("No content manager to show the dialog " + vo->HeaderKey);
        return nullptr;
    }
    auto dialog = ContentManager->Show(Make<UI::GenericErrorController>(vo, prefab, overrideGroup), true);
    // Kept weakly, so that closing by the record can take the dialog off the screen.
    if (request < m_DialogRequests.size()) m_DialogRequests[request].dialog = dialog;
    return dialog;
}

// The reason is passed through the log filter before it leaves the device, since error texts can
// contain more than a tracking service should receive.
void AppContent::TrackCriticalError(const std::string& reason) {
    if (!TrackingManager) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Error"] = Engine::LogFilter::ForLog(reason);
    TrackingManager->TrackEvent("CRITICAL_ERROR", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// Closes the first open generic dialog that was requested with this very object; the comparison is
// by pointer, so an equal copy does not match. When the same record was shown twice, each call
// closes one of the two.
void AppContent::CloseGenericError(const std::shared_ptr<Data::GenericErrorDataVO>& vo) {
    if (!vo) return;
    for (auto& request : m_DialogRequests) {
        if (request.kind != DialogRequest::Kind::Generic || request.vo != vo || request.closed) continue;
        // Marked before the dialog is closed, so a nested call made during closing does not pick
        // the same entry again. The method returns straight afterwards and does not touch the
        // vector, which that closing may have changed.
        request.closed = true;
        Log("Generic dialog closed: " + vo->HeaderKey);
        // The dialog itself goes too, unless the player's button took it already.
        if (auto dialog = request.dialog.lock(); dialog && !dialog->IsDisposed()) dialog->CloseGenericError();
        return;
    }
}

const std::shared_ptr<Tarsil::Ads::Controller::AdsController>& AppContent::AdsController() {
    return m_AdsController;
}

// Does nothing when a controller exists, so handlers are never attached twice. The handlers keep
// only the network name from the event arguments.
void AppContent::CreateAdsController() {
    if (m_AdsController) return;
    m_AdsController = Make<Tarsil::Ads::Controller::AdsController>();
    using Args = Tarsil::Ads::Controller::AdControllerEventArgs;
    auto& c = *m_AdsController;
    // The position of each token is significant: DisposeAdsController() pairs token 0 with load
    // failure, token 1 with show success and so on to token 5 with show start. A handler added or
    // moved here must be added or moved there as well.
    m_AdEventTokens = {
        c.OnAdLoadFailure.Add(this,
                              [this](Engine::Object*, const Args& a) { HandleAdLoadFailure(a.NetworkName); }),
        c.OnAdShowSuccess.Add(this,
                              [this](Engine::Object*, const Args& a) { HandleAdShowSuccess(a.NetworkName); }),
        c.OnAdShowFailure.Add(this,
                              [this](Engine::Object*, const Args& a) { HandleAdShowFailure(a.NetworkName); }),
        c.OnAdExpire.Add(this, [this](Engine::Object*, const Args& a) { HandleAdExpire(a.NetworkName); }),
        c.OnAdTimeout.Add(this, [this](Engine::Object*, const Args& a) { HandleAdTimeout(a.NetworkName); }),
        c.OnAdShowStart.Add(this,
                            [this](Engine::Object*, const Args& a) { HandleAdShowStart(a.NetworkName); }),
    };
}

// Takes the controller out of the member first, so a nested call finds nothing to do, and detaches
// the handlers before disposing, so events raised during disposal no longer reach this context.
void AppContent::DisposeAdsController() {
    auto controller = std::move(m_AdsController);
    if (!controller) return;
    auto tokens = std::move(m_AdEventTokens);
    m_AdEventTokens.clear();
    // In the order they were added: load failure, show success, show failure, expire, time-out, start.
    Tarsil::Ads::Controller::AdsController::AdEvent* events[] = {
        &controller->OnAdLoadFailure, &controller->OnAdShowSuccess, &controller->OnAdShowFailure,
        &controller->OnAdExpire,      &controller->OnAdTimeout,     &controller->OnAdShowStart};
    // Both bounds are checked, so a token list shorter or longer than the event table cannot index
    // past either.
    for (size_t i = 0; i < tokens.size() && i < std::size(events); ++i)
        events[i]->Remove(tokens[i]);
    controller->Dispose();
}

// Recorded like a generic dialog but under the Reward kind and without a link to the screen, so
// CloseGenericError() passes it over.
std::shared_ptr<UI::RewardErrorController> AppContent::ShowRewardError(
    const std::shared_ptr<Data::RewardErrorDataVO>& vo, const std::optional<std::string>& overrideGroup) {
    if (!vo) return nullptr;
    m_DialogRequests.push_back({DialogRequest::Kind::Reward, vo, overrideGroup, "", "", ""});
    if (!ContentManager) {
        Log("No content manager to show the reward screen " + vo->MessageKey);
        return nullptr;
    }
    return ContentManager->Show(Make<UI::RewardErrorController>(vo, overrideGroup), true);
}

// Last-resort screen. Tracking and the monitor report come before the ContentManager check, so the
// failure is reported even when no screen can be shown. The restart and close buttons are put on
// the record here; callers choose through the two flags and need not add their own.
void AppContent::ShowFatalError(const std::shared_ptr<Data::GenericErrorDataVO>& vo,
                                const std::string& errorDetail, const std::string& errorURL,
                                const std::string& errorContext, bool shouldShowRestartAppBtn,
                                bool shouldShowCloseAppBtn, const std::string& trackedReason) {
    if (!vo) return;
    TrackCriticalError(trackedReason);
    // Button texts come from the copy delivered by the server when it is loaded and has the key;
    // otherwise the English fallback is used, because this screen may be needed before any copy
    // has arrived.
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
    // Only the context: the detail and the address can carry the player's ids.
    Log("Fatal error: " + errorContext);
    // Unlike the button texts, header and message for the monitor go through the LocaleManager;
    // without one, or with an empty key, the key itself is reported.
    auto copy = [this](const std::string& key) {
        return LocaleManager && !key.empty() ? LocaleManager->GetCopy(key) : key;
    };
    Tarsil::Core::RunMonitor::ReportFatalError(copy(vo->HeaderKey), copy(vo->MessageKey), errorContext);
    m_DialogRequests.push_back(
        {DialogRequest::Kind::Fatal, vo, std::nullopt, errorDetail, errorURL, errorContext});
    if (!ContentManager) {
        Log("No content manager to show the fatal error " + vo->HeaderKey);
        return;
    }
    ContentManager->Show(Make<UI::ViewMaintenanceErrorController>(vo), false);
}

// Shows the loader with both callbacks handed to the loader controller itself. When
// BeginLoaderShow() answers false it has already run the shown callback, so nothing more may be
// done here.
void AppContent::ShowViewLottoLoader(std::function<void()> handleLoaderShown,
                                     std::function<float()> handleLoaderUpdate) {
    if (!BeginLoaderShow(handleLoaderShown)) return;
    auto data = Make<UI::ViewLottoLoaderInitData>(LOADER_MESSAGE, nullptr);
    auto loader = Make<UI::ViewLottoLoaderController>(data, std::move(handleLoaderShown),
                                                      std::move(handleLoaderUpdate));
    ShowLoader(loader);
}

// Variant for custom loader data. The controller receives no callbacks, so the shown callback is
// attached to its play-in event instead and runs for the first play-in only.
void AppContent::ShowViewLottoLoader(const std::shared_ptr<UI::LoaderInitDataVO>& customLoaderData,
                                     std::function<void()> handleLoaderShown) {
    if (!BeginLoaderShow(handleLoaderShown)) return;
    auto data = Make<UI::ViewLottoLoaderInitData>(LOADER_MESSAGE, customLoaderData);
    auto loader = Make<UI::ViewLottoLoaderController>(data, nullptr, nullptr);
    if (handleLoaderShown) {
        // The listener has to remove itself, but its token is known only after Add() returns. Both
        // share one heap cell, which is filled by the assignment below and read when the event
        // fires.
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

// Decides for both loader variants whether a new loader is needed. True means that the caller must
// create and show one and still owns the callback; false means that the callback has already been
// called. A second request while a loader is up therefore completes at once.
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
    // Makes IsViewLottoLoaderShown() and a later hide behave consistently although no controller
    // exists; HideViewLottoLoader() handles the missing loader.
    m_IsLoaderShown = true;
    if (handleLoaderShown) handleLoaderShown();
    return false;
}

// Requires a ContentManager, which BeginLoaderShow() has checked. The clear listener and the
// member are set before Show(), so a loader that clears itself while being shown is already
// recognised.
void AppContent::ShowLoader(const std::shared_ptr<UI::ViewLottoLoaderController>& loader) {
    // A loader that clears itself (its progress reached 100 %) is no longer the shown one.
    loader->OnRequestClear.Add(this, &AppContent::HandleLoaderClearRequested);
    m_ViewLottoLoader = loader;
    ContentManager->Show(loader, true);
}

// The sender is compared with the current loader, so a late request from an earlier one does not
// drop its successor.
void AppContent::HandleLoaderClearRequested(Engine::Object* sender, const Engine::EventArgs&) {
    if (m_ViewLottoLoader && static_cast<Engine::Object*>(m_ViewLottoLoader.get()) == sender)
        m_ViewLottoLoader.reset();
}

// Promises that the callback runs once on every path: at once when nothing is shown or the loader
// is already going, when only the flag stood for a loader, or when its layout has not arrived;
// otherwise when the loader has played out or is disposed.
void AppContent::HideViewLottoLoader(std::function<void()> handleHideComplete) {
    // A local copy keeps the loader alive after the member has been reset further down.
    auto loader = m_ViewLottoLoader;
    if (!IsViewLottoLoaderShown() || (loader && loader->IsClearRequested())) {
        Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : LOADER ALREADY HIDING</color>");
        if (handleHideComplete) handleHideComplete();
        return;
    }
    Engine::Log::Info("<color=#00FF00>AppContent.HideViewLottoLoader : HIDING LOADER</color>");
    m_LoaderRequests.push_back(LoaderRequest::Hide);
    // Cleared before any callback runs, so a callback that asks for a loader again is not told
    // that one is still up on account of this flag.
    m_IsLoaderShown = false;
    if (!loader) {
        if (handleHideComplete) handleHideComplete();
        return;
    }
    // A loader whose layout has not arrived yet is disposed by its group when it does, without a
    // play-out: it calls back at once. One that has its layout calls back once, as it plays out or,
    // hidden before it has played in, as it is disposed, so that no caller waits for ever.
    const bool loaded = loader->GetContent<Tarsil::Content::AbstractContent>() != nullptr;
    if (handleHideComplete && loaded) {
        // Both events may fire for one loader, play-out first and disposal later. The two
        // listeners share the callback, and exchanging it for null lets only the first of them run
        // it.
        auto once = std::make_shared<std::function<void()>>(std::move(handleHideComplete));
        auto run = [once] {
            if (auto callback = std::exchange(*once, nullptr)) callback();
        };
        loader->OnPlayOutComplete.Add(this, run);
        loader->OnControllerDisposed.Add(this, run);
    }
    // The hide path drops the member itself below, so the self-clear handler is no longer wanted
    // for this loader.
    loader->OnRequestClear.Remove(this, &AppContent::HandleLoaderClearRequested);
    loader->CloseViewLottoLoader();
    m_ViewLottoLoader.reset();
    // The loaded check is needed as well as the callback check: on the loaded path the function
    // has been moved from, and its state must not be relied upon.
    if (handleHideComplete && !loaded) handleHideComplete();
}

// Shows the blocker screen once and keeps its controller. ShowBlocker() and HideBlocker() then
// only switch that controller, and without this call they have no effect on the screen.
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

// Fades the blocker and switches the black overlay off slightly earlier, after a delay from the
// configuration. Without a ContentManager or its update handle the overlay is left as it is.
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
    // The overlay leaves a tenth of a second ahead of the configured delay: 0.5 gives 0.4 seconds.
    // A delay of 0.05, or 0 when no configuration is loaded, would go negative and is raised to 0.
    handle->CallLaterSeconds(std::max(postAdDelay - 0.1f, 0.0f), Engine::Bound(this, [this] {
                                 if (Engine::IsAlive(BlackOverlayCamera))
                                     BlackOverlayCamera->sceneObject()->SetActive(false);
                             }));
}

// Reacts only when an ad has just started. HandleAdShowStart() sets the flag, the focus loss that
// follows uses it up and raises the blocker, and the focus return lowers it. Leaving the app in
// any other way finds the flag unset and shows no blocker.
void AppContent::HandleFocusLost() {
    if (!m_WasAwayForAd) return;
    m_WasAwayForAd = false;
    ShowBlocker();
}

void AppContent::HandleFocusReturn() {
    Log("HandleFocusReturn");
    HideBlocker();
}

void AppContent::SetNavBarFactory(NavBarFactory factory) {
    NavBarFactoryStore() = std::move(factory);
}

// Sets both the default and the current factory, so it takes effect at once and is also what a
// reset returns to. The factory is copied first and moved second; the other order would store an
// empty default.
void AppContent::SetDefaultNavBarFactory(NavBarFactory factory) {
    DefaultNavBarFactoryStore() = factory;
    NavBarFactoryStore() = std::move(factory);
}

// The factory's product has to be both a navigation bar and a content screen. NavController is set
// only after that cast has succeeded, so a missing or unsuitable bar leaves the previous value
// alone, and the show and hide methods below simply skip a null one.
void AppContent::InitNavBar() {
    const auto& factory = NavBarFactoryStore();
    auto bar = factory ? factory() : nullptr;
    auto screen = std::dynamic_pointer_cast<Tarsil::Content::AbstractContentController>(bar);
    if (!screen) {
        Log("InitNavBar: no navigation bar screen");
        return;
    }
    NavController = bar;
    Make<ShowViewCommand>(screen, CallComplete::OnOpen)->Execute();
}

void AppContent::ShowNavbar() {
    if (NavController) NavController->ShowNavBar();
}

void AppContent::HideNavbar() {
    if (NavController) NavController->HideNavBar();
}

// The count goes up even when no bar exists, so it records requests rather than badges shown.
void AppContent::ShowVipStatus() {
    ++m_ShowVipStatusCount;
    if (NavController) NavController->ShowVipBadges();
}

void AppContent::UpdateNav() {
    if (NavController) NavController->UpdateUniNav();
}

void AppContent::CloseApplication() {
    Engine::Runtime::Quit();
}

// Logs out in a fixed order: close the browser, delete the saved player, hide the screens, then
// restart with the wipe flag set. The flag is set only after the delete has succeeded and is
// consumed by HandleActualRestart().
void AppContent::Logout() {
    ++m_LogoutCount;
    Log("Logout");
    // The browser goes first, so that nothing covers the fatal screen of a failed delete.
    if (InAppBrowserManager) InAppBrowserManager->CloseWebView();
    // A failed delete stops here: the app stays as it is under the fatal screen, whose restart is
    // the way on, rather than restarting into the player it could not remove.
    if (!WipeLocalData()) return;
    if (ContentManager) ContentManager->SetActiveOnAllContentGroupSceneObjects(false);
    m_ShouldWipeUser = true;
    HandleRestart();
}

void AppContent::TrackPromoSuccess(const TrackingParamsPtr& parameters) {
    TrackEventForSet("PROMO_SUCCESS", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackPromoFail(const TrackingParamsPtr& parameters) {
    TrackEventForSet("PROMO_FAIL", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// Builds the parameters for a bare promo key and passes them to the overload above. Media source
// and campaign are sent as empty strings, so the event always has the same set of keys.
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

// Reports "Unrecognized" for type 0 and when there is no user record at all.
std::string AppContent::UserStateForTracking() const {
    return m_UserData && m_UserData->UserType() != 0 ? "Recognized" : "Unrecognized";
}

// Prefers the sequence of the running application and makes one of its own only when there is
// none. The result can therefore be a different object once the application has its sequence, so
// ask again instead of keeping it. DisposeSelf() disposes only the context's own.
std::shared_ptr<Tarsil::Command::SequentialCommand> AppContent::AppResumeSequence() {
    if (auto application = std::dynamic_pointer_cast<Lotto::QuibboApplication>(QuibboApplication.lock());
        application && application->AppResumeSequence())
        return application->AppResumeSequence();
    if (!m_AppResumeSequence) m_AppResumeSequence = Make<Tarsil::Command::SequentialCommand>();
    return m_AppResumeSequence;
}

// Deletes the saved player and, only when that worked, clears the identity held in memory. On
// failure it shows the fatal screen with a restart button and returns false with the pending user
// unchanged, so file and memory keep agreeing.
bool AppContent::WipeLocalData() {
    const std::string path = GetLocalUserDataFilePath();
    // The disk commands' own routine, under the file lock that every save of the player takes: a
    // save being written ends first and cannot bring the file back afterwards. It runs here rather
    // than on the pool so that the callers go on knowing the player is gone.
    const auto result = Tarsil::AssetManagement::DeleteFromDiskCommand::DeletePaths({path});
    if (!result.success) {
        std::string reason = "unknown failure";
        try {
            // Rethrowing is the way to read the message out of a stored exception pointer. A
            // failure without an exception, or one not derived from std::exception, keeps the
            // general text.
            if (result.failure) std::rethrow_exception(result.failure);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        auto vo = Data::GenericErrorDataVO::Create();
        Data::GenericErrorDataVOExtensions::AddHeader(vo, Data::CopyConstants::CP_FE_HEADER, true);
        Data::GenericErrorDataVOExtensions::AddMessage(vo, Data::CopyConstants::CP_FE_UNABLE_TO_LOGOUT, true);
        ShowFatalError(vo, reason, path, "WipeLocalDataFailed", true, false);
        return false;
    }
    ResetPendingUserIdentity();
    return true;
}

// Logs out of Facebook even when there is no pending user. The record is emptied field by field
// instead of being replaced, so whoever else holds the same object sees the cleared values too.
void AppContent::ResetPendingUserIdentity() {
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

// Sends the player's attributes and then the user ID to Leanplum; it needs both the manager and a
// user record. Text attributes that are empty are left out, whereas level and segments are always
// set.
void AppContent::UpdateLeanplumUser() {
    if (!LeanplumManager || !m_UserData) return;
    using Data::TrackingConstants;
    using ::Vexlo::Common::SDK::EmailStripper;
    ::Vexlo::Common::SDK::LeanplumManager::Attributes attributes;
    auto addText = [&attributes](const char* key, const std::string& value) {
        if (!value.empty()) attributes.Set(key, Tarsil::Data::Value(value));
    };
    // Type 2 users are sent as "Friend" instead of by their first name. Without a pending user the
    // name is empty and so is not sent.
    const bool silver = PendingLocalLoadUserData && PendingLocalLoadUserData->UserType == 2;
    addText(TrackingConstants::ATTR_USER_FIRST_NAME,
            silver ? std::string("Friend") : (PendingLocalLoadUserData ? UserFirstName() : std::string()));
    addText(TrackingConstants::ATTR_USER_GMT, EmailStripper::Strip(m_UserData->GMT()));
    addText(TrackingConstants::ATTR_USER_OAT, EmailStripper::Strip(m_UserData->OAT()));
    addText(TrackingConstants::ATTR_USER_CITY, m_UserData->City());
    addText(TrackingConstants::ATTR_USER_STATE, m_UserData->State());
    attributes.Set("UCurrentVexloLevel", Tarsil::Data::Value(m_UserData->Level()));
    // Joins the segments with a comma and a space and no trailing separator: "a" and "b" give "a,
    // b", and no segments give an empty string.
    std::string segments;
    for (const auto& segment : m_UserData->CurrentSegments)
        segments += (segments.empty() ? "" : ", ") + segment;
    attributes.Set(TrackingConstants::ATTR_USER_CURRENT_SEGMENTS, Tarsil::Data::Value(segments));
    // The values name the player: only the keys go to the log.
    std::string shown;
    for (const auto& [key, value] : attributes)
        shown += key + ", ";
    Log("Update Leanplum User: " + shown);
    LeanplumManager->SetUserAttributes(attributes);
    LeanplumManager->SetUserID(EmailStripper::Strip(m_UserData->OAT()));
}

void AppContent::UpdateAppsFlyerUser() {
    if (!AppsFlyerManager || !m_UserData) return;
    AppsFlyerManager->SetUserID(::Vexlo::Common::SDK::EmailStripper::Strip(m_UserData->GMT()));
}

// Answers a single custom action, the full-screen dialog, and ignores other names after logging
// them. DisposeSelf() removes this listener from the manager.
void AppContent::HandleLeanplumCustomMessageReceived(
    Engine::Object*, const ::Vexlo::Common::SDK::LeanplumCustomMessageEventArgs& args) {
    Log("Leanplum Manager Custom Message Recieved " + args.ContextName);
    if (args.ContextName != UI::FullscreenLPDialogController::LP_ACTION_NAME) return;
    if (!ContentManager) {
        Log("No content manager to show the full-screen marketing dialog");
        return;
    }
    ContentManager->Show(Make<UI::FullscreenLPDialogController>(), false);
}

// First half of a restart. The count rises immediately, so outstanding runs are over from here on,
// and the overlay goes black before the delay to cover the change of scene. The real work waits in
// HandleActualRestart().
void AppContent::HandleRestart() {
    ++m_RestartCount;
    Log("HandleRestart");
    if (Engine::IsAlive(BlackOverlayCamera)) BlackOverlayCamera->sceneObject()->SetActive(true);
    auto restart = Engine::Bound(this, [this] { HandleActualRestart(); });
    if (m_UpdateHandle) {
        m_UpdateHandle->CallLaterSeconds(RESTART_DELAY, std::move(restart));
        return;
    }
    // Before Init nothing ticks for this context yet; without a handle of its own the screen would
    // stay black for good.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("App Content");
    m_UpdateHandle->CallLaterFrames(1, std::move(restart));
}

// Second half of a restart: disposes the application object, clears the user after a logout and
// loads the restart scene. The context itself is not disposed, so its services and registrations
// live on into the next start.
void AppContent::HandleActualRestart() {
    Log("HandleActualRestart");
    Login::ZombluUserLoginUtil::ResetForRestart();
    // The member is emptied before the application is disposed, so code running during that
    // disposal no longer finds it here. An application that has already gone is skipped.
    if (auto application = std::exchange(QuibboApplication, {}).lock()) application->Dispose();
    // Set only by Logout(); a plain restart keeps the user. The record is cleared in place and
    // marked for a new authentication check, and the flag is lowered even without a record, so a
    // later restart does not wipe again.
    if (m_ShouldWipeUser) {
        if (m_UserData) {
            m_UserData->SetUserType(-1);
            m_UserData->FacebookID.clear();
            m_UserData->SetIsFullRegistered(false);
            m_UserData->ShouldValidateAuth = true;
            m_UserData->SetGMT("");
            m_UserData->SetIsFacebookConnected(false);
        }
        m_ShouldWipeUser = false;
    }
    IsAppStartUpComplete = false;
    Engine::SceneManager::LoadSceneAsync(RESTART_SCENE_NAME, Engine::LoadSceneMode::Single);
}

// Offers a guest the choice between Facebook, an account and carrying on. Without a ContentManager
// it returns null and none of the handlers is called, so the caller must go on by itself.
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
    // Copied here and again for the close button, so both do the same: closing the dialog counts
    // as continuing as a guest. Moving it would leave the close button with an emptied handler.
    Ext::AddButton(vo, copy("CP_GUE_CONTBUTTON"), handleContinue, false, true);
    Ext::AddCloseButton(vo, handleContinue);
    if (!ContentManager) return nullptr;
    return ContentManager->Show(Make<UI::GuestUpgradeErrorController>(vo), true);
}

// Opens the recovery page in the in-app browser; the argument is not used, so the player enters
// the address on the page. Listening starts before the launch so that an immediate failure is not
// missed.
void AppContent::RecoverForgottenPassword(const std::string&) {
    Log("Recover Forgotten Password");
    if (!InAppBrowserManager) return;
    ListenToPasswordRecovery(true);
    InAppBrowserManager->LaunchWebView(
        Tarsil::Util::URLUtil::AppendQueryParams(Environment + "forgot-password?serverVersion=1.5", "appinfo",
                                                 Engine::Uri::EscapeDataString(AppStatsHex)));
}

// Requires InAppBrowserManager, which is dereferenced unchecked. The handlers are always removed
// first, so asking twice for recovery still leaves one handler per event; with false the method
// stops after the removal.
void AppContent::ListenToPasswordRecovery(bool listen) {
    auto& browser = *InAppBrowserManager;
    browser.OnBrowserMessageReceived.Remove(this, &AppContent::HandlePasswordRecoveryMessage);
    browser.OnBrowserFailed.Remove(this, &AppContent::HandlePasswordRecoveryFailed);
    browser.OnBrowserCancelled.Remove(this, &AppContent::HandlePasswordRecoveryCancelled);
    if (!listen) return;
    browser.OnBrowserMessageReceived.Add(this, &AppContent::HandlePasswordRecoveryMessage);
    browser.OnBrowserFailed.Add(this, &AppContent::HandlePasswordRecoveryFailed);
    browser.OnBrowserCancelled.Add(this, &AppContent::HandlePasswordRecoveryCancelled);
}

// Any message from the page ends the recovery: the first one stops the listening and closes the
// browser, and "externallink" opens a configured page in between. A message without a "url"
// argument passes an empty key, for which no setting is looked up.
void AppContent::HandlePasswordRecoveryMessage(Engine::Object*,
                                               const Browser::InAppBrowserMessageEventArgs& args) {
    ListenToPasswordRecovery(false);
    if (args.Message.path == "externallink") {
        const auto url = args.Message.args.find("url");
        OpenConfiguredExternalLink(url == args.Message.args.end() ? std::string() : url->second);
    }
    InAppBrowserManager->CloseWebView();
}

void AppContent::HandlePasswordRecoveryFailed() {
    using Ext = Data::GenericErrorDataVOExtensions;
    // Detached before the browser is closed, so an event raised by the closing does not come back
    // into these handlers.
    ListenToPasswordRecovery(false);
    InAppBrowserManager->CloseWebView();
    const auto copy = [this](const char* key) {
        return LocaleManager ? LocaleManager->GetCopy(key) : std::string(key);
    };
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, copy("CP_GE_OOPS"), false);
    Ext::AddMessage(vo, copy("CP_GE_PASS_REC"), false);
    Ext::AddButton(vo, copy("CP_GE_OK"), nullptr, false, true);
    ShowGenericError(vo, "UGUI USER LOGIN");
}

void AppContent::HandlePasswordRecoveryCancelled() {
    ListenToPasswordRecovery(false);
    InAppBrowserManager->CloseWebView();
}

// Resolves a setting name, not an address: the page may only choose among the addresses in the
// configuration. Returns false, and opens nothing, when the configuration or key is missing or the
// value is not a web address.
bool AppContent::OpenConfiguredExternalLink(const std::string& settingKey) {
    std::string url;
    if (AppData && AppData->Config && !settingKey.empty())
        url = AppData->Config->Serialization()->DeserializeElement<std::string>(settingKey);
    // The key comes from a web page: only a web address leaves the app, never another app's scheme.
    if (!Tarsil::Util::URLUtil::IsWebAddress(url)) {
        Engine::Log::Warning("External link \"" + settingKey + "\" names no web address; nothing opens");
        return false;
    }
    Platform::ExternalURL::Open(url);
    return true;
}

// Logs every service that passes through here as an error, even when no email address is known and
// nothing is added to the call.
void AppContent::AddEmailParamAndLogService(Tarsil::Net::RESTService& service) {
    Engine::Log::Error("Service Still Requires Email: " + service.ToString());
    if (PendingLocalLoadUserData && !PendingLocalLoadUserData->EmailAddress.empty())
        service.AddParam("email", PendingLocalLoadUserData->EmailAddress);
}

// Takes the context apart from the users down to what they use: path and caches first, then the
// SDK managers, the screens and sound, and the update handle later on. Many members are moved out
// before being disposed, so anything that reads them meanwhile finds null rather than a
// half-disposed object.
void AppContent::DisposeSelf() {
    // From here on the context is no longer the instance (InstanceExists() is false), but reads of
    // Instance() from what its disposal disposes still get it.
    AppContent* const outerDisposing = sz_Disposing;
    sz_Disposing = this;
    // Only the current instance gives up the slot; disposing an older context must not remove its
    // successor. The caller has to hold a shared pointer, since this may release the last stored
    // one.
    if (SZ_INSTANCE.get() == this) SZ_INSTANCE.reset();
    UnsubscribeFromPath();
    m_CurrentPathController.reset();
    if (m_TextureManager) m_TextureManager->Dispose();
    if (m_MemoryCacheManager) m_MemoryCacheManager->Dispose();
    m_TextureManager.reset();
    m_MemoryCacheManager.reset();
    if (auto keno = std::move(m_KenoController)) keno->Dispose();
    if (AppsFlyerManager) AppsFlyerManager->Dispose();
    if (TRUSTeSDK) TRUSTeSDK->Dispose();
    if (PushNotificationManager) PushNotificationManager->Dispose();
    if (InAppBrowserManager) InAppBrowserManager->Dispose();
    if (TutorialManager) TutorialManager->Dispose();
    if (auto manager = std::move(KenoPathManager)) manager->Dispose();
    AppsFlyerManager.reset();
    TRUSTeSDK.reset();
    PushNotificationManager.reset();
    TutorialManager.reset();
    if (m_HUDMediator) m_HUDMediator->Unregister(this);
    if (LeanplumManager)
        LeanplumManager->OnCustomMessageReceived.Remove(this,
                                                        &AppContent::HandleLeanplumCustomMessageReceived);
    LeanplumManager.reset();
    TrackingManager.reset();
    // Listeners go before the content is disposed, so no user change is announced to screens that
    // are being taken down.
    OnUserChanged.Clear();
    m_DialogRequests.clear();
    m_ViewLottoLoader.reset();
    m_BlockerController.reset();
    DisposeAdsController();
    // The screens go after the ads controller and before the music and audio they may still use.
    if (auto manager = std::move(ContentManager)) manager->Dispose();
    if (auto music = std::move(MusicPlayer)) music->Dispose();
    if (auto audio = std::move(AudioManager)) audio->Dispose();
    m_KenoProgressBarHUDController.reset();
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    if (auto deeplinks = std::move(m_DeeplinkController)) deeplinks->Dispose();
    m_HandleIWECashImageComplete = nullptr;
    if (m_AppResumeSequence) m_AppResumeSequence->Dispose();
    m_AppResumeSequence.reset();
    NavController.reset();
    QuibboApplication.reset();
    // The base class step stays last, after all members have been dealt with, and only then is the
    // disposing marker restored.
    DisposePostLogin();
    TAbstractDisposable::DisposeSelf();
    sz_Disposing = outerDisposing;
}

// --- Lobby tiles and completed paths -------------------------------------------------------------

void AppContent::StoreTileData(const std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>& tiles) {
    std::map<int32_t, std::shared_ptr<Data::AppLobbyTileDataVO>> byId;
    for (const auto& tile : tiles)
        if (tile) byId[tile->TileID] = tile;
    m_LobbyTileData = std::move(byId);
}

// Never returns null: an unknown id is logged and answered with a blank record. That record is not
// stored, so changes made to it are lost.
std::shared_ptr<Data::AppLobbyTileDataVO> AppContent::GetTileDataForTileId(int32_t tileId) const {
    if (auto it = m_LobbyTileData.find(tileId); it != m_LobbyTileData.end()) return it->second;
    Engine::Log::Error("Did not find data for tile id: " + std::to_string(tileId));
    return Make<Data::AppLobbyTileDataVO>();
}

void AppContent::AddTilePathCompletion(const std::shared_ptr<Path::PathCompletionBonusVO>& bonus) {
    m_TilePathCompletions.push_back(bonus);
}

// Hands over the collected bonuses and empties the list in one step, so each bonus is delivered
// once; a second call straight afterwards returns an empty list.
std::vector<std::shared_ptr<Path::PathCompletionBonusVO>> AppContent::DumpTilePathCompletions() {
    return std::exchange(m_TilePathCompletions, {});
}

// --- The keno HUD on the HUD bus -------------------------------------------------------------------

void AppContent::SetKenoHudShower(KenoHudShower shower) {
    TheKenoHudShower() = std::move(shower);
}

void AppContent::SetDefaultKenoHudShower(KenoHudShower shower) {
    TheDefaultKenoHudShower() = shower;
    TheKenoHudShower() = std::move(shower);
}

// Goes out through the mediator given by the caller, with this context as the sender.
bool AppContent::SendMessage(Mediator::IMediator& mediator, const std::string& message,
                             const Mediator::MessageData& data) {
    Log("SendMessage: " + message + ", " + Mediator::MessageDataText(data));
    return mediator.DistributeMessage(this, message, data);
}

// Turns HUD bus messages into calls on the keno HUD, bringing it up first where the message needs
// it. The result tells whether the message was one of those handled here; it is true even if the
// HUD could not be shown.
bool AppContent::ReceiveMessage(const std::string& message, const Mediator::MessageData& data) {
    using Data::MediatorConstants;
    using HUD = std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD>;
    Log("ReceiveMessage: " + message + ", " + Mediator::MessageDataText(data));
    // The stored type must match exactly, since any_cast does no conversion: a text message has to
    // carry a std::string, and a character pointer would throw. The data is taken out before the
    // HUD is touched, so a wrong payload shows nothing.
    auto dataAs = [&]<typename T>(std::type_identity<T>) {
        if (const T* value = std::any_cast<T>(&data)) return *value;
        throw std::invalid_argument("Wrong data for the message " + message);
    };
    if (message == MediatorConstants::SHOW_KENO_HUD_CONTEST_ENTRIES) {
        auto response = dataAs(std::type_identity<std::shared_ptr<Data::SubmitKenoCardSRVO>>{});
        ShowKenoHud([response](const HUD& hud) { hud->ShowContestEntrySubmissions(response); });
    } else if (message == MediatorConstants::SHOW_KENO_HUD_SUBMISSION_BAR) {
        auto text = dataAs(std::type_identity<std::string>{});
        ShowKenoHud([text](const HUD& hud) { hud->ShowSubmissionBar(text); });
    } else if (message == MediatorConstants::HIDE_KENO_HUD_SUBMISSION_BAR) {
        // Hiding acts only on a HUD that is already up; it would be pointless to bring one up
        // merely to hide its bar.
        if (m_KenoProgressBarHUDController && !m_KenoProgressBarHUDController->IsDisposed())
            m_KenoProgressBarHUDController->HideSubmissionBar();
    } else if (message == MediatorConstants::SHOW_KENO_HUD_PROGRESS_BAR) {
        ShowKenoHud(Engine::Bound(this, [this](const HUD& hud) {
            static const std::vector<std::shared_ptr<Data::ProgressBarElementVO>> none;
            // The progress is read when the HUD is ready rather than when the message came, so
            // changes made during the play-in are included. Without a controller an empty list is
            // shown.
            hud->ShowProgressBar(m_KenoController ? m_KenoController->Progress() : none);
        }));
    } else if (message == MediatorConstants::RESET_KENO_HUD_PROGRESS_BAR) {
        ShowKenoHud([](const HUD& hud) { hud->Reset(); });
    } else {
        return false;
    }
    return true;
}

bool AppContent::IsKenoHudUp() const {
    return m_KenoProgressBarHUDController && !m_KenoProgressBarHUDController->IsDisposed();
}

// Runs the callback with the HUD, at once if one is up and otherwise after a new one has played
// in. If no shower is registered, or the shower returns no HUD, the callback is never run, so
// callers must not wait for it.
void AppContent::ShowKenoHud(
    std::function<void(const std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD>&)> onShowComplete) {
    if (m_KenoProgressBarHUDController && !m_KenoProgressBarHUDController->IsDisposed()) {
        onShowComplete(m_KenoProgressBarHUDController);
        return;
    }
    const auto& shower = TheKenoHudShower();
    if (!shower) {
        Log("ShowKenoHud: the keno HUD screen is not available");
        return;
    }
    // Static, so that the reference bound on the next line still has a living list behind it when
    // there is no keno controller.
    static const std::vector<std::shared_ptr<Data::ProgressBarElementVO>> none;
    const auto& progress = m_KenoController ? m_KenoController->Progress() : none;
    // Kept before its play-in ends, so that a message meanwhile acts on this HUD at once. The
    // play-in callback, which the HUD holds, holds the HUD only weakly; a play-in that ends before
    // the HUD is handed back acts once it is.
    struct Showing {
        std::weak_ptr<::Vexlo::Keno::IKenoProgressBarHUD> hud;
        bool handedBack = false;
        bool playedIn = false;
        std::function<void(const std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD>&)> onShowComplete;
    };
    auto showing = std::make_shared<Showing>();
    showing->onShowComplete = std::move(onShowComplete);
    // There are two possible orders. If the play-in ends later, handedBack is already true and
    // this callback completes the request. If it ends inside the shower call, only playedIn is
    // noted here and the last line of the method completes it. Either way it completes once.
    auto hud = shower(progress, Engine::Bound(this, [showing] {
                          showing->playedIn = true;
                          if (!showing->handedBack) return;
                          if (auto shown = showing->hud.lock()) showing->onShowComplete(shown);
                      }));
    // Stored even when the shower returned null; IsKenoHudUp() is then false and the next message
    // tries again.
    m_KenoProgressBarHUDController = hud;
    showing->hud = hud;
    showing->handedBack = true;
    if (showing->playedIn && hud) showing->onShowComplete(hud);
}

// --- Ad events -----------------------------------------------------------------------------------

void AppContent::HandleAdShowSuccess(const std::string& networkName) {
    TrackAdSuccess(networkName);
    TrackCatchAllAdComplete();
}

// Raises the flag that HandleFocusLost() uses up, which is how the blocker appears for ads but not
// for other interruptions.
void AppContent::HandleAdShowStart(const std::string& networkName) {
    m_WasAwayForAd = true;
    TrackAdStart(networkName);
}

// --- Tracking --------------------------------------------------------------------------------------

void AppContent::TrackEventForSet(const std::string& event, const TrackingParamsPtr& parameters,
                                  const std::vector<std::string>& sdkSet) {
    if (TrackingManager) TrackingManager->TrackEvent(event, parameters, sdkSet);
}

void AppContent::TrackOneArgument(const std::string& event) {
    if (TrackingManager) TrackingManager->TrackEvent(event);
}

// Picks the event name by network: "mopub" takes the first name, "appnexus" the second, and any
// other network ends the method without tracking. Source is always sent as "n/a", and so is the
// error when withError is set, so no real error text is included.
void AppContent::TrackAdEvent(const std::string& networkName, const char* mopubEvent,
                              const char* appnexusEvent, bool withError) {
    const char* event = networkName == NETWORK_MOPUB      ? mopubEvent
                        : networkName == NETWORK_APPNEXUS ? appnexusEvent
                                                          : nullptr;
    if (!event) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)[Data::TrackingConstants::PARAM_SOURCE] = std::string("n/a");
    if (withError) (*parameters)[Data::TrackingConstants::PARAM_ERROR] = std::string("n/a");
    TrackEventForSet(event, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackAdStart(const std::string& networkName) {
    using T = Data::TrackingConstants;
    TrackAdEvent(networkName, T::MOPUB_VIDEO_START, T::APPNEXUS_INTERSTITIAL_START, false);
}

void AppContent::TrackAdSuccess(const std::string& networkName) {
    using T = Data::TrackingConstants;
    TrackAdEvent(networkName, T::MOPUB_VIDEO_COMPLETE, T::APPNEXUS_INTERSTITIAL_COMPLETE, false);
}

void AppContent::TrackAdFailure(const std::string& networkName) {
    using T = Data::TrackingConstants;
    TrackAdEvent(networkName, T::MOPUB_VIDEO_ERROR, T::APPNEXUS_INTERSTITIAL_ERROR, true);
}

// Needs no network name; it counts each completed ad once in addition to the network's own event.
void AppContent::TrackCatchAllAdComplete() {
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)[Data::TrackingConstants::PARAM_SOURCE] = std::string("n/a");
    TrackEventForSet(Data::TrackingConstants::CATCHALL_AD_DISPLAYED, parameters,
                     Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackAppLobbyLoad() {
    TrackEventForSet("APP_LOBBY_LOAD", nullptr, Data::TrackingConstants::SDK_LOTTO_AF_SET);
}

void AppContent::TrackLaunchPromo(const std::string& promo) {
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Promo-Key"] = promo;
    (*parameters)["Media-Source"] = std::string();
    (*parameters)["Campaign "] = std::string();
    (*parameters)["UserState"] = UserStateForTracking();
    TrackEventForSet(Data::TrackingConstants::PROMO_LAUNCH, parameters,
                     Data::TrackingConstants::SDK_LOTTO_SET);
}

// The amount is stored as the unsigned 64-bit number it arrives as, not as formatted text.
void AppContent::TrackCatchAllWinCash(uint64_t cash) {
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Won"] = cash;
    TrackEventForSet(Data::TrackingConstants::CATCHALL_WINCASH, parameters,
                     Data::TrackingConstants::SDK_LOTTO_SET);
}

void AppContent::TrackCatchAllVexloAccount() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_VEXLOACCOUNT);
}
void AppContent::TrackCatchAllFBAccount() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_FBACCOUNT);
}
void AppContent::TrackCatchAllRedeem() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_REDEEM);
}
void AppContent::TrackMainMenuTokenExchange() {
    TrackOneArgument(Data::TrackingConstants::MAINMENU_TOKEN_EXCHANGE);
}
void AppContent::TrackCatchAllUserRegistered() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_USERREGISTERED);
}
void AppContent::TrackCatchAllBigWinTokens() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_BIGWIN_TOKENS);
}
void AppContent::TrackCatchAllLottoCardComplete() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_LOTTOCARDCOMPLETE);
}
void AppContent::TrackCatchAllScratchCardComplete() {
    TrackOneArgument(Data::TrackingConstants::CATCHALL_SCRATCHCARDCOMPLETE);
}

// Fills a tracking name into an event template. The name is upper-cased, every occurrence of the
// token is replaced, and the spaces of the whole result become underscores, those of the template
// included: the name "Big Win" goes in as "BIG_WIN".
std::string AppContent::TrackingEventName(const std::string& eventTemplate, const std::string& trackingName) {
    std::string upper = trackingName;
    // The character is taken as unsigned because toupper() is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string name = eventTemplate;
    const std::string token = Data::TrackingConstants::TOKEN_TRACKING_NAME;
    // The search resumes behind the inserted text, so a name that itself contains the token cannot
    // make the loop run for ever.
    for (size_t at = name.find(token); at != std::string::npos; at = name.find(token, at + upper.size()))
        name.replace(at, token.size(), upper);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// --- Web pages and sharing -------------------------------------------------------------------------

std::string AppContent::AddressForLog(const std::string& url) const {
    // The query carries the player's ids; some page addresses start it with "&".
    return url.substr(0, url.find_first_of("?&#"));
}

// Gives the GMT or the email hash, escaped for use in a query. Without a user record it is empty,
// so the addresses built from it keep their parameter names with no values.
std::string AppContent::CredentialsValue(bool gmt) const {
    if (!m_UserData) return "";
    return Engine::Uri::EscapeDataString(gmt ? m_UserData->GMT() : m_UserData->EmailHash());
}

// An empty address is logged but opens nothing. Only the shortened form goes to the log, while the
// browser gets the full address with its ids.
void AppContent::ShowNativeWebview(const std::string& url, bool showControls) {
    Log("ShowNativeWebview: " + AddressForLog(url) + ", " + (showControls ? "True" : "False"));
    if (url.empty()) return;
    Platform::WebView::NativeWebView::Current()->Open(url);
}

// Only gold users may redeem; others are sent to sign in and nothing is tracked for them. For gold
// users both events are sent before the configuration is checked, so an attempt is counted even if
// the page cannot open.
void AppContent::RedeemTokens(const std::string& regPath) {
    if (!m_UserData || m_UserData->UserType() != USER_TYPE_GOLD) {
        StartAccountSignIn(1, regPath);
        return;
    }
    TrackCatchAllRedeem();
    TrackMainMenuTokenExchange();
    if (!AppData || !AppData->Config) {
        Log("RedeemTokens: no configuration");
        return;
    }
    // The page reads the pairs in this shape, "&gmt=" first and "?emh=" second, whatever the
    // configured address holds.
    ShowNativeWebview(AppData->Config->VexloRedeemURL() + "&gmt=" + CredentialsValue(true) +
                          "?emh=" + CredentialsValue(false),
                      true);
}

void AppContent::ShowRewards() {
    if (!AppData || !AppData->Config) {
        Log("ShowRewards: no configuration");
        return;
    }
    ShowNativeWebview(AppData->Config->VexloRewardsURL + "&gmt=" + CredentialsValue(true) +
                          "?emh=" + CredentialsValue(false),
                      true);
}

// Joins with "&" if the address already has a query and with "?" if not: "page" becomes
// "page?emh=E&gmt=G", and "page?a=1" becomes "page?a=1&emh=E&gmt=G".
std::string AppContent::AppendCredentials(const std::string& url) const {
    return url + (url.find('?') != std::string::npos ? "&" : "?") + "emh=" + CredentialsValue(false) +
           "&gmt=" + CredentialsValue(true);
}

// Opens the account page for fully registered users and for types that need no sign-in; guests,
// gold and Facebook-only users who are not fully registered sign in first. For example, type 1
// without full registration goes to sign-in, while type 2 opens the page directly.
void AppContent::HandleAppMenuViewVexloAccount(const std::shared_ptr<AppMenu::AppMenuItemVO>& item,
                                               const std::string& regPath) {
    HideAppMenu();
    TrackCatchAllVexloAccount();
    const int32_t type = m_UserData ? m_UserData->UserType() : -1;
    const bool signInFirst =
        type == USER_TYPE_GOLD || type == USER_TYPE_FACEBOOK_ONLY || type == USER_TYPE_GUEST;
    if ((m_UserData && m_UserData->IsFullRegistered()) || !signInFirst) {
        ShowNativeWebview(
            Environment + "my-account?emh=" + CredentialsValue(false) + "&gmt=" + CredentialsValue(true),
            true);
        return;
    }
    StartAccountSignIn(0, regPath);
}

// A registered starter replaces the normal sign-in completely; the two never both run. An engine
// reset removes the starter.
void AppContent::StartAccountSignIn(int32_t loginContext, const std::string& regPath) {
    if (const auto& starter = TheAccountSignInStarter()) {
        starter(loginContext, regPath);
        return;
    }
    Login::ZombluUserLoginUtil::AfterLoginViaVexlo(loginContext, regPath);
}

void AppContent::SetAccountSignInStarter(AccountSignInStarter starter) {
    TheAccountSignInStarter() = std::move(starter);
}

// The address and the message are joined by a line break and escaped together, so an "&" or "#"
// inside either cannot end the text parameter early. The base address can be overridden in the
// settings.
void AppContent::ShareTwitter(const std::string& url, const std::string& message) {
    const std::string intent =
        Tarsil::Core::Settings::Get(SETTING_TWEET_INTENT_URL, "https://share.vexlo.example/intent/tweet");
    Platform::ExternalURL::Open(intent + "?text=" + Engine::Uri::EscapeDataString(url + "\n" + message) +
                                "&lang=" + Engine::Uri::EscapeDataString("en"));
}

void AppContent::ShareFacebookLink(const std::string& url, const std::string& title,
                                   const std::string& description) {
    auto sdk = Platform::Facebook::FacebookSDK::Current();
    if (!sdk) return;
    sdk->SetShareDialogMode(Platform::Facebook::ShareDialogMode::Automatic);
    sdk->ShareLink(url, title, description, std::string(), nullptr);
}

void AppContent::CopyDeeplinkToClipboard(const std::string& deeplink) {
    Engine::Clipboard::SetSystemCopyBuffer(deeplink);
}

// Only one completion callback is kept, so a second load started before the first has ended
// replaces it, and whichever load finishes first runs the newer one. A failed load completes too
// and leaves any earlier image in place.
void AppContent::LoadIWECashImage(const std::string& url, std::function<void()> handleComplete) {
    m_HandleIWECashImageComplete = std::move(handleComplete);
    auto service = Make<Net::DownloadTextureService>(url);
    // The success callback needs the service for its texture but holds it only weakly; a strong
    // reference would let the service keep itself alive through its own callback.
    std::weak_ptr<Net::DownloadTextureService> weakService = service;
    service->Call(
        Engine::Bound(this,
                      [this, weakService](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                          if (auto done = weakService.lock(); done && done->Texture)
                              m_IWECashImage = done->Texture;
                          FinishIWECashImage();
                      }),
        Engine::Bound(this, [this](Engine::Object*,
                                   const Tarsil::Net::RESTServiceEventArgs&) { FinishIWECashImage(); }),
        nullptr, true);
}

void AppContent::FinishIWECashImage() {
    // The member is emptied before the call, so the callback runs once and may itself start
    // another load without having its new callback erased.
    if (auto callback = std::exchange(m_HandleIWECashImageComplete, nullptr)) callback();
}

// --- Deep links ------------------------------------------------------------------------------------

void AppContent::HandleDeeplinkLocation(const std::string& targetLocation,
                                        const std::string& leavingLocation) {
    if (!m_DeeplinkController) {
        Log("HandleDeeplinkLocation before Init: " + targetLocation);
        return;
    }
    m_DeeplinkController->GoToLocation(targetLocation, leavingLocation);
}

void AppContent::SetKenoPathStarter(std::function<void()> starter) {
    TheKenoPathStarter() = std::move(starter);
}

// Tells the caller whether a registered starter took over the keno path. On false nothing has been
// started and the caller has to do it itself; StartTilePathOverride() below follows the same rule.
bool AppContent::StartKenoPathOverride() {
    const auto& starter = TheKenoPathStarter();
    if (!starter) return false;
    starter();
    return true;
}

// False before Init() as well as for locations the controller does not know, so a false answer
// early on says nothing about the location.
bool AppContent::HandlesDeeplinkLocation(const std::string& targetLocation) const {
    return m_DeeplinkController && m_DeeplinkController->HandlesLocation(targetLocation);
}

void AppContent::SetTilePathStarter(TilePathStarter starter) {
    TheTilePathStarter() = std::move(starter);
}

bool AppContent::StartTilePathOverride(const std::shared_ptr<Data::PathDataVO>& data) {
    const auto& starter = TheTilePathStarter();
    if (!starter) return false;
    starter(data);
    return true;
}

}  // namespace Vexlo::Lotto

namespace Vexlo::Lotto {

// Mutes the sound and marks the player as away. Every suspend needs a matching resume, since the
// master mute stays on until then; the flag is set even without an AudioManager.
void AppContent::SimulateAppSuspend() {
    if (AudioManager) AudioManager->SetIsMasterMuted(true);
    IsOutOfExperience = true;
}

void AppContent::SimulateAppResume() {
    HandleOnAdResumeExperience();
}

// Undoes SimulateAppSuspend() and also serves as the return from an ad. It sets fixed values and
// counts nothing, so one call ends any number of suspends and an extra call does no harm.
void AppContent::HandleOnAdResumeExperience() {
    if (AudioManager) AudioManager->SetIsMasterMuted(false);
    IsOutOfExperience = false;
}

}  // namespace Vexlo::Lotto
