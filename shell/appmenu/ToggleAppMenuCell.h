/*
 * Declares an on/off menu row that keeps no state of its own: UpdateToggle takes the selection
 * from the record each time and passes it to the switch and the text.
 */
#pragma once

#include <memory>

#include "shell/appmenu/AbstractAppMenuCell.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::AppMenu {

class AppMenuToggle;

// An on/off item: the switch and its "ON" / "OFF" text follow the record's selection.
class ToggleAppMenuCell : public AbstractAppMenuCell {
public:
    static constexpr char ON_TEXT[] = "ON";
    static constexpr char OFF_TEXT[] = "OFF";

    static void DescribeFields(Engine::FieldTable<ToggleAppMenuCell>& fields);

    std::shared_ptr<Engine::UI::Label> LabelTxt;
    std::shared_ptr<Engine::UI::Label> ToggleTxt;
    // Optional; without it the text alone shows the state.
    std::shared_ptr<AppMenuToggle> Toggle;
    std::shared_ptr<Engine::SceneObject> Divider;

protected:
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void HandleOnPropertyChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e) override;
    void UpdateData() override;

private:
    // Does nothing until the cell has a record.
    void UpdateToggle();
};

}  // namespace Vexlo::Lotto::AppMenu
