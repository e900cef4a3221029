#pragma once

#include <memory>

#include "shell/appmenu/AbstractAppMenuCell.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Vexlo::Lotto::AppMenu {

// Space between items; it takes no clicks.
class SpacerAppMenuCell : public AbstractAppMenuCell {
public:
    static void DescribeFields(Engine::FieldTable<SpacerAppMenuCell>& fields);

    std::shared_ptr<Engine::SceneObject> Divider;

protected:
    void OnPointerClick(Engine::UI::PointerEventData&) override {}
};

}  // namespace Vexlo::Lotto::AppMenu
