/*
 * Runs the lobby screen from its init data. Once the layout has loaded it fills the sidebar and
 * the anchor grid, attaches the main tiles a frame later and starts a repeating check that
 * rebuilds the lobby when a timed tile starts or ends. Tile clicks go through a table keyed by
 * action type to a deep link, the pop-out tile or a game path. AddListeners and RemoveListeners
 * switch the clicks on and off around these steps, and PlayOut and DisposeSelf both undo the
 * subscriptions, so either may come first.
 */
#include "lobby/screen/ViewAppLobbyController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "accounts/prompts/LottoPathRegistrationModalController.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/Subscriber.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/DateTime.h"
#include "lobby/AppLobbyAnchorTile.h"
#include "lobby/RichTextEscape.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/screen/AppLobbyInitDataVO.h"
#include "lobby/screen/AppLobbyTileSelectPlayOutCommand.h"
#include "lobby/screen/AppLobbyTrackingCalls.h"
#include "lobby/screen/StartTilePathCommand.h"
#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/tiles/AppLobbyInteractive2x2Tile.h"
#include "lobby/tiles/AppLobbySidebarTile.h"
#include "lobby/tiles/AppLobbyTileAssets.h"
#include "lobby/tiles/BaseAppLobbyTile.h"
#include "path/engine/PathDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

using Tarsil::System::DateTime;
using C = AppLobbyTileConstants;

namespace {
// The path registration modal; its completion unhooks itself and runs the lobby's callback.
std::shared_ptr<Tarsil::Content::AbstractContentController> MakeRegistrationModal(
    bool isGiftPackTile, std::function<void()> onRegistrationComplete) {
    auto modal = Make<UI::LottoPathRegistrationModalController>(isGiftPackTile);
    // The token is known only after Add returns, when the lambda already exists, so both share a
    // cell that is filled in afterwards. The weak pointer keeps the modal's own event from owning
    // the modal.
    auto token = std::make_shared<Engine::ListenerToken>(0);
    *token = modal->OnRegistrationComplete.Add(
        modal.get(), [weak = std::weak_ptr(modal), token, done = std::move(onRegistrationComplete)] {
            if (auto m = weak.lock()) m->OnRegistrationComplete.Remove(*token);
            if (done) done();
        });
    return modal;
}

// A static inside a function is made on first use, so the reset hook and the setter can reach it
// whatever the order of static initialisation.
ViewAppLobbyController::RegistrationModalFactory& TheRegistrationModalFactory() {
    static ViewAppLobbyController::RegistrationModalFactory factory = &MakeRegistrationModal;
    return factory;
}
// Puts the default modal back, so a factory set through SetRegistrationModalFactory does not
// outlive an engine reset.
const Engine::OnEngineReset s_ResetFactory{[] { TheRegistrationModalFactory() = &MakeRegistrationModal; }};

std::string Describe(const Data::AppLobbyTileDataVO& vo) {
    return vo.ToString();
}

// Gives null for a missing component, a missing scene object or a transform that is not a
// RectTransform.
std::shared_ptr<Engine::UI::RectTransform> RectOf(const std::shared_ptr<Engine::Component>& component) {
    if (!component || !component->sceneObject()) return nullptr;
    return std::dynamic_pointer_cast<Engine::UI::RectTransform>(component->sceneObject()->transform());
}

// Null when there is no rectangle or it carries no tile component; callers have to check.
std::shared_ptr<BaseAppLobbyTile> TileOf(const AppLobbyLayout::Rect& rect) {
    if (!rect || !rect->sceneObject()) return nullptr;
    return rect->sceneObject()->GetComponent<BaseAppLobbyTile>();
}
}  // namespace

// An empty factory is allowed: paths that need registration are then still refused, with an error
// in the log and no modal.
void ViewAppLobbyController::SetRegistrationModalFactory(RegistrationModalFactory factory) {
    TheRegistrationModalFactory() = std::move(factory);
}

// Fills the table that HandleTileActionType searches. A new action type needs an entry here,
// otherwise its tiles only bring up the not-supported message.
ViewAppLobbyController::ViewAppLobbyController(std::shared_ptr<AppLobbyInitDataVO> initData)
    : BaseLottoUGUIController(
          CONTENT_GROUP, PREFAB_ID,
          {"LibraryViewAppLobbyAssets", "LibraryViewAppLobbyBG", "LibraryGems", "LibraryVipStatusAssets",
           "LibraryL23KenoCommonAssets", "LibraryL23ViewMainMenuKenoAssets", "LibraryLottoHUDAssets",
           "LibraryAppLobbyShelfAssets", "LibraryVipUIAssets"}),
      m_InitData(std::move(initData)),
      m_TileMetadataLookup(AppLobbyLayout::TileMetadataLookup()) {
    C::SetTileSizes();
    // The table lives in the screen and only the screen calls it.
    m_TileActionTypeLookup[C::ACTION_TYPE_DEEPLINK] = [this](const auto& tile, const auto& vo) {
        HandleTileActionTypeDeeplink(tile, vo);
    };
    m_TileActionTypeLookup[C::ACTION_TYPE_TILE_POPOUT] = [this](const auto& tile, const auto& vo) {
        HandleTileActionTypeTilePopout(tile, vo);
    };
    m_TileActionTypeLookup[C::ACTION_TYPE_DIRECT_LINK] = [this](const auto& tile, const auto& vo) {
        HandleTileActionTypeDirectLink(tile, vo);
    };
}

// The returned function captures nothing, so it does not depend on this controller's lifetime. It
// gives null when the asset cannot be made, and the tile is placed under its parent before Init
// receives the record.
AppLobbyLayout::SpawnTile ViewAppLobbyController::TileSpawner() const {
    return [](const TileMetadataVO& metadata, const std::shared_ptr<Data::AppLobbyTileDataVO>& record,
              const AppLobbyLayout::Rect& parent) -> AppLobbyLayout::Rect {
        auto tile = AppLobbyTileAssets::Create<BaseAppLobbyTile>(metadata.LayoutAsset);
        if (!tile) {
            Engine::Log::Error("The lobby tile asset '" + metadata.LayoutAsset + "' could not be made");
            return nullptr;
        }
        auto rect = tile->UIRectangle();
        rect->SetParent(parent, false);
        rect->SetLocalScale(Engine::Vector3::one());
        tile->Init(record);
        return rect;
    };
}

void ViewAppLobbyController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewAppLobbyContent>();
    // Stopping here leaves the update handle and the subscriptions unset; PlayIn, the listener
    // methods and DisposeSelf check for that state.
    if (!m_Content) {
        Engine::Log::Error("ViewAppLobbyController: the layout has no lobby content");
        return;
    }
    m_Content->Init();
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_AnchorTiles.clear();
    m_TrackingCalls = Make<AppLobbyTrackingCalls>();
    SetNames();

    // One point in time for the whole loop. At 12:00 a tile running from 09:00 to 11:00 is
    // dropped, since it can no longer become active, while one from 13:00 to 14:00 is kept for
    // TimeCheck.
    const auto now = DateTime::UtcNow();
    for (const auto& tile : m_InitData->AutoRefreshTimes) {
        if (!tile) continue;
        Engine::Log::Info("FOUND UPCOMING TIMED TILE: " + Describe(*tile));
        if (!(tile->EndTime < now)) m_UpcomingTimedTiles.push_back(tile);
    }
    // Among the tiles already shown only the day-parted ones are watched for their end.
    for (const auto& tile : m_InitData->MainTiles) {
        if (!tile || tile->Type != C::TILE_TYPE_DAY_PARTING) continue;
        Engine::Log::Info("FOUND ACTIVE TIMED TILE: " + Describe(*tile));
        m_ActiveTimedTiles.push_back(tile);
    }
    // The id is kept so that RefreshLobby and DisposeSelf can cancel the check.
    m_TileCheckUpdate = m_UpdateHandle->CallLaterEverySeconds(
        TIME_CHECK_SECONDS, Engine::Bound(this, [this] { TimeCheck(); }), 0);

    // The sidebar tiles exist when this method returns, the main tiles do not: the anchors are
    // made now and read by AttachTiles one frame later.
    PopulateSideBar();
    CreateAnchors();
    m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] { AttachTiles(); }));

    auto subscriber = Tarsil::Util::Subscriber::Instance();
    subscriber->Subscribe(MESSAGE_REFRESH, this, &ViewAppLobbyController::HandleSubscriberAppLobbyRefresh);
    subscriber->Subscribe(MESSAGE_ENABLE, this, &ViewAppLobbyController::HandleSubscriberAppLobbyEnable);
    // Lets Unsubscribe tell whether there is anything to undo.
    m_Subscribed = true;
    m_TrackingCalls->MainMenuOpen();
    AppContent::Instance()->ShowVipStatus();
}

void ViewAppLobbyController::SetNames() {
    auto app = AppContent::Instance();
    std::string name = app->GetFullUserName();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Escaped after the upper-casing, so the change of case cannot alter the escape itself.
    const Tarsil::Util::StringContextualizer::LookupTable lookup{{"cv_name", EscapeRichText(name)}};
    const auto& locale = app->LocaleManager;
    if (!locale) return;
    m_Content->TopBarWelcomeNameLabel->SetText(locale->GetCopy("CP_APP_LOBBY_WELCOME_MESSAGE_UPPER", lookup));
    m_Content->WelcomeLabel->SetText(locale->GetCopy("CP_APP_LOBBY_WELCOME_MESSAGE_LOWER", lookup));
    m_Content->WelcomeNameLabel->SetText(locale->GetCopy("CP_APP_LOBBY_WELCOME_MESSAGE_NAME_LOWER", lookup));
}

// Only tiles of the sidebar type enter the list, and AddListeners goes by the list: another kind
// of tile would be shown but not answer clicks.
void ViewAppLobbyController::PopulateSideBar() {
    m_SpawnedSidebarTiles.clear();
    for (const auto& rect :
         AppLobbyLayout::PopulateSideBar(m_Content->SideBarContent, m_InitData->SidebarTiles, TileSpawner()))
        if (auto tile = std::dynamic_pointer_cast<AppLobbySidebarTile>(TileOf(rect)))
            m_SpawnedSidebarTiles.push_back(tile);
}

void ViewAppLobbyController::CreateAnchors() {
    AppLobbyLayout::CreateAnchors(
        RectOf(m_Content->CenterAnchorTileContainer), m_InitData->MainTileLayout, [] {
            return RectOf(AppLobbyTileAssets::Create<AppLobbyAnchorTile>(AppLobbyLayout::ANCHOR_TILE_ASSET));
        });
}

// Joins the records, the layout and the collected anchors. The main tiles come first because the
// completed tiles are laid over them and need their rectangles.
void ViewAppLobbyController::AttachTiles() {
    if (!m_Content) return;
    m_AnchorTiles = AppLobbyLayout::CollectAnchors(RectOf(m_Content->CenterAnchorTileContainer));
    const auto content = m_Content->CenterScrollAreaContent;
    const auto spawner = TileSpawner();
    const auto mainRects = AppLobbyLayout::AttachMainTilesToLayout(
        content, m_InitData->MainTiles, m_InitData->MainTileLayout, m_AnchorTiles, spawner);
    // A rectangle without a tile component leaves a null entry here, which is why the listener
    // loops test each tile.
    m_SpawnedMainAreaTiles.clear();
    for (const auto& rect : mainRects)
        m_SpawnedMainAreaTiles.push_back(TileOf(rect));
    const AppLobbyLayout::FadeGroupOf fadeGroupOf = [](const AppLobbyLayout::Rect& rect) {
        auto tile = TileOf(rect);
        return tile ? tile->MasterCanvasGroup : nullptr;
    };
    m_CompletedOverlays = AppLobbyLayout::AttachCompletedMainTilesToLayout(
        content, m_InitData->CompletedMainTiles, mainRects, m_InitData->MainTileLayout, m_AnchorTiles,
        spawner, fadeGroupOf);
    // These tiles get no click listener; they are overlays that PlayInComplete clears away.
    m_SpawnedCompletedMainAreaTiles.clear();
    for (const auto& overlay : m_CompletedOverlays)
        m_SpawnedCompletedMainAreaTiles.push_back(TileOf(overlay.Overlay));
    m_TilesAttached = true;
    // Clicks turned on before the tiles existed reach them now.
    if (m_ListenersOn) {
        m_ListenersOn = false;
        AddListeners();
    }
    // The pivots are centred another frame later; the rectangles are captured by value because the
    // local list is gone by then.
    m_UpdateHandle->CallLaterFrames(
        1, Engine::Bound(this, [mainRects] { AppLobbyLayout::CenterPivots(mainRects); }));
}

// Looks for a timed tile that has crossed its start or its end since the lobby was built. With now
// at 12:00:00 an upcoming tile from 11:59:58 to 14:00 counts as started, and an active one that
// ended at 11:59:59 counts as over. The comparisons are strict, so a tile whose start is exactly
// now is picked up by the next check.
void ViewAppLobbyController::TimeCheck() {
    const auto now = DateTime::UtcNow();
    // Collected in a flag, so several tiles crossing in the same check cause a single refresh.
    bool crossed = false;
    for (const auto& tile : m_UpcomingTimedTiles) {
        if (tile->StartTime < now && tile->EndTime > now) {
            Engine::Log::Info("<color=#ff0000>NOW ACTIVE: " + Describe(*tile) + "</color>");
            crossed = true;
        } else if (tile->StartTime > now) {
            // Rounded up for the log: 4.2 seconds left are reported as 5s.
            const double seconds = (tile->StartTime - now).TotalSeconds();
            if (seconds <= REFRESH_WARNING_SECONDS)
                Engine::Log::Info(fmt::format("<color=#ff0000>REFRESHING LOBBY IN: {}s</color>",
                                              static_cast<int>(std::ceil(seconds))));
        }
    }
    for (const auto& tile : m_ActiveTimedTiles) {
        if (tile->EndTime < now) {
            Engine::Log::Info("<color=#ff0000>NOW OVER: " + Describe(*tile) + "</color>");
            crossed = true;
        }
    }
    if (crossed) RefreshLobby();
}

// The check is cancelled before the new lobby is requested, otherwise the same crossed tile would
// ask for another one at the next tick. An id of 0 means that no check is running.
void ViewAppLobbyController::RefreshLobby() {
    if (m_UpdateHandle && m_TileCheckUpdate) m_UpdateHandle->CancelCall(m_TileCheckUpdate);
    m_TileCheckUpdate = 0;
    Make<ShowAppLobbyCommand>()->Execute();
}

void ViewAppLobbyController::ToggleAppMenu() {
    auto app = AppContent::Instance();
    if (app->IsAppMenuShowing())
        app->HideAppMenu();
    else
        app->ShowAppMenu();
}

void ViewAppLobbyController::ShowVIPModal() {
    if (auto command = EntranceScreens::VIPModalCommand()(false, true, false)) command->Execute();
}

void ViewAppLobbyController::HandleLoginSuccess() {
    Engine::Log::Info("HandleLoginSuccess");
    AppContent::Instance()->ShowAppLobby();
}

// A failed login leads to the lobby just as a successful one does.
void ViewAppLobbyController::HandleLoginFailure() {
    Engine::Log::Info("HandleLoginFailure");
    AppContent::Instance()->ShowAppLobby();
}

void ViewAppLobbyController::Enable() {
    AddListeners();
}

void ViewAppLobbyController::HandleSubscriberAppLobbyRefresh() {
    Engine::Log::Info("HandleSubscriberAppLobbyRefresh");
    AppContent::Instance()->ShowAppLobby();
}

void ViewAppLobbyController::HandleSubscriberAppLobbyEnable() {
    AddListeners();
}

// PlayOut and DisposeSelf both call this; clearing the flag first makes the later call do nothing.
void ViewAppLobbyController::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    auto subscriber = Tarsil::Util::Subscriber::Instance();
    subscriber->Unsubscribe(MESSAGE_REFRESH, this, &ViewAppLobbyController::HandleSubscriberAppLobbyRefresh);
    subscriber->Unsubscribe(MESSAGE_ENABLE, this, &ViewAppLobbyController::HandleSubscriberAppLobbyEnable);
}

// While the flag is set a further call changes nothing, so Enable and the enable message may both
// arrive. Before AttachTiles has run the main tile list is empty. Clicks on the pop-out tile come
// through the content's own event.
void ViewAppLobbyController::AddListeners() {
    if (m_ListenersOn) return;
    m_ListenersOn = true;
    for (const auto& tile : m_SpawnedSidebarTiles)
        if (tile) tile->OnClick.Add(this, &ViewAppLobbyController::HandleLobbyTileOnClick);
    for (const auto& tile : m_SpawnedMainAreaTiles)
        if (tile) tile->OnClick.Add(this, &ViewAppLobbyController::HandleLobbyTileOnClick);
    if (m_Content) m_Content->OnTileClick.Add(this, &ViewAppLobbyController::HandleOnTileClick);
}

// Works from the same tile lists as AddListeners, so it has to run before they are cleared.
void ViewAppLobbyController::RemoveListeners() {
    m_ListenersOn = false;
    for (const auto& tile : m_SpawnedSidebarTiles)
        if (tile) tile->OnClick.Remove(this, &ViewAppLobbyController::HandleLobbyTileOnClick);
    for (const auto& tile : m_SpawnedMainAreaTiles)
        if (tile) tile->OnClick.Remove(this, &ViewAppLobbyController::HandleLobbyTileOnClick);
    if (m_Content) m_Content->OnTileClick.Remove(this, &ViewAppLobbyController::HandleOnTileClick);
}

// Without content there is nothing to animate, so the play-in completes at once and the screen is
// not left waiting.
void ViewAppLobbyController::PlayIn() {
    if (!m_Content) {
        PlayInComplete();
        return;
    }
    m_IntroSequence = m_Content->ShowIntro(m_InitData->IsFirstDailyLaunch);
    m_IntroSequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void ViewAppLobbyController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
    // The base class's completion may lead to this controller being disposed, and the overlays are
    // gone then.
    if (IsDisposed()) return;
    const AppLobbyLayout::FadeGroupOf fadeGroupOf = [](const AppLobbyLayout::Rect& rect) {
        auto tile = TileOf(rect);
        return tile ? tile->MasterCanvasGroup : nullptr;
    };
    // The completed overlays are cleared only after the intro, and the tween is kept so that
    // DisposeSelf can stop it.
    m_ClearTilesTween = AppLobbyLayout::ClearCompletedTiles(m_CompletedOverlays, fadeGroupOf);
    Tarsil::Core::RunMonitor::ReportState("lobby");
}

// Messages and clicks are cut off before OnExit is raised, so a screen on its way out starts
// nothing new.
void ViewAppLobbyController::PlayOut() {
    Unsubscribe();
    RemoveListeners();
    OnExit.Invoke(this, Engine::EventArgs::Empty);
    BaseLottoUGUIController::PlayOut();
}

// Listeners and subscriptions are undone while the tile lists and the content still exist, then
// the tweens and timed calls are stopped, and only then are the references dropped. The base class
// comes last.
void ViewAppLobbyController::DisposeSelf() {
    OnExit.Clear();
    RemoveListeners();
    Unsubscribe();
    if (m_ClearTilesTween) m_ClearTilesTween->Kill();
    if (m_IntroSequence) m_IntroSequence->Kill();
    // Null when the layout never finished loading or had no lobby content.
    if (m_UpdateHandle) {
        if (m_TileCheckUpdate) m_UpdateHandle->CancelCall(m_TileCheckUpdate);
        m_UpdateHandle->Dispose();
    }
    m_TileCheckUpdate = 0;
    m_UpdateHandle.reset();
    m_SpawnedSidebarTiles.clear();
    m_SpawnedMainAreaTiles.clear();
    m_SpawnedCompletedMainAreaTiles.clear();
    m_CompletedOverlays.clear();
    m_AnchorTiles.clear();
    m_TileActionTypeLookup.clear();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

// --- Tile actions ------------------------------------------------------------------------------

void ViewAppLobbyController::HandleLobbyTileOnClick(Engine::Object* sender, const AppLobbyTileEventArgs& e) {
    if (!e.Data) return;
    // The event gives a plain pointer; shared_from_this turns it into an owning one for the
    // play-out command. A sender that is no tile becomes null, which the handlers accept.
    auto tile = sender ? std::dynamic_pointer_cast<BaseAppLobbyTile>(sender->shared_from_this()) : nullptr;
    // An own reference to the record, since it is still needed for tracking after the action has
    // run.
    auto data = e.Data;
    HandleTileActionType(tile, data);
    if (m_TrackingCalls) m_TrackingCalls->TrackTileClick(data->TrackingName.value_or(""));
}

// The sender here is the content, which passes on the pop-out's click, so the tile is fetched from
// InteractiveTile() instead.
void ViewAppLobbyController::HandleOnTileClick(Engine::Object* sender, const AppLobbyTileEventArgs& e) {
    if (!e.Data) return;
    auto tile =
        m_Content ? std::static_pointer_cast<BaseAppLobbyTile>(m_Content->InteractiveTile()) : nullptr;
    (void)sender;
    HandleTileActionType(tile, e.Data);
}

// A record without an action type is looked up as an empty text. A type the table does not know is
// logged and answered with a message the user can close, and the clicks stay on.
void ViewAppLobbyController::HandleTileActionType(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                                  const std::shared_ptr<Data::AppLobbyTileDataVO>& vo) {
    const std::string actionType = vo->ActionType.value_or("");
    auto it = m_TileActionTypeLookup.find(actionType);
    if (it != m_TileActionTypeLookup.end()) {
        it->second(tile, vo);
        return;
    }
    Engine::Log::Error(fmt::format("actionType='{}' is unsupported.", actionType));
    auto error = Data::GenericErrorDataVO::Create();
    error->HeaderKey = "Coming Soon";
    error->MessageKey = "This feature is not yet supported.";
    error->ShouldShowActionBtnOne = true;
    error->AutoCloseActionBtnOne = true;
    error->ActionKeyOne = "Close";
    AppContent::Instance()->ShowGenericError(error, std::nullopt);
}

// A completed tile or an unknown target leaves the lobby as it is. The clicks go off only once the
// target is known to be handled, just before the app takes over.
void ViewAppLobbyController::HandleTileActionTypeDeeplink(
    const std::shared_ptr<BaseAppLobbyTile>&, const std::shared_ptr<Data::AppLobbyTileDataVO>& vo) {
    if (vo->Completed) {
        Engine::Log::Info("HandleTileActionTypeDeeplink aborted: Tile completed. tileData=" + Describe(*vo));
        return;
    }
    auto app = AppContent::Instance();
    const std::string location = vo->DeepLinkLocation.value_or("");
    // A target nothing handles would leave the lobby with its clicks off and nothing on the way.
    if (!app->HandlesDeeplinkLocation(location)) {
        Engine::Log::Error("HandleTileActionTypeDeeplink: unknown deep-link location '" + location +
                           "', ignored. tileData=" + Describe(*vo));
        return;
    }
    RemoveListeners();
    app->HandleDeeplinkLocation(location, LOCATION_APP_LOBBY);
}

void ViewAppLobbyController::HandleTileActionTypeTilePopout(
    const std::shared_ptr<BaseAppLobbyTile>&, const std::shared_ptr<Data::AppLobbyTileDataVO>& vo) {
    // A record without a pop-out part is ignored by ShowInteractiveTile.
    if (m_Content) m_Content->ShowInteractiveTile(vo->PopoutTileVO);
}

// Returns true when the path must not start. That holds for user type 0 and also when no user data
// is there; any other type passes without a modal.
bool ViewAppLobbyController::HandlePathGameRequiresRegistration(const Data::AppLobbyTileDataVO& vo) {
    const auto& user = AppContent::Instance()->UserData();
    if (user && user->UserType() != 0) return false;
    Engine::Log::Info("HandlePathGameRequiresRegistration - User Level is not Silver or greater");
    // The type is optional, so it is compared with an optional: a record without a type is simply
    // not equal.
    const bool isGiftPack = vo.Type == std::optional<std::string>("landingPage");
    if (const auto& factory = TheRegistrationModalFactory()) {
        // Finishing the registration shows the lobby afresh; the path itself is not started, so
        // the user chooses the tile again.
        auto modal = factory(isGiftPack, Engine::Bound(this, [] { AppContent::Instance()->ShowAppLobby(); }));
        if (modal) {
            auto manager = AppContent::Instance()->ContentManager;
            if (manager) manager->Show(modal, false);
        }
    } else {
        Engine::Log::Error("HandlePathGameRequiresRegistration: no registration modal is available");
    }
    // Also true when no modal could be made or shown: a missing modal does not let the path
    // through.
    return true;
}

// Starts a game path in two steps: the colour transition from the tile, then the path itself.
// Completed and locked tiles are ignored, and the registration check comes before the clicks are
// turned off, so a refused user is left with a working lobby.
void ViewAppLobbyController::HandleTileActionTypeDirectLink(
    const std::shared_ptr<BaseAppLobbyTile>& tile, const std::shared_ptr<Data::AppLobbyTileDataVO>& vo) {
    if (vo->Completed || vo->Locked) return;
    if (HandlePathGameRequiresRegistration(*vo)) {
        Engine::Log::Info("HandleTileActionTypeDirectLink aborted: Registration required. tileData=" +
                          Describe(*vo));
        return;
    }
    // Off before the transition begins, since a second click during its 0.8 s would start a second
    // path.
    RemoveListeners();
    const bool isGiftPack = vo->Type == std::optional<std::string>("landingPage");
    auto pathData =
        Make<Data::PathDataVO>(vo->TileID, vo->Name, vo->LogoImagePath, vo->Orientation, isGiftPack);
    // The order of the two commands matters: the path starts only when the play-out command has
    // completed, which it does at once if the content is already gone.
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(
        Make<AppLobbyTileSelectPlayOutCommand>(m_Content, tile, vo->LoaderBackgroundColor));
    sequence->AppendCommand(Make<StartTilePathCommand>(pathData));
    sequence->Execute();
}

}  // namespace Vexlo::Lotto::AppLobby
