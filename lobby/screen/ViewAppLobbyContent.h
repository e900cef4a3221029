#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "lobby/tiles/AppLobbyTileEventArgs.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
}

namespace Vexlo::Lotto::AppLobby {

class AppLobbyInteractive2x2Tile;
class BaseAppLobbyTile;

// The lobby screen's visuals: the welcome panel and name bar, the sidebar, the scrolling main area
// with its anchor grid, the pop-out tile at the start of the main area and the colour rectangle
// that grows from a chosen tile to the whole screen.
class ViewAppLobbyContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr float TRANSITION_SECONDS = 0.6f;
    static constexpr float WELCOME_HOLD_SECONDS = 3.0f;
    static constexpr float POPOUT_SCROLL_SECONDS = 0.6f;
    static constexpr char INTERACTIVE_TILE_ASSET[] = "AppLobbyInteractiveTile2x2_TProc";
    static constexpr char TWEEN_ID[] = "ViewAppLobbyContent";
    // How far the notched layout moves the sidebar, the main area and the name bar from the notch.
    static constexpr float NOTCH_INSET = 70.0f;

    static void DescribeFields(Engine::FieldTable<ViewAppLobbyContent>& fields);

    Engine::Event<> OnPlayOutComplete;
    Engine::Event<AppLobbyTileEventArgs> OnTileClick;

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> InteractiveTileContainer;
    std::shared_ptr<Engine::UI::RectTransform> TileSelectPlayOutRectTransform;
    std::shared_ptr<Engine::UI::CanvasGroup> TileSelectPlayOutCanvasGroup;
    std::shared_ptr<Engine::UI::Image> TileSelectPlayOutImage;
    std::shared_ptr<Engine::UI::Label> TopBarWelcomeNameLabel;
    std::shared_ptr<Engine::UI::Label> WelcomeLabel;
    std::shared_ptr<Engine::UI::Label> WelcomeNameLabel;
    std::shared_ptr<Engine::UI::Label> LegalBar;
    std::shared_ptr<Engine::SceneObject> SolidBackground;
    std::shared_ptr<Engine::SceneObject> RenderTextureBackground;
    std::shared_ptr<Engine::UI::RectTransform> SideBarContentContainer;
    std::shared_ptr<Engine::UI::RectTransform> SideBarContent;
    std::shared_ptr<Engine::UI::ScrollRect> CenterScrollRect;
    std::shared_ptr<Engine::UI::RectTransform> CenterScrollAreaContainer;
    std::shared_ptr<Engine::UI::RectTransform> CenterScrollAreaContent;
    std::shared_ptr<Engine::UI::GridLayoutGroup> CenterAnchorTileContainer;
    std::shared_ptr<Engine::UI::RectTransform> CenterMainContentRect;
    std::shared_ptr<Engine::UI::RectTransform> WelcomeContainer;
    std::shared_ptr<Engine::UI::HorizontalLayoutGroup> HorizontalLayoutGroup;
    std::shared_ptr<Engine::UI::RectTransform> NameBar;

    void OnCreate() override;
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> ShowIntro(bool isFirstDailyLaunch);
    // The layout for a screen with a notch at its left edge: the sidebar, the main area and the
    // name bar move NOTCH_INSET to the right.
    void AdjustLayoutForIphoneX();

    // Shows the record as the pop-out tile at the start of the main area, scrolling it into view;
    // nothing while one is shown.
    void ShowInteractiveTile(const std::shared_ptr<Data::AppLobbyTileDataVO>& record);
    // Grows a rectangle of the colour from the tile to the whole screen (0.8 s), then raises
    // OnPlayOutComplete.
    void PlayTileSelectPlayOut(const std::shared_ptr<BaseAppLobbyTile>& tile, Engine::Color color);

    const std::shared_ptr<AppLobbyInteractive2x2Tile>& InteractiveTile() const { return m_InteractiveTile; }
    Engine::Vector2 ScreenSize() const { return m_ScreenSize; }
    Engine::Vector2 ScreenCenter() const { return m_ScreenCenter; }
    float FrameWidth() const { return m_FrameWidth; }
    float FrameHeight() const { return m_FrameHeight; }

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    void HandleInteractiveTileClick(Engine::Object* sender, const AppLobbyTileEventArgs& args);
    void HandleInteractiveTileClose();
    // The scroll position at which the main tiles sit where they were before the pop-out came.
    float PopoutScrollPosition() const;
    void KillTweens();

    std::shared_ptr<AppLobbyInteractive2x2Tile> m_InteractiveTile;
    float m_FrameWidth = 0;
    float m_FrameHeight = 0;
    Engine::Vector2 m_ScreenSize;
    Engine::Vector2 m_ScreenCenter;
    std::shared_ptr<Engine::Tweening::Tween> m_ShowInteractiveTileTween;
    std::shared_ptr<Engine::Tweening::Tween> m_HideInteractiveTileTween;
    std::shared_ptr<Engine::Tweening::Sequence> m_TileSelectPlayOutSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_IntroSequence;
};

}  // namespace Vexlo::Lotto::AppLobby
