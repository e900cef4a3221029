/*
 * Shows an on/off menu row whose switch and text follow the record's selection. A click only calls
 * the inherited Click(); the switch itself changes when the record reports IS_SELECTED or when new
 * data arrives. Both ways end in UpdateToggle, so switch and text are set together.
 */
#include "shell/appmenu/ToggleAppMenuCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/data/BindingEventArgs.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/AppMenuToggle.h"

namespace Vexlo::Lotto::AppMenu {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ToggleAppMenuCell>("Vexlo.Lotto.AppMenu.ToggleAppMenuCell");
}

void ToggleAppMenuCell::DescribeFields(Engine::FieldTable<ToggleAppMenuCell>& f) {
    f.Field("LabelTxt", &ToggleAppMenuCell::LabelTxt);
    f.Field("ToggleTxt", &ToggleAppMenuCell::ToggleTxt);
    f.Field("Toggle", &ToggleAppMenuCell::Toggle);
    f.Field("Divider", &ToggleAppMenuCell::Divider);
}

void ToggleAppMenuCell::OnPointerClick(Engine::UI::PointerEventData&) {
    Click();
}

void ToggleAppMenuCell::HandleOnPropertyChanged(Engine::Object*, const Tarsil::Data::BindingEventArgs& e) {
    if (e.PropertyName() == AppMenuItemVO::IS_SELECTED) UpdateToggle();
}

void ToggleAppMenuCell::UpdateData() {
    // Named with its class, this call runs the base version only; the label's font size is not
    // scaled in this cell.
    AbstractAppMenuCell::UpdateScale();
    if (LabelTxt) LabelTxt->SetText(m_Data->Label);
    UpdateToggle();
    if (Engine::IsAlive(Divider)) Divider->SetActive(m_Data->ShowDivider);
}

void ToggleAppMenuCell::UpdateToggle() {
    if (!m_Data) return;
    if (Toggle) Toggle->SetIsOn(m_Data->IsSelected());
    // The text follows the switch when there is one, and the record itself in a layout without a
    // switch.
    const bool on = Toggle ? Toggle->IsOn() : m_Data->IsSelected();
    if (ToggleTxt) ToggleTxt->SetText(on ? ON_TEXT : OFF_TEXT);
}

}  // namespace Vexlo::Lotto::AppMenu
