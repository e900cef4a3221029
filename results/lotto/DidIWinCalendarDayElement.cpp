/*
 * Ties a calendar cell to a date and passes a press on to the controller, which works only after
 * Init has supplied the controller and UpdateDate the date.
 */
#include "results/lotto/DidIWinCalendarDayElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "results/lotto/DidIWinPromptController.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<DidIWinCalendarDayElement, CalendarDayCell>(
    "Vexlo.Lotto.UI.DidIWinCalendarDayElement");
}

void DidIWinCalendarDayElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                     const std::shared_ptr<DidIWinPromptController>& controller) {
    m_LottoController = controller;
    AttachTo(parent);
}

void DidIWinCalendarDayElement::UpdateDate(const Tarsil::System::DateTime& currentDate) {
    CurrentDate = currentDate;
    ShowDay(currentDate.Day());
}

void DidIWinCalendarDayElement::HandleDayButtonOnClick() {
    // The controller is held weakly, so a press that comes after it is gone finds no target and
    // does nothing.
    auto controller = m_LottoController.lock();
    if (!controller) return;
    if (IsSelected)
        controller->HideCalendar();
    else
        controller->UpdateNonVevazEdedeSelectedDate(CurrentDate);
}

void DidIWinCalendarDayElement::DisposeSelf() {
    m_LottoController.reset();
    CalendarDayCell::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
