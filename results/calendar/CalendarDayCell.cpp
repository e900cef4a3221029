/*
 * Moves one calendar cell between its looks by changing the background colour, the label text, the
 * button object's active state and the interactable flags. AttachTo ends with a blank cell.
 * ShowDay brings the button object and number back but sets neither colour nor clickability, so
 * SelectDay, DeselectDay or InactiveDay has to follow it. Clicks arrive at HandleClick, which asks
 * IsInteractable before it calls the virtual hook.
 */
#include "results/calendar/CalendarDayCell.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<CalendarDayCell>("Vexlo.Lotto.UI.CalendarDayCell");
}

void CalendarDayCell::DescribeFields(Engine::FieldTable<CalendarDayCell>& f) {
    f.Field("Background", &CalendarDayCell::Background);
    f.Field("DayLbl", &CalendarDayCell::DayLbl);
    f.Field("DayButton", &CalendarDayCell::DayButton);
    f.Field("DayBtnBasic", &CalendarDayCell::DayBtnBasic);
    f.Field("InactiveDayColor", &CalendarDayCell::InactiveDayColor);
    f.Field("ActiveDayColor", &CalendarDayCell::ActiveDayColor);
    f.Field("SelectedDayColor", &CalendarDayCell::SelectedDayColor);
}

void CalendarDayCell::AttachTo(const std::shared_ptr<Engine::Transform>& parent) {
    auto t = transform();
    t->SetParent(parent, false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(t)) rect->SetSizeDelta({0, 0});
    // The flag keeps a cell that is attached again from adding its click handler a second time.
    if (!m_Listening && DayButton) {
        m_Listening = true;
        DayButton->OnClick.Add(this, &CalendarDayCell::HandleClick);
    }
    DisableElement();
}

// Both buttons get the same value, because IsInteractable reads just one of them.
void CalendarDayCell::SetInteractable(bool value) {
    if (DayButton) DayButton->SetInteractable(value);
    if (DayBtnBasic) DayBtnBasic->SetInteractable(value);
}

// DayBtnBasic decides alone when it is set; DayButton is asked only without it, and a cell with
// neither is not clickable.
bool CalendarDayCell::IsInteractable() const {
    if (DayBtnBasic) return DayBtnBasic->interactable();
    return DayButton && DayButton->Interactable();
}

void CalendarDayCell::DisableElement() {
    if (Background) Background->SetColor({1, 1, 1, 1});
    if (DayLbl) DayLbl->SetText("");
    if (DayButton) DayButton->SceneObject()->SetActive(false);
    SetInteractable(false);
}

void CalendarDayCell::ShowDay(int32_t day) {
    if (DayButton) DayButton->SceneObject()->SetActive(true);
    if (DayLbl) DayLbl->SetText(std::to_string(day));
}

void CalendarDayCell::SelectDay() {
    IsSelected = true;
    if (Background) Background->SetColor(SelectedDayColor);
    SetInteractable(true);
}

void CalendarDayCell::DeselectDay() {
    IsSelected = false;
    // The colour comes from the virtual SelectableColor, so a subclass can vary it without
    // overriding this method.
    if (Background) Background->SetColor(SelectableColor());
    SetInteractable(true);
}

void CalendarDayCell::InactiveDay() {
    IsSelected = false;
    if (Background) Background->SetColor(InactiveDayColor);
    SetInteractable(false);
}

void CalendarDayCell::HandleClick() {
    if (!IsInteractable()) return;
    HandleDayButtonOnClick();
}

void CalendarDayCell::DisposeSelf() {
    // The handler is bound to this object, so it is taken off before the base class disposes the
    // rest.
    if (m_Listening && DayButton) DayButton->OnClick.Remove(this, &CalendarDayCell::HandleClick);
    m_Listening = false;
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
