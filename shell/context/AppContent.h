#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::UI {
class GenericErrorController;
class GuestUpgradeErrorController;
class LoaderInitDataVO;
class ViewLottoBlockerController;
class ViewLottoLoaderController;
}  // namespace Vexlo::Lotto::UI

namespace Vexlo::Lotto::Data {
class AppDataVO;
class GenericErrorDataVO;
class DailyRewardBonusVO;
class LocalUserVO;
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
}  // namespace Vexlo::Common::SDK
namespace Vexlo::Common::TRUSTe {
class TRUSTeSDK;
}
namespace Vexlo::Lotto::Manager {
class MemoryCacheManager;
class TutorialManager;
}  // namespace Vexlo::Lotto::Manager
namespace Vexlo::Lotto::Path {
class AppLobbyTileProgressController;
}
namespace Vexlo::Lotto::SDK {
class PushNotificationManager;
}

namespace Vexlo::Lotto {

class TextureManager;

// The app context: the one object of the run that holds the player's records, the server's app
// data and the long-lived services, reached from everywhere through Instance().
class AppContent : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr char LOCAL_USER_DATA_FILE_NAME[] = "LocalUserDataZ11.dat";
    static constexpr char RECENT_WINNER_TIMESTAMP_FILE_NAME[] = "RecentWinnerTimestampData.dat";
    static constexpr char LOCAL_ENVIRONMENT_FILE_NAME[] = "LocalEnvironment.dat";
    static constexpr char LOCAL_APPSFLYER_FILE_NAME[] = "LocalAppsFlyerZ0.dat";
    static constexpr char LOCAL_PARTIAL_WIN_FILE_NAME[] = "LocalPartialWinZ0.dat";

    // The single instance; made (without Init) when there is none.
    static std::shared_ptr<AppContent> Instance();
    static bool InstanceExists();

    // Writes the app context's diagnostic line.
    static void Log(const std::string& text);

    // A loosely typed value of a JSON dictionary (a number or a text) as T; a value that does not
    // convert throws. T is bool, int32_t, int64_t, uint64_t, float, double, std::string or
    // std::optional<std::string> (made in AppContent.cpp, so that this header stays free of the
    // serializer).
    template <typename T>
    static T ChangeType(const Tarsil::Data::Value& value);

    AppContent();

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

    // The amount in en-US currency form: "$1,234.50".
    static std::string FormatCurrency(float amount);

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
    // The reward dialog comes with the rewards screens; until then a request is logged and kept.
    void ShowRewardError(const std::shared_ptr<Data::GenericErrorDataVO>& vo,
                         const std::optional<std::string>& overrideGroup);
    // The fatal-error screen; adds the restart and close-app buttons when asked. Not forced: while
    // one shows, another is not stacked on it.
    void ShowFatalError(const std::shared_ptr<Data::GenericErrorDataVO>& vo, const std::string& errorDetail,
                        const std::string& errorURL, const std::string& errorContext,
                        bool shouldShowRestartAppBtn, bool shouldShowCloseAppBtn);
    const std::vector<DialogRequest>& DialogRequests() const { return m_DialogRequests; }
    // Reports a fatal error to tracking.
    void TrackCriticalError();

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

    // Quits the app.
    void CloseApplication();

    // The commands run each time the app returns to the foreground; other code appends and removes
    // its own. It moves to the application object when that exists.
    std::shared_ptr<Tarsil::Command::SequentialCommand> AppResumeSequence();

    // Deletes the saved player's file, logs out of Facebook and clears the identity of the pending
    // player; when the file cannot be deleted it shows the fatal error instead and keeps the fields.
    void WipeLocalData();

    // The post-login work after a sign-in flow (promo keys, launch activities) comes with the
    // application shell; until then a call is logged and counted.
    void HandlePostLogin();
    int32_t PostLoginCount() const { return m_PostLoginCount; }
    // The start-up after the boot's sign-in (blocker, keno clock, app menu, ad networks, then the
    // post-login sequence) comes with the application shell; until then a call is logged and counted.
    void HandleEnterIntoAppCommandComplete();

    // Restarts the app. Until the application shell brings the black overlay, the half-second wait
    // and the reload of the start scene, this resets what the sign-in machine keeps across a
    // restart (its state and its listeners), logs and counts.
    void HandleRestart();
    int32_t RestartCount() const { return m_RestartCount; }

    // Opens the address in the platform's native web view; an empty address is only logged. The
    // web view stand-in comes with the platform services: until then each address is logged and kept.
    void ShowNativeWebView(const std::string& url, bool showControls);
    const std::vector<std::string>& NativeWebViewRequests() const { return m_NativeWebViewRequests; }
    int32_t EnterIntoAppCompleteCount() const { return m_EnterIntoAppCompleteCount; }

    // Opens the password-recovery page of the sign-in service (the segment is not used). The in-app
    // browser comes with its manager: until then each page address is logged and kept.
    void RecoverForgottenPassword(const std::string& regPath);
    const std::vector<std::string>& PasswordRecoveryRequests() const { return m_PasswordRecoveryRequests; }

    // Signs the player out: the saved player is wiped. Hiding the screens, closing the browser and
    // the in-app restart come with the application shell.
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

protected:
    void DisposeSelf() override;

private:
    static std::shared_ptr<AppContent> SZ_INSTANCE;

    std::shared_ptr<Data::UserDataVO> m_UserData;
    std::shared_ptr<Manager::MemoryCacheManager> m_MemoryCacheManager;
    std::shared_ptr<Lotto::TextureManager> m_TextureManager;
    bool m_IsFakeEndKenoPath = false;
    std::map<int32_t, Engine::Color> m_TileColorsByTileId;
    bool BeginLoaderShow(const std::function<void()>& handleLoaderShown);
    void ShowLoader(const std::shared_ptr<UI::ViewLottoLoaderController>& loader);
    void HandleLoaderClearRequested(Engine::Object* sender, const Engine::EventArgs&);

    std::vector<DialogRequest> m_DialogRequests;
    std::shared_ptr<UI::ViewLottoLoaderController> m_ViewLottoLoader;
    std::shared_ptr<UI::ViewLottoBlockerController> m_BlockerController;
    int32_t m_LogoutCount = 0;
    bool m_IsLoaderShown = false;
    std::vector<LoaderRequest> m_LoaderRequests;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_AppResumeSequence;
    int32_t m_PostLoginCount = 0;
    int32_t m_EnterIntoAppCompleteCount = 0;
    int32_t m_RestartCount = 0;
    std::vector<std::string> m_NativeWebViewRequests;
    std::vector<std::string> m_PasswordRecoveryRequests;
};

}  // namespace Vexlo::Lotto
