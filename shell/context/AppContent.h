#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/services/IMediatorClient.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/data/Value.h"
#include "framework/locale/LocaleManager.h"

namespace Engine {
class Camera;
}
namespace Tarsil::Net {
class RESTService;
}
namespace Tarsil::Content {
class ContentManager;
}
namespace Vexlo::Lotto::Browser {
class InAppBrowserManager;
struct InAppBrowserMessageEventArgs;
}  // namespace Vexlo::Lotto::Browser
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::Core {
class TApplication;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {
class GenericErrorController;
class GuestUpgradeErrorController;
class INavBarController;
class LoaderInitDataVO;
class RewardErrorController;
class ViewLottoBlockerController;
class ViewLottoLoaderController;
}  // namespace Vexlo::Lotto::UI

namespace Vexlo::Lotto::Data {
class AppDataVO;
class PathDataVO;
class AppLobbyTileDataVO;
class RewardsDetailsVO;
class GenericErrorDataVO;
class RewardErrorDataVO;
class DailyRewardBonusVO;
class LocalUserVO;
class PartialWinDataVO;
class StoredAppsFlyerConversionDataVO;
class UserDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Common::Tracking {
class TrackingManager;
}
namespace Tarsil::Data {
template <typename K, typename V>
class OrderedMap;
class Value;
}  // namespace Tarsil::Data
namespace Vexlo::Common::SDK {
class AppsFlyerManager;
class LeanplumManager;
struct LeanplumCustomMessageEventArgs;
}  // namespace Vexlo::Common::SDK
namespace Vexlo::Common::TRUSTe {
class TRUSTeSDK;
}
namespace Vexlo::Lotto::Manager {
class MemoryCacheManager;
class TutorialManager;
class KenoPathManager;
}  // namespace Vexlo::Lotto::Manager
namespace Vexlo::Lotto::Path {
class AppLobbyTileProgressController;
}
namespace Vexlo::Lotto::SDK {
class PushNotificationManager;
}
namespace Tarsil::Ads::Controller {
class AdsController;
}
namespace Tarsil::Ads::Data {
class AdUnitVO;
class AdWaterfallVO;
}  // namespace Tarsil::Ads::Data
namespace Vexlo::Lotto::Ads::Data {
class LottoAdVO;
}
namespace Vexlo::Lotto::Testbed {
class ViewDebugController;
}

namespace Vexlo::Lotto::Path {
class IPathNodeProvider;
class PathCompletionBonusVO;
class PathController;
struct PathControllerEventArgs;
}  // namespace Vexlo::Lotto::Path
namespace Vexlo::Lotto::Data {
class PathDataVO;
}
namespace Tarsil::System {
class DateTime;
}
namespace Tarsil::Command {
class ICommand;
}
namespace Vexlo::Lotto::Mediator {
class BaseMediator;
}
namespace Vexlo::Lotto::Deeplink {
class DeeplinkController;
}
namespace Vexlo::Lotto::AppMenu {
class AppMenuItemVO;
}
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
class ProgressBarElementVO;
class RewardsDetailsVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Keno {
class IKenoProgressBarHUD;
class KenoController;
}  // namespace Vexlo::Keno
namespace Engine {
class Texture2D;
}

namespace Tarsil::Audio {
class AudioManager;
class MusicPlayer;
}  // namespace Tarsil::Audio
namespace Vexlo::Common::Promo {
class PromoLaunchActivityVO;
class PromoTransactionVO;
}  // namespace Vexlo::Common::Promo
namespace Vexlo::Lotto::AppMenu {
class ViewAppMenuController;
}
namespace Vexlo::Lotto::PostLogin {
class IPendingPromoKeysCommand;
}

namespace Vexlo::Lotto {

class DeeplinkProcessingState;
class QuibboApplication;
class TextureManager;

// The app context: the one object of the run that holds the player's records, the server's app
// data and the long-lived services, reached from everywhere through Instance().
class AppContent : public Tarsil::Core::TAbstractDisposable, public Mediator::IMediatorClient {
public:
    static constexpr char LOCAL_USER_DATA_FILE_NAME[] = "LocalUserDataZ11.dat";
    static constexpr char RECENT_WINNER_TIMESTAMP_FILE_NAME[] = "RecentWinnerTimestampData.dat";
    static constexpr char LOCAL_ENVIRONMENT_FILE_NAME[] = "LocalEnvironment.dat";
    static constexpr char LOCAL_APPSFLYER_FILE_NAME[] = "LocalAppsFlyerZ0.dat";
    static constexpr char LOCAL_PARTIAL_WIN_FILE_NAME[] = "LocalPartialWinZ0.dat";

    // The single instance; made (without Init) when there is none.
    static std::shared_ptr<AppContent> Instance();
    static bool InstanceExists();
    // The run something was asked for in. A restart begins a new run (once its delay is over it
    // disposes the application, then the context), and an answer to what the old run asked for must
    // land in neither the ending run nor the new one.
    struct Run {
        std::weak_ptr<AppContent> context;
        int32_t restarts = 0;
        bool HasEnded() const;
    };
    static Run CurrentRun();

    // Writes the app context's diagnostic line.
    static void Log(const std::string& text);

    // A loosely typed value of a JSON dictionary (a number or a text) as T; a value that does not
    // convert throws. T is bool, int32_t, int64_t, uint64_t, float, double, std::string or
    // std::optional<std::string> (made in AppContent.cpp, so that this header stays free of the
    // serializer).
    template <typename T>
    static T ChangeType(const Tarsil::Data::Value& value);

    AppContent();

    // The game server every new context starts on (the executable's local server); empty leaves the
    // choice to the start-up. Kept across restarts; the engine reset clears it.
    static void SetStartEnvironment(const std::string& baseURL);

    // Creates the services. Called once per instance by the application object.
    void Init();

    // Raised whenever UserData is replaced.
    Engine::Event<> OnUserChanged;

    // Base URL of the game server, ending in "/".
    std::string Environment;
    // Base URL of the slots service, ending in "/".
    std::string SlotServicesEnvironment;
    std::string BuildNumber;
    // The load-balancer cookie of the 1.0 calls; none until an answer carries one.
    std::optional<std::string> SetCookieResponseHeader;
    std::shared_ptr<Data::AppDataVO> AppData;
    std::shared_ptr<Tarsil::Locale::LocaleManager> LocaleManager;
    // The app's one content manager: every screen is shown through it. Disposed with the context.
    std::shared_ptr<Tarsil::Content::ContentManager> ContentManager;
    // The app statistics as hexadecimal JSON bytes, sent to web pages as "appinfo".
    std::string AppStatsHex;
    // The pending push payloads, made by the boot; disposed with this context.
    std::shared_ptr<SDK::PushNotificationManager> PushNotificationManager;
    std::shared_ptr<Data::StoredAppsFlyerConversionDataVO> StoredAppsFlyerConversionData;
    // The player record saved on the device; an empty record until loaded.
    std::shared_ptr<Data::LocalUserVO> PendingLocalLoadUserData;
    // The "mainMenu" daily bonus of the last user load, or none.
    std::shared_ptr<Data::DailyRewardBonusVO> DailyRewardMainMenu;
    // The unlock progress of the lobby's tiles, kept for the app context's life; every tile path
    // reports to it.
    std::shared_ptr<Path::AppLobbyTileProgressController> AppLobbyTileProgressController;

    // The outside services, set by the boot's service starts. The tracking manager is not disposed
    // by this context; the attribution manager, the consent service and the tutorial flags are.
    std::shared_ptr<::Vexlo::Common::Tracking::TrackingManager> TrackingManager;
    // The camera the screens' canvases draw with; every screen is placed in front of it by the
    // depth of its content group. None until the application object finds it.
    std::shared_ptr<Engine::Camera> Camera2D_UGUI;
    // The camera that blackens the whole screen while the app is away for an ad (and before a
    // restart). None until the application object finds it.
    std::shared_ptr<Engine::Camera> BlackOverlayCamera;
    std::shared_ptr<::Vexlo::Common::SDK::LeanplumManager> LeanplumManager;
    std::shared_ptr<::Vexlo::Common::SDK::AppsFlyerManager> AppsFlyerManager;
    std::shared_ptr<::Vexlo::Common::TRUSTe::TRUSTeSDK> TRUSTeSDK;
    // Made by Init.
    std::shared_ptr<Manager::TutorialManager> TutorialManager;
    // The older keno path runner, made by Init and disposed with the context; nothing reads it.
    std::shared_ptr<Manager::KenoPathManager> KenoPathManager;
    // The app's one in-app browser; made by Init, disposed with the context.
    std::shared_ptr<Browser::InAppBrowserManager> InAppBrowserManager;
    // The app's sounds and its one music track, made by the application object.
    std::shared_ptr<Tarsil::Audio::AudioManager> AudioManager;
    std::shared_ptr<Tarsil::Audio::MusicPlayer> MusicPlayer;
    // From a loss of focus until the resume has been handled.
    bool IsOutOfExperience = false;
    // The real time since start-up, in seconds, at the last loss of focus.
    double LastPausedAt = 0;
    // The app as while an ad is up (all sound muted, out of the experience), for screens that stand
    // in for an ad; SimulateAppResume undoes it through HandleOnAdResumeExperience.
    void SimulateAppSuspend();
    void SimulateAppResume();
    // After an ad: the master mute lifted (when there is an audio manager), back in the experience.
    void HandleOnAdResumeExperience();

    // The signed-in player. Replacing it disposes the previous record and raises OnUserChanged.
    const std::shared_ptr<Data::UserDataVO>& UserData() const { return m_UserData; }
    void SetUserData(const std::shared_ptr<Data::UserDataVO>& value);

    // The app's in-memory caches of fetched images and frame maps, and its shared image records by
    // URL; made by Init, none before.
    const std::shared_ptr<Manager::MemoryCacheManager>& MemoryCacheManager() const {
        return m_MemoryCacheManager;
    }
    const std::shared_ptr<Lotto::TextureManager>& TextureManager() const { return m_TextureManager; }

    // Developer switch read by the keno path load; nothing in the app sets it.
    bool IsFakeEndKenoPath() const { return m_IsFakeEndKenoPath; }
    void SetIsFakeEndKenoPath(bool value) { m_IsFakeEndKenoPath = value; }

    // First and full name of the saved player.
    std::string UserFirstName() const;
    std::optional<std::string> UserFullName() const;
    // The saved player's name, or the generic copy when there is none.
    std::string GetFullUserName() const;
    std::string GetFirstUserName() const;

    // Adopts the player that a launch URL or push payload names; false when it names none or the
    // saved player already is that one.
    bool HandleGMTEmail(const std::optional<std::string>& gmt, const std::optional<std::string>& email,
                        const std::optional<std::string>& emailHash, const std::string& source);

    // The name and the local-file prefix of the current environment: "" and "/PROD_" in
    // production; "UNKNOWN" and "/NOHOME_" for a base URL that is none of the five.
    std::string GetEnvironmentDescriptiveName() const;
    std::string GetEnvironmentFilePath() const;
    // The local files under the persistent data folder; the player and winners files are kept per
    // environment, the others are shared by all.
    std::string GetLocalUserDataFilePath() const;
    std::string GetLocalWinnersDataFilePath() const;
    std::string GetLocalEnvironmentFilePath() const;
    std::string GetLocalAppsFlyerFilePath() const;
    std::string GetLocalPartialWinFilePath() const;

    // Tile colours of the lobby: the configuration's match-key override first, then the stored
    // colour; opaque black (with an error line) when neither exists.
    void SetColorForTileId(int32_t tileId, const Engine::Color& color) {
        m_TileColorsByTileId[tileId] = color;
    }
    Engine::Color GetColorForTileId(int32_t tileId) const;

    // Developer gates: cheats outside production; test ads outside production or for test accounts.
    bool CheatsEnabled() const;
    bool TestAdsEnabled() const;
    // New Android start commands of the video and offerwall ad SDKs; only the Vungle one is run.
    std::shared_ptr<Tarsil::Command::ICommand> GetInitVungleCommand() const;
    std::shared_ptr<Tarsil::Command::ICommand> GetInitAppLovinCommand() const;
    std::shared_ptr<Tarsil::Command::ICommand> GetInitTapjoyCommand() const;

    // The amount in en-US currency form: "$1,234.50". Whole amounts (jackpots, tokens) keep every
    // digit: they never pass through a float on the way.
    static std::string FormatCurrency(double amount);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string FormatCurrency(T amount) {
        if constexpr (std::is_signed_v<T>)
            return FormatWholeCurrency(static_cast<int64_t>(amount));
        else
            return FormatWholeCurrency(static_cast<uint64_t>(amount));
    }

    // The current power-prize jackpot, written by the lobby load; a whole amount.
    int64_t VevazEdedeJackpot = 0;
    // How often the navigation bar was asked to show the VIP badges.
    int32_t ShowVipStatusCount() const { return m_ShowVipStatusCount; }

    // A dialog the app asked for, kept (newest last) beside the screen that shows it, so that the
    // diagnostics can tell what the player was shown.
    struct DialogRequest {
        enum class Kind { Generic, Fatal, Reward };
        Kind kind = Kind::Generic;
        std::shared_ptr<Data::GenericErrorDataVO> vo;
        std::optional<std::string> overrideGroup;
        std::string errorDetail;
        std::string errorURL;
        std::string errorContext;
        // Set when the app closed the dialog itself.
        bool closed = false;
        // The generic dialog shown for the record, while it is up.
        std::weak_ptr<UI::GenericErrorController> dialog{};
    };

    static constexpr char GENERIC_ERROR_PREFAB[] = "GenericError_TProc.prefab";
    static constexpr char GENERIC_ERROR_PORTRAIT_PREFAB[] = "GenericErrorPortrait_TProc.prefab";
    static constexpr char LOADER_MESSAGE[] = "LOADING";

    // The generic dialog for the record, in the override group or "UGUI ERROR", forced over a
    // dialog already in that group. None without a content manager.
    std::shared_ptr<UI::GenericErrorController> ShowGenericError(
        const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup);
    std::shared_ptr<UI::GenericErrorController> ShowGenericErrorPortrait(
        const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::optional<std::string>& overrideGroup);
    // The reminder to a guest to sign in, with the Facebook, e-mail account and continue buttons (close
    // continues too), shown forced. None without a content manager.
    std::shared_ptr<UI::GuestUpgradeErrorController> ShowGuestUpgradeError(
        std::function<void()> handleFacebook, std::function<void()> handleVexloAccount,
        std::function<void()> handleContinue);
    // The reward screen for the record, in the override group or "UGUI ERROR", forced over a
    // screen already in that group. None without a content manager.
    std::shared_ptr<UI::RewardErrorController> ShowRewardError(
        const std::shared_ptr<Data::RewardErrorDataVO>& vo, const std::optional<std::string>& overrideGroup);
    // The fatal-error screen; adds the restart and close-app buttons when asked. Not forced: while
    // one shows, another is not stacked on it. The tracked critical error carries `trackedReason`.
    void ShowFatalError(const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::string& errorDetail,
                        const std::string& errorURL, const std::string& errorContext,
                        bool shouldShowRestartAppBtn, bool shouldShowCloseAppBtn,
                        const std::string& trackedReason = "");
    const std::vector<DialogRequest>& DialogRequests() const { return m_DialogRequests; }
    // Reports a fatal error to tracking, with its reason (masked and cut as a log line is) as "Error".
    void TrackCriticalError(const std::string& reason = "");
    // Closes the generic dialog shown for the record; one already closed, or never shown, is left.
    void CloseGenericError(const std::shared_ptr<Data::GenericErrorDataVO>& vo);

    // The app's ads controller, made by Init (none before), whose ad events the context tracks;
    // disposed with the context.
    const std::shared_ptr<Tarsil::Ads::Controller::AdsController>& AdsController();

    // The one loader: shown unless one is shown (then the shown-callback runs at once), with an
    // optional progress source from 0 to 1 at which 1 closes it. Each show and hide that acts is
    // kept in LoaderRequests. Without a content manager nothing shows and the shown-callback runs at
    // once.
    enum class LoaderRequest { Show, Hide };
    void ShowViewLottoLoader(std::function<void()> handleLoaderShown = nullptr,
                             std::function<float()> handleLoaderUpdate = nullptr);
    // The same with a game's skin; the shown-callback runs once the loader has faded in.
    void ShowViewLottoLoader(const std::shared_ptr<UI::LoaderInitDataVO>& customLoaderData,
                             std::function<void()> handleLoaderShown);
    // Hides the loader when one is shown and not already leaving; the callback runs once it has
    // faded out, or at once when there is nothing to hide.
    void HideViewLottoLoader(std::function<void()> handleHideComplete = nullptr);
    const std::shared_ptr<UI::ViewLottoLoaderController>& ViewLottoLoader() const {
        return m_ViewLottoLoader;
    }
    // From a show until the hide (or until the loader closes itself).
    bool IsViewLottoLoaderShown() const { return m_ViewLottoLoader != nullptr || m_IsLoaderShown; }
    const std::vector<LoaderRequest>& LoaderRequests() const { return m_LoaderRequests; }

    // The input blocker: created and shown once; covers the app, with the black overlay camera,
    // while it is away for an ad. Hiding fades the blocker after the post-ad delay and switches the
    // overlay off 0.1 s before that delay ends.
    void InitBlockerView();
    void ShowBlocker();
    void HideBlocker();
    const std::shared_ptr<UI::ViewLottoBlockerController>& BlockerController() const {
        return m_BlockerController;
    }

    // Focus lost while an ad is starting covers the app; every return of focus uncovers it.
    void HandleFocusLost();
    void HandleFocusReturn();
    // Subscribes the two focus handlers to the application's focus events; Init does it.
    void ListenForFocus(Engine::Event<>& onAppFocusLost, Engine::Event<>& onAppFocusReturn);

    // The navigation bar across the top of the lobby: InitNavBar makes it (through the factory
    // its screen registers) and shows it; the other four forward to it and do nothing without it.
    using NavBarFactory = std::function<std::shared_ptr<UI::INavBarController>()>;
    static void SetNavBarFactory(NavBarFactory factory);
    // The factory the bar's screen registers at start-up; the engine's reset puts it back in place
    // of one that a test set.
    static void SetDefaultNavBarFactory(NavBarFactory factory);
    std::shared_ptr<UI::INavBarController> NavController;
    void InitNavBar();
    void ShowNavbar();
    void HideNavbar();
    void ShowVipStatus();
    void UpdateNav();
    // Older screens still call these; the disclaimer bar is gone.
    void ShowDisclaimerBarUGUI() {}
    void HideDisclaimerBarUGUI() {}

    // Quits the app.
    void CloseApplication();

    // The commands run at the next return to the foreground without a restart; other code appends
    // and removes its own. The application object's sequence when there is one.
    std::shared_ptr<Tarsil::Command::SequentialCommand> AppResumeSequence();

    // Deletes the saved player's file through the disk commands' routine, under the file lock that
    // every save of it takes; then logs out of Facebook and clears the identity of the pending
    // player. When the file cannot be deleted it shows the fatal error (with its restart) instead,
    // keeps the fields and returns false. A missing file is no failure.
    bool WipeLocalData();

    // --- Sign-in hand-off and post-login checks -------------------------------------------------
    // The hand-off after the boot's sign-in: blocker, keno clock, app menu, the player to the
    // marketing and attribution services, promo identities, notifications, the attribution file
    // when its payload changed, the ad networks, then HandlePostLogin.
    void HandleEnterIntoAppCommandComplete();
    // The post-login checks (pending promo keys, then the checks' sequence, then the lobby); also
    // run by a sign-in flow that refreshes the main view. Nothing while a restart for a sign-in is
    // on its way. Counted, each call.
    void HandlePostLogin();
    int32_t PostLoginCount() const { return m_PostLoginCount; }
    void InitKenoController();
    // The four launch activity types the checks carry out (or try to).
    static bool GetIsKnownLaunchActivityType(const ::Vexlo::Common::Promo::PromoLaunchActivityVO& activity);
    using PromoTransactions = std::vector<std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO>>;
    using PromoLaunchActivities = std::vector<std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO>>;
    const PromoTransactions& PendingPromoTransactions() const { return m_PromoTransactions; }
    const PromoLaunchActivities& PendingPromoLaunchActivities() const { return m_PromoLaunchActivities; }
    bool HasDeeplink() const { return m_HasDeeplink; }
    const std::string& DeeplinkPromoKey() const { return m_DeeplinkPromoKey; }
    const std::shared_ptr<DeeplinkProcessingState>& DeeplinkState() const {
        return m_DeeplinkProcessingState;
    }
    bool NeedsToRestartDueToLogin() const { return m_NeedsToRestartDueToLogin; }
    // How the app starts the account sign-in of a signed-in player (by default the sign-in flow's
    // own entry); tests put a stand-in in its place. The engine reset restores the default.
    using AccountSignInStarter = std::function<void(int32_t loginContext, const std::string& regPath)>;
    static void SetAccountSignInStarter(AccountSignInStarter starter);
    // Set when a launch activity took the player past the lobby: its ad is tracked as a deep-link ad.
    bool TrackAdAsDeeplinkAd = false;

    // --- App menu -------------------------------------------------------------------------------
    // Builds the menu's items for the signed-in player and shows it (hidden), once per context.
    void InitAppMenu();
    // (Re)inserts the redeem-tokens item at index 2, replacing an earlier one.
    void InitLottoModeAppMenu();
    // Sets label and layout, the callback when one is given, and appends to the list when one is.
    using AppMenuCallback = std::function<void(const std::shared_ptr<AppMenu::AppMenuItemVO>&)>;
    void AddAppMenuItem(const std::shared_ptr<AppMenu::AppMenuItemVO>& item, const std::string& label,
                        const std::string& layout, AppMenuCallback callback,
                        std::vector<std::shared_ptr<AppMenu::AppMenuItemVO>>* list);
    void ShowAppMenu();
    void HideAppMenu();
    bool IsAppMenuShowing() const;
    const std::shared_ptr<AppMenu::ViewAppMenuController>& AppMenuController() const { return m_AppMenu; }
    const std::shared_ptr<AppMenu::AppMenuItemVO>& LottoModeAppMenuRedeemTokensItem() const {
        return m_LottoModeAppMenuRedeemTokensItem;
    }
    // The account sign-in from the menu; its success restarts the app. Its subscriptions go when
    // the flow ends either way, so a later, unrelated sign-in restarts nothing.
    void HandleAppMenuConnectWithVexloAccount(const std::shared_ptr<AppMenu::AppMenuItemVO>& item,
                                              const std::string& regPath);
    void HandleOnVexloLoginFlowSuccess();
    void HandleAppMenuRedeemTokens(const std::shared_ptr<AppMenu::AppMenuItemVO>& item);
    void HandleAppMenuSignOut(const std::shared_ptr<AppMenu::AppMenuItemVO>& item);

    // Push the signed-in player to the marketing service (attributes and user id) and to the
    // attribution service (user id); e-mail addresses never go. Each does nothing without its
    // manager or a signed-in player.
    void UpdateLeanplumUser();
    void UpdateAppsFlyerUser();
    // The marketing service's custom message: "Fullscreen LP Dialog" shows the full-screen marketing
    // dialog, not forced; other names are ignored. Subscribed by the marketing start command.
    void HandleLeanplumCustomMessageReceived(
        Engine::Object* sender, const ::Vexlo::Common::SDK::LeanplumCustomMessageEventArgs& args);

    static constexpr float RESTART_DELAY = 0.5f;
    static constexpr char RESTART_SCENE_NAME[] = "SceneReset";
    // Restarts the app: the black overlay at once, the restart scene half a second later (on the
    // next frame when asked before Init, which has made no update handle yet). Counted, so that
    // diagnostics can tell how often it was asked for.
    void HandleRestart();
    int32_t RestartCount() const { return m_RestartCount; }

    // The application object that made this context (none in a run without one); the restart
    // disposes it.
    std::weak_ptr<Tarsil::Core::TApplication> QuibboApplication;
    // True once the post-login checks have ended; the restart clears it.
    bool IsAppStartUpComplete = false;

    int32_t EnterIntoAppCompleteCount() const { return m_EnterIntoAppCompleteCount; }

    // Opens the password-recovery page of the sign-in service in the in-app browser (the segment
    // is not used); the first message, failed load or cancel of the page closes it.
    void RecoverForgottenPassword(const std::string& regPath);
    // Opens outside the app the address that the configuration's text setting of that name holds
    // (a page's "externallink"); only an http or https address opens. False when nothing opened.
    bool OpenConfiguredExternalLink(const std::string& settingKey);

    // Signs the player out: the in-app browser closes; once the saved player's file is deleted, the
    // screens go, the player's identity is wiped and the app restarts. When the delete fails the
    // logout stops there: the fatal error shows over the app as it is and offers its restart.
    void Logout();
    int32_t LogoutCount() const { return m_LogoutCount; }

    // Promo tracking, to the marketing service: with the caller's table unchanged (the promo
    // utility), or built from the key (the launch-activity command) with the player's state.
    using TrackingParamsPtr = std::shared_ptr<Tarsil::Data::OrderedMap<std::string, Tarsil::Data::Value>>;
    void TrackPromoSuccess(const TrackingParamsPtr& parameters);
    void TrackPromoFail(const TrackingParamsPtr& parameters);
    void TrackPromoSuccess(const std::string& promoKey);
    void TrackPromoFail(const std::string& promoKey, const std::string& errorDescription);
    // "Recognized" for every player but a guest, "Unrecognized" for a guest.
    std::string UserStateForTracking() const;

    // For the one call that still sends the e-mail: logs it and adds the saved player's e-mail.
    void AddEmailParamAndLogService(Tarsil::Net::RESTService& service);

    // --- Node providers -------------------------------------------------------------------------
    // The node types a tile path knows, in the table's order. Each type's provider is registered by
    // the code that brings it; every new context makes one provider object per type (two types of
    // the same provider get two objects). A type without a registered provider is not in the
    // table, so a path that reaches it ends.
    using NodeProviderFactory = std::function<std::shared_ptr<Path::IPathNodeProvider>()>;
    static const std::vector<std::string>& NodeProviderTypes();
    // Throws for a type outside the table. Returns the factory it replaces (none for the first); an
    // empty factory takes the type's registration back.
    static NodeProviderFactory RegisterNodeProvider(const std::string& nodeType, NodeProviderFactory factory);
    // The table every tile path of this context is given, made with the context.
    const std::shared_ptr<const std::map<std::string, std::shared_ptr<Path::IPathNodeProvider>>>&
    MasterNodeProviderLookup() const {
        return m_MasterNodeProviderLookup;
    }

    // --- Lobby tiles and completed paths --------------------------------------------------------
    const std::map<int32_t, std::shared_ptr<Data::AppLobbyTileDataVO>>& LobbyTileData() const {
        return m_LobbyTileData;
    }
    // Replaces the tiles of the last lobby load; of two tiles with one id the later one is kept.
    void StoreTileData(const std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>& tiles);
    // The stored tile, or a new empty one (not stored) with an error line.
    std::shared_ptr<Data::AppLobbyTileDataVO> GetTileDataForTileId(int32_t tileId) const;
    void AddTilePathCompletion(const std::shared_ptr<Path::PathCompletionBonusVO>& bonus);
    // The completion bonuses gathered since the last call, oldest first; the store is then empty.
    std::vector<std::shared_ptr<Path::PathCompletionBonusVO>> DumpTilePathCompletions();

    // --- Services made by Init ------------------------------------------------------------------
    const std::shared_ptr<Data::RewardsDetailsVO>& RewardsDetailsData() const { return m_RewardsDetailsData; }
    void SetRewardsDetailsData(const std::shared_ptr<Data::RewardsDetailsVO>& value) {
        m_RewardsDetailsData = value;
    }
    const std::shared_ptr<Mediator::BaseMediator>& KenoPathMediator() const { return m_KenoPathMediator; }
    const std::shared_ptr<Mediator::BaseMediator>& TutorialMediator() const { return m_TutorialMediator; }
    const std::shared_ptr<Mediator::BaseMediator>& HUDMediator() const { return m_HUDMediator; }
    // The keno clock, made after sign-in; disposed with this context.
    const std::shared_ptr<::Vexlo::Keno::KenoController>& KenoController() const { return m_KenoController; }
    void SetKenoController(const std::shared_ptr<::Vexlo::Keno::KenoController>& value) {
        m_KenoController = value;
    }

    // --- The keno HUD on the HUD bus ------------------------------------------------------------
    // Shows the keno HUD with its first progress and calls back once it has played in; returns the
    // HUD the content manager keeps. The keno screens register it.
    using KenoHudShower = std::function<std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD>(
        const std::vector<std::shared_ptr<Data::ProgressBarElementVO>>& initialProgress,
        std::function<void()> onPlayedIn)>;
    static void SetKenoHudShower(KenoHudShower shower);
    // The shower the engine reset puts back: the keno HUD's own, which registers itself.
    static void SetDefaultKenoHudShower(KenoHudShower shower);
    Mediator::MediatorPriority Priority() const override { return Mediator::MediatorPriority::AppContent; }
    bool SendMessage(Mediator::IMediator& mediator, const std::string& message,
                     const Mediator::MessageData& data) override;
    // Handles the five keno HUD messages; false for every other message.
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;
    // Hands the HUD to the callback: at once when it is up, else once a new one has played in.
    void ShowKenoHud(
        std::function<void(const std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD>&)> onShowComplete);
    // Whether a keno HUD is up (once made, it stays for the rest of the app context).
    bool IsKenoHudUp() const;

    // --- Ad events ------------------------------------------------------------------------------
    // The ads controller's events, by the ad network that raised them.
    void HandleAdLoadFailure(const std::string& networkName) { TrackAdFailure(networkName); }
    void HandleAdShowSuccess(const std::string& networkName);
    void HandleAdShowFailure(const std::string& networkName) { TrackAdFailure(networkName); }
    void HandleAdExpire(const std::string& networkName) { TrackAdFailure(networkName); }
    void HandleAdTimeout(const std::string& networkName) { TrackAdFailure(networkName); }
    void HandleAdShowStart(const std::string& networkName);
    // An ad has started; the next loss of focus covers the app.
    bool WasAwayForAd() const { return m_WasAwayForAd; }
    void SetWasAwayForAd(bool value) { m_WasAwayForAd = value; }

    // --- Tracking -------------------------------------------------------------------------------
    // Ad events of the "mopub" and "appnexus" networks; any other network sends nothing.
    void TrackAdStart(const std::string& networkName);
    void TrackAdSuccess(const std::string& networkName);
    void TrackAdFailure(const std::string& networkName);
    void TrackCatchAllAdComplete();
    void TrackAppLobbyLoad();
    void TrackLaunchPromo(const std::string& promo);
    void TrackCatchAllWinCash(uint64_t cash);
    void TrackCatchAllVexloAccount();
    void TrackCatchAllFBAccount();
    void TrackCatchAllRedeem();
    void TrackMainMenuTokenExchange();
    void TrackCatchAllUserRegistered();
    void TrackCatchAllBigWinTokens();
    void TrackCatchAllLottoCardComplete();
    void TrackCatchAllScratchCardComplete();
    // An event name of a template with "{TRACKING_NAME}": the name in upper case in its place, then
    // every space of the whole name an underscore.
    static std::string TrackingEventName(const std::string& eventTemplate, const std::string& trackingName);

    // --- Web pages and sharing ------------------------------------------------------------------
    static constexpr char SETTING_TWEET_INTENT_URL[] = "AppContent.TWEET_INTENT_URL";
    // Opens the page in the platform's web view; an empty address opens nothing. The log gets the
    // address without its query, which carries the player's ids.
    void ShowNativeWebview(const std::string& url, bool showControls);
    // The token redemption page for a gold player; everyone else is asked to sign in first.
    void RedeemTokens(const std::string& regPath);
    void ShowRewards();
    // The address with the player's e-mail hash and gmt as query parameters.
    std::string AppendCredentials(const std::string& url) const;
    // The account page for a player who has one; the others are asked to sign in.
    void HandleAppMenuViewVexloAccount(const std::shared_ptr<AppMenu::AppMenuItemVO>& item,
                                       const std::string& regPath);
    void ShareTwitter(const std::string& url, const std::string& message);
    // Facebook's link-share dialog (the SDK chooses how it opens), without a picture; what the
    // player did with it is not heard.
    void ShareFacebookLink(const std::string& url, const std::string& title, const std::string& description);
    void CopyDeeplinkToClipboard(const std::string& deeplink);
    // Downloads the instant-win cash image; the callback runs when the download ends either way,
    // and a failed download keeps the previous image.
    void LoadIWECashImage(const std::string& url, std::function<void()> handleComplete);
    const std::shared_ptr<Engine::Texture2D>& IWECashImage() const { return m_IWECashImage; }

    // --- Deep links -----------------------------------------------------------------------------
    void HandleDeeplinkLocation(const std::string& targetLocation, const std::string& leavingLocation);
    // Starts the keno path run on the app's keno clock (id 0); when it completes, the lobby shows.
    // A starter set here replaces that (for tests).
    void StartKenoPath() { StartKenoPath(false); }
    void StartKenoPath(bool debugAutoPlay);
    static void SetKenoPathStarter(std::function<void()> starter);
    // Whether a deep-link handler exists for the location (none before Init).
    bool HandlesDeeplinkLocation(const std::string& targetLocation) const;
    // Sends "SHOW_KENO_LIVE_DRAW_VIEW" with a replay record of that drawing to every client of the
    // keno path bus.
    void ShowKenoPreviousLiveDraw(const Tarsil::System::DateTime& drawingDate);
    // The keno winners prompt, not forced; once it has played out, the lobby.
    void ShowKenoRecentWinners();
    // The token leaderboard prompt, not forced.
    void ShowKenoTokenLeaderboard();
    // The app menu's keno winners, token leaderboard, keno did-I-win and weekly entries items: the
    // menu hides, then the prompt shows, not forced (the winners prompt without the lobby after it).
    void HandleKenoWinners();
    void HandleKenoTokenLeaderboard();
    void HandleKenoDidIWin();
    void HandleKenoWeeklyEntries();
    // The app menu's previous live drawings item: the menu hides, then the prompt shows, not forced.
    void HandleKenoPreviousLiveDrawings();
    // The app menu's lotto winners item: the menu hides, then the winners screen loads behind the
    // loader.
    void HandleLottoWinners();
    // The lotto did-I-win prompt, not forced, once the menu has hidden; no menu item opens it.
    void HandleAppMenuDidIWin();
    // Check my numbers: fetches the menu of games and shows it (the app menu item, the check-numbers
    // deep link and the results screen's back button come here).
    void ShowLottoCheckMyNumbers();
    // The app menu item: hides the menu, then opens check my numbers.
    void HandleLottoCheckMyNumbers();
    // Builds an empty one-button dialog record and shows nothing; a diagnostic line notes the call.
    std::shared_ptr<Data::GenericErrorDataVO> ShowSimpleError();

    // --- Developer menu (devtools/) -------------------------------------------------------------
    // The developer toggles, made by Init: "Fake Cash Win" makes every instant-win game of a path
    // pay a fake cash win; "Fake Spin Wheel" opens the spin-wheel game with its test parameters.
    const std::shared_ptr<AppMenu::AppMenuItemVO>& CheatFakeCashWin() const { return m_CheatFakeCashWin; }
    const std::shared_ptr<AppMenu::AppMenuItemVO>& CheatFakeSpinWheel() const { return m_CheatFakeSpinWheel; }
    using MenuItemList = std::vector<std::shared_ptr<AppMenu::AppMenuItemVO>>;
    // The "CHEATS" and "PARTIAL WINS" sections (outside production) and the five ad-test sections
    // (outside production or for a test account); the gates are read once, here.
    void AddAppMenuCheats(MenuItemList& items);
    void AddCheats(MenuItemList& items);
    void AddEnvironmentToggles(MenuItemList& items);
    void AddPartialWInCheats(MenuItemList& items);
    // Three reward-error items; the menu does not carry them.
    void AddErrorModalTriggers(MenuItemList& items);
    // Six "{0}: {1}" rows with the signed-in account's details under the parent.
    void AddUserDetailsToAppMenu(const std::shared_ptr<AppMenu::AppMenuItemVO>& parent);
    // Sets the class-wide time-out of every service class; kept for the process.
    static void SetRestServiceTimeout(float seconds);
    // Another environment than the current one is saved and the app restarts; the current one does
    // nothing.
    void SaveCheatEnvironment(const std::string& environment);
    void TestLottoLive();
    // Returns the view it showed (none without a content manager).
    std::shared_ptr<Testbed::ViewDebugController> ShowDebugView();
    // Loads the lobby and shows its partial wins; a failed load shows a dialog.
    void CheatPartialWins(const std::string& cheatCode);
    // The ad tests: configured path placements to load or show, a network's configured units, a
    // network's test units; each tap shows the loader until a second after its command completes.
    void AddLoadAdPlacementCheats(MenuItemList& items);
    void AddAdPlacementCheats(MenuItemList& items);
    void AddAdsForNetwork(MenuItemList& items, const std::string& networkKey);
    void AddNetworkTestPlacements(const std::string& networkKey,
                                  const std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>>& units,
                                  MenuItemList& items);
    static std::shared_ptr<Tarsil::Ads::Data::AdWaterfallVO> GetWaterfallVO(
        const Ads::Data::LottoAdVO& placement);
    // Loads a fixed rewarded waterfall and shows it; nothing calls it.
    void TestRewardedVideo();
    void HandleAdLoadSuccess(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleAdLoadFailure(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleShowAdComplete();
    // Runs the keno path on a debug clock whose draw is a minute away; nothing calls it.
    void StartDebugKenoPath();

    // --- Lobby and tile paths -------------------------------------------------------------------
    // Starts a tile path on the context's own provider table; its end frees the in-memory images and
    // returns to the lobby (a gift pack to its own landing page). The context listens only to the
    // path it started last. Returns at once: the path runs on its own. A starter set here replaces
    // that (for tests).
    void StartTilePath(const std::shared_ptr<Data::PathDataVO>& data);
    using TilePathStarter = std::function<void(const std::shared_ptr<Data::PathDataVO>& pathData)>;
    static void SetTilePathStarter(TilePathStarter starter);
    const std::shared_ptr<Path::PathController>& CurrentPathController() const {
        return m_CurrentPathController;
    }
    // The loader, a lobby show that completes once its screen has loaded, then the loader's hide.
    void ShowAppLobby();

    // The lobby's show command: told the path ids just completed and when to complete (0 at once,
    // 1 once the lobby shows). By default the lobby's ShowAppLobbyCommand; a factory set here
    // replaces it (for tests). The engine reset takes it back.
    static constexpr int32_t LOBBY_COMPLETE_IMMEDIATE = 0;
    static constexpr int32_t LOBBY_COMPLETE_ON_SHOW_LOBBY = 1;
    using AppLobbyCommandFactory = std::function<std::shared_ptr<Tarsil::Command::ICommand>(
        const std::vector<int32_t>& completedPathIds, int32_t completeCommandOn)>;
    static void SetAppLobbyCommandFactory(AppLobbyCommandFactory factory);
    // The contest modal of an invalid-time exit, made by the lobby code (image URL, cache group,
    // display time); by default ShowContestModalCommand.
    using ContestModalCommandFactory = std::function<std::shared_ptr<Tarsil::Command::ICommand>(
        const std::string& texturePath, const std::string& cacheGroup, float displayTime)>;
    static void SetContestModalCommandFactory(ContestModalCommandFactory factory);

private:
    // A generic dialog of the layout shown for the record, recorded so that closing by the record finds it.
    std::shared_ptr<UI::GenericErrorController> ShowGenericDialog(
        const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::string& prefab,
        const std::optional<std::string>& overrideGroup);
    void HandleTilePathOnCompletePath(Engine::Object* sender, const Path::PathControllerEventArgs& args);
    void HandleTilePathOnExitPath(Engine::Object* sender, const Path::PathControllerEventArgs& args);
    void UnsubscribeFromPath();
    // Run the starters set for tests; false when there is none.
    static bool StartKenoPathOverride();
    static bool StartTilePathOverride(const std::shared_ptr<Data::PathDataVO>& data);
    std::shared_ptr<Tarsil::Command::ICommand> MakeShowAppLobbyCommand(
        const std::vector<int32_t>& completedIds, int32_t completeOn);
    void RunAndForget(const std::shared_ptr<Tarsil::Command::ICommand>& command);

    std::shared_ptr<Path::PathController> m_CurrentPathController;
    // The current path is a gift pack started again after its previous run.
    bool m_IsGiftPackRestart = false;

    std::string AddressForLog(const std::string& url) const;
    std::string CredentialsValue(bool gmt) const;
    void StartAccountSignIn(int32_t loginContext, const std::string& regPath);
    // Sign-in hand-off and post-login checks.
    void HandlePendingPromoKeysCommandComplete(
        const std::shared_ptr<PostLogin::IPendingPromoKeysCommand>& command);
    void PromptUserToUpgrade();
    void HandleUpgradeSignInEnd(bool succeeded);
    void StartPostLoginSequence();
    void HandleStartUpChecksComplete();
    void UnsubscribeUpgradeSignIn();
    void UnsubscribeConnectSignIn();
    void DisposePostLogin();
    // App menu.
    std::string Copy(const std::string& key) const;
    void PlayButtonSound();
    void HandleMuteToggle(const std::shared_ptr<AppMenu::AppMenuItemVO>& item, bool music);
    void HandleSaveLocalUserDataOnComplete(bool wasSuccessful);

    PromoTransactions m_PromoTransactions;
    PromoLaunchActivities m_PromoLaunchActivities;
    bool m_HasDeeplink = false;
    std::string m_DeeplinkPromoKey;
    std::shared_ptr<DeeplinkProcessingState> m_DeeplinkProcessingState;
    bool m_NeedsToRestartDueToLogin = false;
    std::shared_ptr<PostLogin::IPendingPromoKeysCommand> m_PendingPromoKeysCommand;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PostLoginSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_AdNetworksSequence;
    std::vector<Engine::ListenerToken> m_UpgradeSignInTokens;
    std::vector<Engine::ListenerToken> m_ConnectSignInTokens;
    std::shared_ptr<AppMenu::ViewAppMenuController> m_AppMenu;
    std::shared_ptr<AppMenu::AppMenuItemVO> m_LottoModeAppMenuRedeemTokensItem;
    int32_t m_LottoModeRedeemTokensIndex = 0;
    std::shared_ptr<AppMenu::AppMenuItemVO> m_SignInAppMenuItem;
    std::shared_ptr<AppMenu::AppMenuItemVO> m_SignOutAppMenuItem;
    void FinishIWECashImage();
    void TrackAdEvent(const std::string& networkName, const char* mopubEvent, const char* appnexusEvent,
                      bool withError);
    void TrackEventForSet(const std::string& event, const TrackingParamsPtr& parameters,
                          const std::vector<std::string>& sdkSet);
    void CreateAdsController();
    void DisposeAdsController();
    void TrackOneArgument(const std::string& event);

    // The context whose disposal runs: Instance() hands it out until the disposal ends.
    static AppContent* sz_Disposing;

    std::shared_ptr<const std::map<std::string, std::shared_ptr<Path::IPathNodeProvider>>>
        m_MasterNodeProviderLookup;
    std::map<int32_t, std::shared_ptr<Data::AppLobbyTileDataVO>> m_LobbyTileData;
    std::vector<std::shared_ptr<Path::PathCompletionBonusVO>> m_TilePathCompletions;
    std::shared_ptr<Data::RewardsDetailsVO> m_RewardsDetailsData;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Deeplink::DeeplinkController> m_DeeplinkController;
    std::shared_ptr<Mediator::BaseMediator> m_KenoPathMediator;
    std::shared_ptr<Mediator::BaseMediator> m_TutorialMediator;
    std::shared_ptr<Mediator::BaseMediator> m_HUDMediator;
    std::shared_ptr<::Vexlo::Keno::KenoController> m_KenoController;
    std::shared_ptr<::Vexlo::Keno::IKenoProgressBarHUD> m_KenoProgressBarHUDController;
    std::shared_ptr<Engine::Texture2D> m_IWECashImage;
    std::function<void()> m_HandleIWECashImageComplete;
    bool m_WasAwayForAd = false;

protected:
    void DisposeSelf() override;

private:
    static std::shared_ptr<AppContent> SZ_INSTANCE;

    std::shared_ptr<Data::UserDataVO> m_UserData;
    std::shared_ptr<Manager::MemoryCacheManager> m_MemoryCacheManager;
    std::shared_ptr<Lotto::TextureManager> m_TextureManager;
    std::shared_ptr<AppMenu::AppMenuItemVO> m_CheatFakeCashWin;
    std::shared_ptr<AppMenu::AppMenuItemVO> m_CheatFakeSpinWheel;
    void RunAdTestCommand(const std::shared_ptr<Tarsil::Command::ICommand>& command);
    void ShowAdTestHandle(const std::string& networkKey, const std::string& adUnitName);
    void HandleShowAdHandleCommand();
    void HandleCheatPartialWinsOnSuccess(const std::shared_ptr<Data::PartialWinDataVO>& partialWins);
    void HandleCheatPartialWinsOnFailure();
    bool m_IsFakeEndKenoPath = false;
    std::map<int32_t, Engine::Color> m_TileColorsByTileId;
    bool BeginLoaderShow(const std::function<void()>& handleLoaderShown);
    void ShowLoader(const std::shared_ptr<UI::ViewLottoLoaderController>& loader);
    void HandleLoaderClearRequested(Engine::Object* sender, const Engine::EventArgs&);
    void HandleActualRestart();
    void ResetPendingUserIdentity();

    int32_t m_ShowVipStatusCount = 0;
    static std::string FormatWholeCurrency(int64_t amount);
    static std::string FormatWholeCurrency(uint64_t amount);
    std::vector<DialogRequest> m_DialogRequests;
    std::shared_ptr<UI::ViewLottoLoaderController> m_ViewLottoLoader;
    std::shared_ptr<UI::ViewLottoBlockerController> m_BlockerController;
    std::shared_ptr<Tarsil::Ads::Controller::AdsController> m_AdsController;
    std::vector<Engine::ListenerToken> m_AdEventTokens;  // the controller's events this context hears
    int32_t m_LogoutCount = 0;
    bool m_IsLoaderShown = false;
    std::vector<LoaderRequest> m_LoaderRequests;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_AppResumeSequence;
    int32_t m_PostLoginCount = 0;
    int32_t m_EnterIntoAppCompleteCount = 0;
    int32_t m_RestartCount = 0;
    void ListenToPasswordRecovery(bool listen);
    void HandlePasswordRecoveryMessage(Engine::Object* sender,
                                       const Browser::InAppBrowserMessageEventArgs& args);
    void HandlePasswordRecoveryFailed();
    void HandlePasswordRecoveryCancelled();
    bool m_ShouldWipeUser = false;
};

}  // namespace Vexlo::Lotto
