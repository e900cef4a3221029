#pragma once

#include <memory>

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::AppMenu {

// A cell that shows its record's children in a drop-down under itself.
class ICellParent {
public:
    virtual ~ICellParent() = default;
    // Holds the child cells.
    virtual std::shared_ptr<Engine::UI::RectTransform> ChildContainer() const = 0;
    // Its height reveals the children.
    virtual std::shared_ptr<Engine::UI::RectTransform> ChildMask() const = 0;
};

}  // namespace Vexlo::Lotto::AppMenu
