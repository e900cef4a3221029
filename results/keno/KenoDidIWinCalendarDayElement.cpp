/*
 * Fills one calendar cell from a drawing record and passes a click on it to the prompt controller.
 * Init has to run first, since until then a click finds no controller and does nothing. UpdateDate
 * stores the drawing that a later click hands over.
 */
#include "results/keno/KenoDidIWinCalendarDayElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "results/keno/KenoDidIWinPromptController.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<KenoDidIWinCalendarDayElement, CalendarDayCell>(
    "Vexlo.Lotto.UI.KenoDidIWinCalendarDayElement");
}

void KenoDidIWinCalendarDayElement::DescribeFields(Engine::FieldTable<KenoDidIWinCalendarDayElement>& f) {
    f.Field("PlayedDayColor", &KenoDidIWinCalendarDayElement::PlayedDayColor);
}

void KenoDidIWinCalendarDayElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                         const std::shared_ptr<KenoDidIWinPromptController>& controller) {
    // Held weakly, so the cell never keeps the controller alive; clicks must lock it first.
    m_KenoController = controller;
    AttachTo(parent);
}

void KenoDidIWinCalendarDayElement::UpdateDate(const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing,
                                               bool isPlayed) {
    CurrentDate = drawing;
    IsPlayed = isPlayed;
    ShowDay(drawing ? drawing->DrawDateEST.Day() : 0);
    // A null drawing passes day 0 above, so the label is blanked afterwards to leave no number
    // showing.
    if (!drawing && DayLbl) DayLbl->SetText("");
}

void KenoDidIWinCalendarDayElement::InactiveDay(int32_t day) {
    // Calls the inherited overload, which this one would hide without the using declaration in the
    // class.
    InactiveDay();
    ShowDay(day);
}

void KenoDidIWinCalendarDayElement::HandleDayButtonOnClick() {
    // Ignores cells already selected and cells with no drawing.
    if (IsSelected || !CurrentDate) return;
    if (auto controller = m_KenoController.lock()) controller->UpdateCalendar(CurrentDate);
}

void KenoDidIWinCalendarDayElement::DisposeSelf() {
    m_KenoController.reset();
    CurrentDate.reset();
    CalendarDayCell::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
