#pragma once

#include <memory>

#include "framework/ui/AbstractCanvasElement.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class GiftPackLobbyTileVO;
}

namespace Vexlo::Lotto::AppLobby {

// One card of the gift-pack lobby: its picture, and Play while it is available or a check mark
// once played.
class GiftPackLobbyTile : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr char PREFAB_ID[] = "GiftPackLobbyTile_TProc.prefab";

    // Set in the layout.
    std::shared_ptr<Engine::UI::Image> m_TileImage;
    std::shared_ptr<Engine::UI::Label> m_PlayTxt;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_PlayBtn;
    std::shared_ptr<Engine::SceneObject> m_PlayBtnObject;
    std::shared_ptr<Engine::SceneObject> m_Checkmark;

    const std::shared_ptr<Data::GiftPackLobbyTileVO>& Data() const { return m_Data; }
    // A record other than the current one is stored and shown; the same one again does nothing.
    void SetData(const std::shared_ptr<Data::GiftPackLobbyTileVO>& data);

    void AddListeners();
    void RemoveListeners();

    // How many times the tile was refreshed from a record.
    int RefreshCount() const { return m_RefreshCount; }

protected:
    void DisposeSelf() override;

private:
    void Refresh();
    void HandlePlayClick();

    std::shared_ptr<Data::GiftPackLobbyTileVO> m_Data;
    int m_RefreshCount = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
