#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class Image;
class Label;
class Slider;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::AppLobby {

// The progress panel of the pop-out tile: while the tile is locked, how many games are left to
// play with a bar and a lock; once it is open, a play-now button that raises OnClick.
class InteractiveTileProgressComponent : public Tarsil::Core::TBehaviour {
public:
    Engine::Event<> OnClick;

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Slider> ProgressSlider;
    std::shared_ptr<Engine::UI::Label> CopyLabel;
    std::shared_ptr<Engine::UI::Image> LockIcon;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayNowBtn;

    Engine::Vector2 TileSize;

    void UpdateProgressBar(int32_t currentProgress, int32_t progressMax);
    void ShowLockedState();
    void ShowUnlockedState();

    void OnCreate() override;
    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void ShowLocked(bool locked);

    Engine::ListenerToken m_PlayNowToken = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
