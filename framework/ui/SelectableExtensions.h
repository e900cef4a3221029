#pragma once

#include <memory>

namespace Engine::UI {
class Selectable;
}

namespace Tarsil::UGUI {

class SelectableExtensions {
public:
    SelectableExtensions() = delete;

    // Every graphic on the control and under it (shown or not) takes pointer hits exactly when the
    // control is interactable, so that a disabled control lets presses through to what lies below.
    static void SyncRaycastToInteractable(const std::shared_ptr<Engine::UI::Selectable>& control);
};

}  // namespace Tarsil::UGUI
