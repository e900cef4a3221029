#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "lobby/tiles/AppLobby2x2Tile.h"

namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::AppLobby {

class InteractiveTileProgressComponent;

// The pop-out tile: a 2x2 tile shown enlarged over the lobby, with a close button. A power-match
// pop-out shows its progress panel, whose play-now button counts as a click on the tile; it sets
// up no other overlay.
class AppLobbyInteractive2x2Tile : public AppLobby2x2Tile {
public:
    static constexpr char LAYOUT_ASSET[] = "AppLobbyInteractiveTile2x2_TProc";
    static constexpr char PROGRESS_ASSET[] = "InteractiveTileProgressComponent_TProc";
    static constexpr float PICTURE_FADE_SECONDS = 1.0f;
    static Engine::Color LockedPictureColor() {
        return Engine::Color{75 / 255.0f, 75 / 255.0f, 75 / 255.0f, 1};
    }

    Engine::Event<> OnClose;

    // Set in the layout asset.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseButton;

    const std::shared_ptr<InteractiveTileProgressComponent>& ProgressComponent() const {
        return m_ProgressComponent;
    }

protected:
    void InitializeTileType() override;
    void HandleImageDownloadComplete() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void DisposeSelf() override;

private:
    void SetupInteractivePowerMatchTile();
    void ShowProgressComponent();
    void UpdateProgressComponent();

    std::shared_ptr<InteractiveTileProgressComponent> m_ProgressComponent;
    std::shared_ptr<Engine::Tweening::Tween> m_PictureFade;
    int32_t m_MaxGamesToPlay = 0;
    int32_t m_TotalGamesPlayed = 0;
    Engine::ListenerToken m_CloseToken = 0;
    Engine::ListenerToken m_PlayNowToken = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
