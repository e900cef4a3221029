#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lobby/giftpack/GiftPackGameEventArgs.h"
#include "shell/screens/AbstractModalController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Vexlo::Lotto::Data {
class GiftPackLobbyTileVO;
}
namespace Vexlo::Lotto::AppLobby {
class GiftPackLobbyDataVO;
class GiftPackLobbyTile;
}  // namespace Vexlo::Lotto::AppLobby
namespace Vexlo::Lotto::Net {
class ClaimDailyShareService;
}

namespace Vexlo::Lotto::GiftPack {

class ViewGiftPackLobbyContent;

// The lobby of a gift pack: its cards as tiles (Play while available, a check mark once played), the
// pack's share link by Twitter, Facebook or copy (each claims the daily share reward first), and a
// close button back to the main lobby. It stays invisible until its entrance, and nothing answers
// before the entrance's slide has ended.
class ViewGiftPackLobbyController : public UI::AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI VIEW";
    static constexpr char PREFAB_ID[] = "ViewGiftPackLobby_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGiftPackAssets";
    static constexpr char LOBBY_LIBRARY[] = "LibraryViewAppLobbyAssets";
    static constexpr char TWEEN_ID[] = "ViewGiftPackLobbyController";
    static constexpr char LINK_EXPIRED[] = "Token has expired";
    static constexpr char LINK_USED_UP[] = "Token has been used maximum amount of times";
    static constexpr float ENTRANCE_DELAY = 0.5f;
    static constexpr float SLIDE_SECONDS = 1.0f;
    static constexpr float WELCOME_FADE_SECONDS = 1.0f;

    explicit ViewGiftPackLobbyController(std::shared_ptr<AppLobby::GiftPackLobbyDataVO> dataVO);

    Engine::Event<AppLobby::GiftPackGameEventArgs> OnLaunchGame;
    Engine::Event<> OnExit;

    void InitAfterPrefabLoadComplete() override;

    // The entrance: the panels slide in, then the buttons answer and the welcome fades in.
    void IntroReadyForLobby();
    // The notices of a shared link that expired, was used up or is not available.
    void ValidateTokens();
    // The notice that every card was played.
    void CheckForCardCompletion();

    const std::shared_ptr<ViewGiftPackLobbyContent>& Content() const { return m_Content; }
    const std::vector<std::shared_ptr<AppLobby::GiftPackLobbyTile>>& Tiles() const { return m_Tiles; }
    std::string SharableLink() const;

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void BuildTiles();
    void AddListeners();
    void RemoveListeners();
    void HandleCardPlay(const std::shared_ptr<Data::GiftPackLobbyTileVO>& card);
    void HandleTwitterClick();
    void HandleFacebookClick();
    void HandleCopyClick();
    void HandleCloseClick();
    void ClaimDailyShare();
    void HandleClaimSuccess(Engine::Object* sender);
    void ShowGiftPackModal(const std::string& header, const std::string& subText, const std::string& message,
                           bool social);

    std::shared_ptr<AppLobby::GiftPackLobbyDataVO> m_DataVO;
    std::shared_ptr<ViewGiftPackLobbyContent> m_Content;
    std::vector<std::shared_ptr<AppLobby::GiftPackLobbyTile>> m_Tiles;
    std::shared_ptr<Engine::Tweening::Sequence> m_Entrance;
};

}  // namespace Vexlo::Lotto::GiftPack
