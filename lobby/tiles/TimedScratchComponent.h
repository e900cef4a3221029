#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/ui/AbstractCanvasElement.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
}
namespace Vexlo::Lotto::AppLobby {
class BaseAppLobbyTile;
}

namespace Vexlo::Lotto::AppLobby::Components {

// The lock of a timed scratch tile: the time to its unlock over a darkened picture, checked every
// second; once the unlock time has passed the tile turns playable and shows in full colour.
class TimedScratchComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr char UPDATE_HANDLE_NAME[] = "TimedScratchComponent";

    // Set in the layout asset.
    std::shared_ptr<Engine::SceneObject> m_TimerOverlay;
    std::shared_ptr<Engine::UI::Label> m_TimerLabel;

    // The tile's picture tint while locked, and once unlocked.
    Engine::Color m_LockedTint{86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 1};
    Engine::Color m_UnlockedTint = Engine::Color::white();

    void Init(const std::shared_ptr<BaseAppLobbyTile>& tile,
              const std::shared_ptr<Data::AppLobbyTileDataVO>& data);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void UpdateTimer();

    std::shared_ptr<Data::AppLobbyTileDataVO> m_Data;
    std::weak_ptr<BaseAppLobbyTile> m_Tile;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_UpdateId = 0;
};

}  // namespace Vexlo::Lotto::AppLobby::Components
