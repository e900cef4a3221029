/*
 * Brings up the app's services in a fixed order and then answers the events of the running app:
 * focus, the back key, the connection and failed asset libraries. The set-up runs from Init
 * through CompleteInit to InitPreloader, which subscribes the handlers and shows the first screen.
 * Results that others need are placed in AppContent. The handlers share two dialog pointers, which
 * decide whether the loader and blocker layers show, and the pending player record, which tells a
 * new player's link from a known one. DisposeSelf takes the subscriptions back.
 */
#include "shell/app/QuibboApplication.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "ads/promo/PromoUtil.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/LibraryHandle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "framework/android/BuildNumberPlugin.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"
#include "platform/crash/CrashReporting.h"
#include "platform/device/RuntimePlatform.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/InternetConnectionManager.h"
#include "server/net/ServerConstants.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/ViewPreloaderController.h"

namespace Vexlo::Lotto {

using Data::CopyConstants;
using Data::GenericErrorDataVOExtensions;
using Data::UIConstants;
using Tarsil::Caching::CachingConstants;
using ::Vexlo::Common::Promo::PromoUtil;

namespace {
// Initialising this constant is what registers the component; its value is not read here.
const bool s_Registered = Engine::ComponentRegistry::Register<QuibboApplication, Tarsil::Core::TApplication>(
    "Vexlo.Lotto.QuibboApplication");

// Names the push queue that the resume checks go through twice: first for a new player, then for
// promo keys.
constexpr char PUSH_PROMO_KEY[] = "promo";

// Holds a weak pointer, so remembering the live application does not keep it alive. The static
// inside the function is created at the first call, which makes it independent of the order in
// which other static objects start.
std::weak_ptr<QuibboApplication>& LiveApplication() {
    static std::weak_ptr<QuibboApplication> live;
    return live;
}

// Only a root object is kept by itself; one under the application's root goes with it.
void KeepAcrossSceneLoads(const std::shared_ptr<Engine::SceneObject>& object) {
    if (!object->transform()->parent()) object->KeepAcrossSceneLoads();
}

bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// An address as a log line may show it: without its query, which can carry player ids.
std::string WithoutQuery(const std::optional<std::string>& url) {
    if (!url) return "";
    const auto q = url->find('?');
    return q == std::string::npos ? *url : url->substr(0, q);
}
}  // namespace

// The build number comes first and the platform's name last: build 41 on a platform named X gives
// 41_PROD_X.
std::string QuibboApplication::CrashReportingVersion(const std::string& buildNumber) {
    return buildNumber + "_PROD_" + Platform::RuntimePlatform::Current().Name();
}

// Lets one application live at a time. A second one destroys its own scene object and returns
// before the base class's OnCreate, leaving the record of the first untouched. An earlier
// application that is gone or already disposed does not count, so a new one can take its place.
void QuibboApplication::OnCreate() {
    auto live = LiveApplication().lock();
    if (live && live.get() != this && !live->IsDisposed()) {
        // Set before the destroy, because DisposeSelf reads it to leave the first application's
        // services alone.
        m_IsDuplicate = true;
        if (auto own = SceneObject()) Engine::Runtime::Destroy(own);
        return;
    }
    LiveApplication() = std::static_pointer_cast<QuibboApplication>(shared_from_this());
    TApplication::OnCreate();
}

void QuibboApplication::ConfigureRequiredLibraries(std::vector<std::string>& requiredLibraries) {
    requiredLibraries.push_back("LibraryAudioCommon");
}

void QuibboApplication::Init() {
    TApplication::Init();
    // Must exist before InitPreloader subscribes the resume handler, which uses the sequence
    // without a null check.
    if (!m_AppResumeSequence) m_AppResumeSequence = Make<Tarsil::Command::SequentialCommand>();
    ForceLandscape(Engine::Bound(this, [this] { CompleteInit(); }));
}

// Sets the orientation and continues within the same call, without waiting for the screen to turn;
// ForceAndFixLandscape is the variant that waits.
void QuibboApplication::ForceLandscape(const std::function<void()>& completeInit) {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    completeInit();
}

namespace {
constexpr Engine::ScreenOrientation FIX_LANDSCAPE_STEPS[] = {Engine::ScreenOrientation::LandscapeLeft,
                                                             Engine::ScreenOrientation::Portrait,
                                                             Engine::ScreenOrientation::LandscapeLeft};
constexpr float FIX_LANDSCAPE_SETTLE_SECONDS = 0.5f;
}  // namespace

// Turns the screen to landscape, to portrait and back to landscape, and calls completeInit only
// after the last turn has settled. The handle that times the waits is created once and used again
// by later calls.
void QuibboApplication::ForceAndFixLandscape(const std::function<void()>& completeInit) {
    if (!m_OrientationHandle)
        m_OrientationHandle = Tarsil::DelayedExecution::UpdateHandle::Create("Fix Landscape");
    TurnScreen(0, completeInit);
}

// Performs one turn and schedules the next: it sets the orientation, waits until the screen
// reports it, lets half a second pass and calls itself with the next index. Steps 0, 1 and 2 turn
// the screen and step 3 calls completeInit, so the whole sequence takes at least 1.5 seconds.
void QuibboApplication::TurnScreen(size_t step, std::function<void()> completeInit) {
    if (step >= std::size(FIX_LANDSCAPE_STEPS)) {
        if (completeInit) completeInit();
        return;
    }
    const auto orientation = FIX_LANDSCAPE_STEPS[step];
    Engine::Screen::SetOrientation(orientation);
    WaitForOrientation(orientation, Engine::Bound(this, [this, step, completeInit = std::move(completeInit)] {
                           m_OrientationHandle->CallLaterSeconds(
                               FIX_LANDSCAPE_SETTLE_SECONDS, Engine::Bound(this, [this, step, completeInit] {
                                   TurnScreen(step + 1, completeInit);
                               }));
                       }));
}

// Looks at the reported orientation once per frame for as long as it takes. When the screen
// already has it, the continuation runs within this call, before any frame has passed.
void QuibboApplication::WaitForOrientation(Engine::ScreenOrientation orientation,
                                           std::function<void()> then) {
    if (Engine::Screen::orientation() == orientation) {
        then();
        return;
    }
    m_OrientationHandle->CallLaterFrames(1, Engine::Bound(this, [this, orientation, then = std::move(then)] {
                                             WaitForOrientation(orientation, then);
                                         }));
}

// The order matters. The app context comes first, because later steps store their results in it;
// the content root is found before the content manager hangs its groups from it. InitPreloader
// comes last, since it shows a screen through the content manager and lets events in.
void QuibboApplication::CompleteInit() {
    InitAppContent();
    InitCacheGroups();
    InitTweenEngine();
    InitEnvironment();
    InitBuildNumber();
    InitContentRoot();
    InitCameras();
    InitContentManager();
    InitEventSystem();
    InitAudioManager();
    InitLocaleManager();
    InitPreloader();
}

void QuibboApplication::InitAppContent() {
    if (AppContent::InstanceExists()) AppContent::Instance()->Dispose();
    auto app = AppContent::Instance();
    app->QuibboApplication = std::static_pointer_cast<QuibboApplication>(shared_from_this());
    app->Init();
    // The sign-in flow saves the player it signs in to the device's player file.
    Login::ZombluUserLoginUtil::SaveCommandFactory = [] { return Make<Command::SaveLocalUserDataCommand>(); };
}

void QuibboApplication::InitCacheGroups() {
    auto cache = Tarsil::AssetManagement::AssetManager::Instance()->CacheManager();
    if (!cache) return;
    // The product is 10485760 bytes. Of the groups below, only CG_UIImages and CG_LottoDS are held
    // to it; the others have no size limit.
    constexpr int64_t tenMiB = 10 * 1024 * 1024;
    const int64_t unlimited = CachingConstants::MAX_BYTES_UNLIMITED;
    // Items of the groups without an expiry never expire.
    const struct {
        const char* id;
        int64_t maxBytes;
        Tarsil::System::TimeSpan expiry;
    } groups[] = {
        {"CG_UIImages", tenMiB, CachingConstants::EXPIRY_NONE()},
        {"CG_Contests", unlimited, CachingConstants::EXPIRY_THIRTY_DAYS()},
        {"CG_KenoSlotMachines", unlimited, CachingConstants::EXPIRY_NONE()},
        {"CG_LottoDS", tenMiB, CachingConstants::EXPIRY_NONE()},
        {"CG_ScratchCardsBingo", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_KenoCards", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_LottoCards", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_PowerBall", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_ScratchCardsDuzUduDira", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_SlotMachines", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_ScratchCardsTicTacToe", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_KenoScratchCards", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_ScratchCardsDorovedarOred", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_ScratchCards", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
        {"CG_GiftPackLobby", unlimited, CachingConstants::EXPIRY_PATH_GAME_ASSETS()},
    };
    for (const auto& g : groups)
        cache->InitCacheGroup(g.id, g.maxBytes, g.expiry, false);
}

void QuibboApplication::InitTweenEngine() {
    Engine::Tweening::Tweens::Init();
}

void QuibboApplication::InitEnvironment() {
    auto app = AppContent::Instance();
    // An environment that is already set is kept together with its slot-service setting: this one
    // test decides for both, so the two are not mixed from different sources.
    if (!app->Environment.empty()) return;
    app->Environment = Data::ServerConstants::ENVIRONMENT_PROD();
    app->SlotServicesEnvironment = Data::ServerConstants::SLOT_SERVICE_ENV_PROD();
}

void QuibboApplication::InitBuildNumber() {
    auto app = AppContent::Instance();
    app->BuildNumber = Tarsil::Plugins::BuildNumberPlugin::GetBuildNumber();
    // Crash reporting is started outside the editor only. The build number has to be stored before
    // this, as the reported version is made from it; an unset project id is passed on as an empty
    // text.
    if (!Platform::RuntimePlatform::Current().isEditor)
        Platform::CrashReporting::Start(Tarsil::Core::Settings::Get(SETTING_CRASH_REPORTING_PROJECT_ID, ""),
                                        CrashReportingVersion(app->BuildNumber));
}

void QuibboApplication::InitContentRoot() {
    auto root = Engine::SceneObject::Find(CONTENT_ROOT_UGUI);
    // A missing root does not stop the start: m_UGUIContentRoot stays empty and is handed on like
    // that when the content groups are created.
    if (!root) return;
    m_UGUIContentRoot = root->transform();
    KeepAcrossSceneLoads(root);
}

void QuibboApplication::InitCameras() {
    auto app = AppContent::Instance();
    // The overlay is optional and its absence passes silently, while a missing 2D camera is logged
    // as an error. Neither stops the start. The overlay is switched off only after its camera has
    // been taken and stored, so it is ready for use but starts hidden.
    if (auto overlay = Engine::SceneObject::Find(CAMERA_BLACK_OVERLAY)) {
        m_BlackOverlayCamera = overlay->GetComponent<Engine::Camera>();
        app->BlackOverlayCamera = m_BlackOverlayCamera;
        KeepAcrossSceneLoads(overlay);
        overlay->SetActive(false);
    }
    auto ui = Engine::SceneObject::Find(CAMERA_2D_UGUI);
    app->Camera2D_UGUI = ui ? ui->GetComponent<Engine::Camera>() : nullptr;
    if (!app->Camera2D_UGUI) Engine::Log::Error("Camera with tag Camera2DUGUI was not found.");
}

void QuibboApplication::InitContentManager() {
    auto app = AppContent::Instance();
    app->ContentManager = Make<Tarsil::Content::ContentManager>();
    ContentGroupTable::CreateContentGroups(*app->ContentManager, m_UGUIContentRoot);
}

void QuibboApplication::InitEventSystem() {
    if (!Engine::SceneObject::Find(EVENT_SYSTEM)) {
        Engine::Log::Error("EventSystem with tag FWEventSystem was not found.");
        return;
    }
    auto mode = Tarsil::AssetManagement::AssetManager::Instance()->CurrentAssetMode();
    // Without an asset mode the multiplier counts as 1. The threshold is ten times the multiplier,
    // rounded to whole pixels with halves going up: 1 gives 10, 1.5 gives 15 and 0.25 gives 3.
    const float multiplier = mode ? mode->AssetMultiplier : 1.0f;
    Engine::UI::EventSystem::SetPixelDragThreshold(static_cast<int32_t>(std::lround(multiplier * 10.0f)));
}

void QuibboApplication::InitAudioManager() {
    auto app = AppContent::Instance();
    app->AudioManager = Tarsil::Audio::AudioManager::Create();
    app->MusicPlayer = Make<Tarsil::Audio::MusicPlayer>(app->AudioManager, -2);
}

void QuibboApplication::InitLocaleManager() {
    auto app = AppContent::Instance();
    app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    // The default texts go in at once, because the handlers subscribed in InitPreloader can raise
    // dialogs whose texts are named by copy constants.
    CopyConstants::InitDefaultCopy(app->LocaleManager);
}

void QuibboApplication::InitPreloader() {
    OnAppLostFocus.Add(this, &QuibboApplication::HandleOnAppPaused);
    OnAppGainedFocus.Add(this, &QuibboApplication::HandleOnAppResumed);
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("Android Quit Check");
    m_UpdateHandle->OnUpdate.Add(this, &QuibboApplication::HandleCheckForAndroidKeyBack);
    OnAppQuitting.Add(this, &QuibboApplication::HandleOnAppQuiting);
    // Subscribed before the preloader is shown, so that a library failing from then on reaches the
    // handler. The token is kept for DisposeSelf, which removes this subscription by it.
    m_LibraryErrorToken = Tarsil::AssetManagement::AssetManager::Instance()->OnLibraryError.Add(
        this, &QuibboApplication::HandleOnLibraryError);

    AppContent::Instance()->ContentManager->Show(Make<UI::ViewPreloaderController>(), false);

    auto connection = Net::InternetConnectionManager::Instance();
    connection->OnConnectionLost.Add(this, &QuibboApplication::HandleOnConnectionLost);
    connection->OnConnectionRestored.Add(this, &QuibboApplication::HandleOnConnectionRestored);
    // Monitoring starts after both handlers are in place, so the first change it reports is not
    // missed.
    connection->StartMonitoringConnection();
}

// Records the moment of leaving and marks the player as away; HandleOnAppResumed measures the
// absence from that time. The token count is sent only when a player is loaded and the Leanplum
// manager exists, since focus can be lost before either is there.
void QuibboApplication::HandleOnAppPaused() {
    Dispatch(OnAppFocusLost, this);
    auto app = AppContent::Instance();
    if (app->UserData() && app->LeanplumManager)
        app->LeanplumManager->SetUserAttribute("UCurrentTokens",
                                               std::to_string(app->UserData()->TokensDisplay()));
    app->IsOutOfExperience = true;
    app->LastPausedAt = Engine::Time::realtimeSinceStartup();
}

// Chooses between a restart and carrying on, and the first case that applies wins: without a
// configuration it stops early, after a long absence it restarts, and a link or push with a new
// player or promo key restarts too. Otherwise it clears the notifications and runs the resume
// sequence.
void QuibboApplication::HandleOnAppResumed() {
    Dispatch(OnAppFocusReturn, this);
    auto app = AppContent::Instance();
    // Both times are whole nanoseconds of the engine's clock: subtracting those keeps a time away of
    // exactly the threshold exact, where the difference of two large doubles can fall just short.
    const double away = static_cast<double>(std::llround(Engine::Time::realtimeSinceStartup() * 1e9) -
                                            std::llround(app->LastPausedAt * 1e9)) /
                        1e9;
    Engine::Log::Info("Came back from paused state, delta is " + std::to_string(away));
    // The restart threshold comes from the configuration, so nothing can be decided before that
    // has loaded.
    if (!app->AppData || !app->AppData->Config) {
        Engine::Log::Info("Early Cancel due to App Data Not being Populated");
        app->IsOutOfExperience = false;
        return;
    }
    // The limit itself counts as too long: with a threshold of 300, an absence of exactly 300
    // seconds restarts and one of 299.9 does not.
    if (away >= app->AppData->Config->RestartTimeoutThreshold) {
        app->HandleRestart();
        return;
    }
    // Reads the push queues, so it has to run before ClearNotifications empties them.
    if (RunResumeRestartChecks()) return;

    if (app->PushNotificationManager) app->PushNotificationManager->ClearNotifications();
    app->IsOutOfExperience = false;
    // Subscribed before Execute, so that a sequence finishing within that call is still heard.
    m_ResumeSequenceToken =
        m_AppResumeSequence->OnComplete().Add(this, &QuibboApplication::HandleAppResumeSequenceComplete);
    m_AppResumeSequence->Execute();
}

// Looks for a reason to restart in this order: a new player in the launch URL, a new player in a
// queued promo push, then a new promo key in either. True means HandleRestart has been called and
// the caller must stop. The search for a player works on a copy of the queue, so the payloads are
// still there for the promo-key pass.
bool QuibboApplication::RunResumeRestartChecks() {
    auto app = AppContent::Instance();
    // No pending player reads as an empty GMT. The callers compare only a GMT that has text, so
    // any player then counts as new.
    const auto pendingGMT = [&app] {
        return app->PendingLocalLoadUserData ? app->PendingLocalLoadUserData->GMT : "";
    };
    // Dereferences the GMT and the address unchecked, so callers must have tested both with
    // HasText; a missing hash becomes empty. The record is stored before the restart is requested,
    // so it is in place when the restart begins.
    const auto adopt = [&app](const std::optional<std::string>& gmt, const std::optional<std::string>& email,
                              const std::optional<std::string>& emailHash, const std::string& source) {
        auto user = Make<Data::LocalUserVO>();
        user->GMT = *gmt;
        user->EmailAddress = *email;
        user->SetEmailHash(emailHash.value_or(""));
        user->Source = source;
        app->PendingLocalLoadUserData = user;
        app->HandleRestart();
    };

    const auto launchURL = Tarsil::DeepLink::LaunchURLUtil::GetLaunchURL();
    Engine::Log::Info("HandleOnAppResumed: Launch URL = " + WithoutQuery(launchURL));
    std::optional<std::string> gmt, email, emailHash;
    PromoUtil::GetGMTandEmailFromPayload(launchURL, gmt, email, emailHash);
    // Requires both values and a GMT other than the pending one. Without the comparison, a launch
    // URL that is still the same at the next resume would restart the app again.
    if (HasText(gmt) && HasText(email) && *gmt != pendingGMT()) {
        adopt(gmt, email, emailHash, "");
        return true;
    }

    auto push = app->PushNotificationManager;
    if (push) {
        push->RefreshNotifications();
        for (const auto& payload :
             push->GetNotifcationsForKey(PUSH_PROMO_KEY).value_or(std::vector<std::string>{})) {
            // Cleared for each payload, so that a GMT from the URL or from an earlier payload
            // cannot be paired with the address of this one.
            gmt.reset();
            email.reset();
            emailHash.reset();
            PromoUtil::GetGMTandEmailFromPayload(payload, gmt, email, emailHash);
            if (HasText(gmt) && HasText(email) && *gmt != pendingGMT()) {
                Engine::Log::Info("<color=#0080ff>Push Notification User Data Found</color>");
                adopt(gmt, email, emailHash, "push_notification");
                return true;
            }
        }
    }

    bool newKey = false;
    // The call stands to the left of the ||, so each queued payload is taken and offered even
    // after a new key was found. The other way round, the || would skip the call once newKey is
    // true, nothing would leave the queue, and the loop would not end.
    if (push)
        while (push->HasNext(PUSH_PROMO_KEY))
            newKey = PromoUtil::AddPotentialPromoKey(push->RemoveNotification(PUSH_PROMO_KEY)) || newKey;
    // Offered after the pushes and again with the call on the left, so the URL's key is recorded
    // even when a push already brought a new one. One restart then covers them all.
    newKey = PromoUtil::AddPotentialPromoKeyViaURL(launchURL) || newKey;
    if (newKey) {
        app->HandleRestart();
        return true;
    }
    return false;
}

// Puts a new, empty sequence in place of the finished one, so the next resume starts with one that
// has not run. The null check covers a completion that arrives after DisposeSelf has dropped the
// sequence.
void QuibboApplication::HandleAppResumeSequenceComplete() {
    if (!m_AppResumeSequence) return;
    m_AppResumeSequence->OnComplete().Remove(m_ResumeSequenceToken);
    m_ResumeSequenceToken = 0;
    m_AppResumeSequence->Dispose();
    m_AppResumeSequence = Make<Tarsil::Command::SequentialCommand>();
}

void QuibboApplication::HandleCheckForAndroidKeyBack() {
    // Runs on each update of the handle. A set controller means the question is already on screen,
    // so further presses do not stack a second one; both answers reset it.
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || m_AndroidBackController) return;
    auto app = AppContent::Instance();
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, QUIT_HEADER, false);
    GenericErrorDataVOExtensions::AddMessage(vo, QUIT_MESSAGE, false);
    GenericErrorDataVOExtensions::AddButton(
        vo, "YES", Engine::Bound(this, [this] { HandleAndroidQuitYes(); }), false, true);
    GenericErrorDataVOExtensions::AddButton(vo, "NO", Engine::Bound(this, [this] { HandleAndroidQuitNo(); }),
                                            false, true);
    // Before the configuration has loaded there is nothing to offer more games from.
    if (app->AppData && app->AppData->Config && app->AppData->Config->IsAndroidQuitMoreGamesEnabled)
        GenericErrorDataVOExtensions::AddButton(
            vo, "MORE GAMES", Engine::Bound(this, [this] { HandleAndroidMoreGames(); }), false, true);
    m_AndroidBackController =
        app->ShowGenericError(vo, std::string(UIConstants::LAYER_UGUI_ANDROID_QUIT_ERROR));
    // Called after the pointer is set, because the pointer is what it reads.
    UpdateLayersAboveDialogs();
    Tarsil::Core::RunMonitor::ReportNote(
        "the back key always asks whether to quit the app; it does not close a prompt or dialog (use its own "
        "buttons)");
}

void QuibboApplication::HandleAndroidQuitYes() {
    m_AndroidBackController.reset();
    UpdateLayersAboveDialogs();
    HandleAppQuit();
}

// Withdraws a quit that may be under way, then forgets the dialog, which lets the next press of
// the back key ask again.
void QuibboApplication::HandleAndroidQuitNo() {
    Engine::Runtime::CancelQuit();
    m_AndroidBackController.reset();
    UpdateLayersAboveDialogs();
}

void QuibboApplication::HandleAndroidMoreGames() {
    HandleAndroidQuitNo();
}

void QuibboApplication::HandleAppQuit() {
    Engine::Log::Info("APP QUIT");
    AppContent::Instance()->CloseApplication();
}

// Shows the connection notice once: while its controller is set, further reports of a loss do
// nothing. The only button closes the app, so play continues only when HandleOnConnectionRestored
// removes the notice.
void QuibboApplication::HandleOnConnectionLost() {
    if (m_NoConnectionController) return;
    auto app = AppContent::Instance();
    TrackNoInternetShown();
    app->HideViewLottoLoader();
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_GE_NI_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_GE_NI_MESSAGE, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_CLOSE_BTN,
                                            Engine::Bound(this, [this] { HandleAppQuit(); }), true, true);
    m_NoConnectionController =
        app->ShowGenericError(vo, std::string(UIConstants::LAYER_UGUI_NO_CONNECTION_ERROR));
    UpdateLayersAboveDialogs();
}

void QuibboApplication::TrackNoInternetShown() {
    auto app = AppContent::Instance();
    if (app->TrackingManager) app->TrackingManager->TrackEvent("NOINTERNET_SHOWN");
}

void QuibboApplication::HandleOnConnectionRestored() {
    auto app = AppContent::Instance();
    // The layer is cleared only when the notice was shown and a content manager exists. The
    // pointer is dropped in either case, so the next loss can show the notice again.
    if (m_NoConnectionController && app->ContentManager)
        app->ContentManager->Clear(UIConstants::LAYER_UGUI_NO_CONNECTION_ERROR);
    m_NoConnectionController.reset();
    UpdateLayersAboveDialogs();
}

void QuibboApplication::HandleOnLibraryError(
    Engine::Object*, const Tarsil::AssetManagement::LibraryHandleErrorEventArgs& args) {
    // Only the first failure is shown; the fatal screen offers the restart. The handler stays
    // subscribed to swallow later failures, which the asset manager would otherwise throw as
    // unhandled.
    if (m_LibraryErrorShown) return;
    // Set before the screen is requested, so a further failure raised while it is being built is
    // swallowed as well.
    m_LibraryErrorShown = true;
    auto app = AppContent::Instance();
    app->HideViewLottoLoader();
    auto vo = Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_FE_HEADER, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_LOAD_ASSETS, true);
    // The reason is tracked too: a refused or missing bundle is otherwise known only from the log.
    const std::string reason = args.LibraryHandle ? args.LibraryHandle->ErrorReason() : "";
    app->ShowFatalError(vo, reason, "", "HandleOnLibraryError", true, false, reason);
}

// Hides the loader and blocker layers while either dialog is up and shows them when neither is.
// The state is worked out from both pointers each time, not toggled: answering NO to the quit
// question while the connection notice is still up leaves dialogUp true and the layers hidden.
// Callers must therefore change their pointer before calling this.
void QuibboApplication::UpdateLayersAboveDialogs() {
    auto app = AppContent::Instance();
    if (!app->ContentManager) return;
    const bool dialogUp = m_AndroidBackController || m_NoConnectionController;
    for (const char* layer : {UIConstants::LAYER_UGUI_LOADER, UIConstants::LAYER_UGUI_BLOCKER}) {
        auto group = app->ContentManager->GetContentGroup(layer);
        // A layer without a group or a scene object is skipped, so the other one is still updated.
        if (group && group->SceneObject()) group->SceneObject()->SetActive(!dialogUp);
    }
}

void QuibboApplication::DisposeSelf() {
    // A duplicate never ran the application's own set-up, so it goes straight to TBehaviour, past
    // TApplication. Running the rest would reach things shared with the live application; KillAll,
    // for one, would stop its tweens.
    if (m_IsDuplicate) {
        TBehaviour::DisposeSelf();
        return;
    }
    m_UGUIContentRoot.reset();
    m_AndroidBackController.reset();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    // The member is emptied before Dispose runs, so code reached from there already finds it null.
    if (auto handle = std::exchange(m_OrientationHandle, nullptr)) handle->Dispose();
    m_NoConnectionController.reset();
    // Asks for an existing manager so that one is not created just to unsubscribe from it. An
    // unset token means InitPreloader never subscribed, so there is nothing to remove.
    if (auto assets = Tarsil::AssetManagement::AssetManager::ExistingInstance();
        assets && m_LibraryErrorToken)
        assets->OnLibraryError.Remove(m_LibraryErrorToken);
    if (auto connection = Net::InternetConnectionManager::Instance()) {
        connection->OnConnectionLost.Remove(this, &QuibboApplication::HandleOnConnectionLost);
        connection->OnConnectionRestored.Remove(this, &QuibboApplication::HandleOnConnectionRestored);
    }
    OnAppLostFocus.Remove(this, &QuibboApplication::HandleOnAppPaused);
    OnAppGainedFocus.Remove(this, &QuibboApplication::HandleOnAppResumed);
    OnAppQuitting.Remove(this, &QuibboApplication::HandleOnAppQuiting);
    if (m_AppResumeSequence) m_AppResumeSequence->Dispose();
    m_AppResumeSequence.reset();
    m_BlackOverlayCamera.reset();
    // Stops the tweens before the base class is torn down, so none of them goes on running against
    // objects that are being disposed.
    Engine::Tweening::Tweens::KillAll();
    TApplication::DisposeSelf();
}

}  // namespace Vexlo::Lotto
