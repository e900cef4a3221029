#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lobby/AppLobbyLayout.h"
#include "lobby/TileMetadataVO.h"
#include "lobby/tiles/AppLobbyTileEventArgs.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::Content {
class AbstractContentController;
}
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
}

namespace Vexlo::Lotto::AppLobby {

class AppLobbyInitDataVO;
class AppLobbySidebarTile;
class AppLobbyTrackingCalls;
class BaseAppLobbyTile;
class ViewAppLobbyContent;

// The lobby screen: lays out the main area and the sidebar, plays the intro, rebuilds the lobby when
// a day-parted tile starts or ends, and turns tile clicks into their actions (a deep link, the
// pop-out tile, or a tile path behind a colour transition). Tile clicks are off until the show
// sequence turns them on.
class ViewAppLobbyController : public UI::BaseLottoUGUIController {
public:
    static constexpr char CONTENT_GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewAppLobby_TProc.prefab";
    static constexpr char UPDATE_HANDLE_NAME[] = "App Lobby";
    static constexpr char MESSAGE_REFRESH[] = "AppLobbyRefresh";
    static constexpr char MESSAGE_ENABLE[] = "AppLobbyEnable";
    static constexpr char LOCATION_APP_LOBBY[] = "LOCATION_APP_LOBBY";
    static constexpr float TIME_CHECK_SECONDS = 1.0f;
    static constexpr double REFRESH_WARNING_SECONDS = 10.0;

    using Tiles = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;
    using TileHandler = std::function<void(const std::shared_ptr<BaseAppLobbyTile>&,
                                           const std::shared_ptr<Data::AppLobbyTileDataVO>&)>;

    // The sign-in modal a guest gets for a direct-link tile: the path registration modal unless
    // replaced. The completion callback runs when the player has registered. Without a factory the
    // gate still holds.
    using RegistrationModalFactory =
        std::function<std::shared_ptr<Tarsil::Content::AbstractContentController>(
            bool isGiftPackTile, std::function<void()> onRegistrationComplete)>;
    static void SetRegistrationModalFactory(RegistrationModalFactory factory);

    explicit ViewAppLobbyController(std::shared_ptr<AppLobbyInitDataVO> initData);

    // Raised when the lobby plays out.
    Engine::Event<> OnExit;

    void InitAfterPrefabLoadComplete() override;

    void AddListeners();
    void RemoveListeners();
    bool AreListenersOn() const { return m_ListenersOn; }

    void HandleLobbyTileOnClick(Engine::Object* sender, const AppLobbyTileEventArgs& e);
    void HandleOnTileClick(Engine::Object* sender, const AppLobbyTileEventArgs& e);
    void HandleTileActionType(const std::shared_ptr<BaseAppLobbyTile>& tile,
                              const std::shared_ptr<Data::AppLobbyTileDataVO>& vo);

    // Operations no flow of the app calls.
    void ToggleAppMenu();
    // The VIP modal, forced over whatever shows, its alert left unacknowledged.
    void ShowVIPModal();
    void HandleLoginSuccess();
    void HandleLoginFailure();
    void Enable();
    void TrackScratch() {}

    const std::shared_ptr<ViewAppLobbyContent>& Content() const { return m_Content; }
    const std::shared_ptr<AppLobbyInitDataVO>& InitData() const { return m_InitData; }
    const std::vector<std::shared_ptr<AppLobbySidebarTile>>& SpawnedSidebarTiles() const {
        return m_SpawnedSidebarTiles;
    }
    // One per main tile in list order; none where a tile could not be placed.
    const std::vector<std::shared_ptr<BaseAppLobbyTile>>& SpawnedMainAreaTiles() const {
        return m_SpawnedMainAreaTiles;
    }
    const std::vector<std::shared_ptr<BaseAppLobbyTile>>& SpawnedCompletedMainAreaTiles() const {
        return m_SpawnedCompletedMainAreaTiles;
    }
    const AppLobbyLayout::AnchorMap& AnchorTiles() const { return m_AnchorTiles; }
    const Tiles& UpcomingTimedTiles() const { return m_UpcomingTimedTiles; }
    const Tiles& ActiveTimedTiles() const { return m_ActiveTimedTiles; }
    // True once the main tiles are placed (a frame after the anchors).
    bool AreTilesAttached() const { return m_TilesAttached; }

protected:
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void PopulateSideBar();
    void CreateAnchors();
    void AttachTiles();
    void TimeCheck();
    void RefreshLobby();
    void HandleSubscriberAppLobbyRefresh();
    void HandleSubscriberAppLobbyEnable();
    void Unsubscribe();
    void SetNames();

    void HandleTileActionTypeDeeplink(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                      const std::shared_ptr<Data::AppLobbyTileDataVO>& vo);
    void HandleTileActionTypeTilePopout(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                        const std::shared_ptr<Data::AppLobbyTileDataVO>& vo);
    void HandleTileActionTypeDirectLink(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                        const std::shared_ptr<Data::AppLobbyTileDataVO>& vo);
    bool HandlePathGameRequiresRegistration(const Data::AppLobbyTileDataVO& vo);

    AppLobbyLayout::SpawnTile TileSpawner() const;

    std::shared_ptr<AppLobbyInitDataVO> m_InitData;
    std::shared_ptr<ViewAppLobbyContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<AppLobbyTrackingCalls> m_TrackingCalls;
    std::vector<std::shared_ptr<AppLobbySidebarTile>> m_SpawnedSidebarTiles;
    std::vector<std::shared_ptr<BaseAppLobbyTile>> m_SpawnedMainAreaTiles;
    std::vector<std::shared_ptr<BaseAppLobbyTile>> m_SpawnedCompletedMainAreaTiles;
    std::vector<AppLobbyLayout::CompletedOverlay> m_CompletedOverlays;
    AppLobbyLayout::AnchorMap m_AnchorTiles;
    std::map<std::string, TileHandler> m_TileActionTypeLookup;
    std::map<std::string, TileMetadataVO> m_TileMetadataLookup;
    std::shared_ptr<Engine::Tweening::Sequence> m_IntroSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_ClearTilesTween;
    uint32_t m_TileCheckUpdate = 0;
    Tiles m_UpcomingTimedTiles;
    Tiles m_ActiveTimedTiles;
    bool m_ListenersOn = false;
    bool m_Subscribed = false;
    bool m_TilesAttached = false;
};

}  // namespace Vexlo::Lotto::AppLobby
