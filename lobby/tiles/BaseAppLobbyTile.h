#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/ui/AbstractCanvasElement.h"
#include "lobby/tiles/AppLobbyTileEventArgs.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
class Tween;
}  // namespace Engine::Tweening
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
struct UGUIInteractionEventArgs;
}  // namespace Tarsil::UGUI
namespace Vexlo::Lotto::Cards {
class JackpotCounterComponent;
class PowerNumberComponent;
}  // namespace Vexlo::Lotto::Cards
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
class UnlockProgressVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::AppLobby::Components {
class CountdownTimerComponent;
class TileTextComponent;
class TimedScratchComponent;
}  // namespace Vexlo::Lotto::AppLobby::Components

namespace Vexlo::Lotto::AppLobby {

class SidebarProgressBarComponent;

// The clickable card of one lobby entry. A tile loads its picture (and its path's logo, so the
// path finds it cached), shows the completed look, adds the overlay its type asks for, animates
// presses and raises OnClick with its record; the lobby screen decides what a click does. A tile
// owns its tweens and pictures: disposing it stops only its own tweens and releases both pictures.
class BaseAppLobbyTile : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr float BUTTON_SHRINK_SCALE = 0.95f;
    static constexpr float BUTTON_ANIMATION_SPEED = 0.2f;
    static constexpr char TWEEN_ID[] = "BaseAppLobbyTile";
    static constexpr char THEME_CACHE_GROUP[] = "CG_LottoDS";
    static constexpr float COMPLETED_ALPHA = 0.65f;
    static constexpr char BW_BLEND[] = "_bwBlend";
    static constexpr char JACKPOT_COUNTER_ASSET[] = "JackpotCounterComponent_TProc";
    static constexpr char POWER_NUMBER_ASSET[] = "PowerNumberComponent_TProc";
    static constexpr char PROGRESS_BAR_ASSET[] = "SidebarProgressBarComponent_TProc";
    static constexpr char TIMED_SCRATCH_ASSET[] = "TimedScratchComponent_TProc";
    static constexpr char COUNTDOWN_ASSET[] = "CountdownTimerComponent_TProc";
    static constexpr char TILE_TEXT_ASSET[] = "TileTextComponent_TProc";

    Engine::Event<AppLobbyTileEventArgs> OnClick;

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> CompletedLbl;
    std::shared_ptr<Engine::UI::RawImage> TileImage;
    std::shared_ptr<Engine::UI::Label> LoadingText;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TileButton;
    std::shared_ptr<Engine::UI::CanvasGroup> TileCanvasGroup;
    std::shared_ptr<Engine::UI::CanvasGroup> MasterCanvasGroup;
    std::shared_ptr<Engine::UI::RectTransform> ProgressCompleteContainer;
    std::shared_ptr<Engine::UI::RectTransform> CenterAnchorPosition;
    std::shared_ptr<Engine::UI::Image> TileDropShadow;

    // The picture's tint while the tile's unlock progress is short of its goal, and once reached.
    Engine::Color m_LockedTint{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};
    Engine::Color m_UnlockedTint = Engine::Color::white();

    virtual Engine::Vector2 Size() const = 0;
    virtual std::string BackgroundImagePath() const = 0;

    // Sets the tile up for its record; called once, right after the tile is made.
    void Init(const std::shared_ptr<Data::AppLobbyTileDataVO>& data);
    const std::shared_ptr<Data::AppLobbyTileDataVO>& Data() const { return m_Data; }

    // The picture's look: its tint, greyscale (0 colour, 1 grey) and alpha.
    void SetPictureColor(Engine::Color color);
    void SetPictureGreyscale(float blend);
    void SetPictureAlpha(float alpha);

    const std::shared_ptr<Cards::JackpotCounterComponent>& JackpotCounter() const {
        return m_JackpotCounterComponent;
    }
    const std::shared_ptr<Cards::PowerNumberComponent>& PowerNumber() const { return m_PowerNumberComponent; }
    const std::shared_ptr<SidebarProgressBarComponent>& ProgressBar() const { return m_SidebarComponent; }
    const std::shared_ptr<Components::TimedScratchComponent>& TimedScratch() const {
        return m_TimedScratchComponent;
    }
    const std::shared_ptr<Components::CountdownTimerComponent>& CountdownTimer() const {
        return m_CountdownTimerComponent;
    }
    const std::shared_ptr<Components::TileTextComponent>& TileText() const { return m_TileTextComponent; }

    void OnCreate() override;

protected:
    virtual void InitializeTileType();
    virtual void AddListeners();
    virtual void RemoveListeners();
    virtual void HandleTileButtonClick();
    virtual void HandleImageDownloadComplete();
    virtual void HandlePress() {}
    virtual void HandleRelease() {}
    virtual void SpawnJackpotCounter();
    virtual void SpawnCountdownTimer();
    virtual void SpawnProgressBar();
    virtual void SpawnPowerNumber();
    virtual void SpawnTileTextComponent();
    virtual void AnimateButtonPress();
    virtual void AnimateButtonRelease();

    void SetupPowerNumberTile();
    void SetupPowerMatchTile();
    void SetupTimedScratchTile();
    void SetupVevazEdedeTile() { SpawnJackpotCounter(); }
    void SetupCountdownTimer() { SpawnCountdownTimer(); }
    void SetupTileText() { SpawnTileTextComponent(); }

    // Sets the rectangle to the tile's size; subclasses call it once their size is known.
    void ApplyTileSize();
    void DisposeSelf() override;

    // The jackpot counter covers the tile; its label sits and sizes per tile size.
    void PlaceJackpotCounter(Engine::Vector2 labelPosition, Engine::Vector2 labelSize);
    // The overlay's scene object goes under the tile's rectangle at scale 1.
    void Attach(const std::shared_ptr<Engine::Component>& overlay, bool atAnchoredOrigin);

    std::shared_ptr<Cards::JackpotCounterComponent> m_JackpotCounterComponent;
    std::shared_ptr<Cards::PowerNumberComponent> m_PowerNumberComponent;
    std::shared_ptr<SidebarProgressBarComponent> m_SidebarComponent;
    std::shared_ptr<Components::TimedScratchComponent> m_TimedScratchComponent;
    std::shared_ptr<Components::CountdownTimerComponent> m_CountdownTimerComponent;
    std::shared_ptr<Components::TileTextComponent> m_TileTextComponent;
    std::shared_ptr<Data::UnlockProgressVO> m_UnlockProgressVO;
    std::shared_ptr<Data::AppLobbyTileDataVO> m_Data;

private:
    void LoadPictures();
    void HandlePicturesLoaded();
    void SwapPicture();
    void PlayUnlockPunch();
    std::string UnlockMessage() const;

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ProcessImageCommand;
    std::shared_ptr<Engine::Tweening::Sequence> m_PressAnimationSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_ReleaseAnimationSequence;
    std::shared_ptr<Engine::Tweening::Tween> m_PictureTween;
    std::shared_ptr<Engine::Tweening::Tween> m_UnlockPunch;
    std::string m_LoadedBackgroundPath;
    std::string m_LoadedLogoPath;
    Engine::ListenerToken m_ClickToken = 0;
    Engine::ListenerToken m_DownToken = 0;
    Engine::ListenerToken m_UpToken = 0;
    Engine::ListenerToken m_PicturesToken = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
