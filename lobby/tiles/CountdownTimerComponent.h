#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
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

namespace Vexlo::Lotto::AppLobby::Components {

// The time left in a day-parted tile's window, on the small or the large overlay, updated every
// second from the tile's first frame until the window is left.
class CountdownTimerComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr char UPDATE_HANDLE_NAME[] = "CountdownTimerComponent";

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> m_SmallTimerLabel;
    std::shared_ptr<Engine::UI::Label> m_LargeTimerLabel;
    std::shared_ptr<Engine::SceneObject> m_SmallTimerOverlay;
    std::shared_ptr<Engine::SceneObject> m_LargeTimerOverlay;

    void Init(const std::shared_ptr<Data::AppLobbyTileDataVO>& data, bool isUsingLargeOverlay);
    void Resize(Engine::Vector2 size);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void UpdateTimer();

    std::shared_ptr<Data::AppLobbyTileDataVO> m_Data;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_UpdateId = 0;
    bool m_IsUsingLargeOverlay = false;
};

}  // namespace Vexlo::Lotto::AppLobby::Components
