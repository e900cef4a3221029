/*
 * Builds a grid of day cells once and repaints it for whichever month is shown. Init clones the
 * cells, fixes the start day and attaches the arrows; an arrow press then sends the neighbouring
 * month through UpdateCalendar. That method leaves each cell in one of four states: disabled,
 * selected, selectable or inactive. A press on a cell goes from the cell straight to the
 * controller, not through this class.
 */
#include "results/lotto/DidIWinCalendarPrompt.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/keno/KenoResultsLayout.h"
#include "results/lotto/DidIWinCalendarDayElement.h"
#include "results/lotto/DidIWinPromptController.h"

namespace Vexlo::Lotto::UI {

using Tarsil::System::DateTime;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<DidIWinCalendarPrompt>("Vexlo.Lotto.UI.DidIWinCalendarPrompt");
}

void DidIWinCalendarPrompt::DescribeFields(Engine::FieldTable<DidIWinCalendarPrompt>& f) {
    f.Field("DayElementParent", &DidIWinCalendarPrompt::DayElementParent);
    f.Field("MonthLbl", &DidIWinCalendarPrompt::MonthLbl);
    f.Field("LeftArrowBtn", &DidIWinCalendarPrompt::LeftArrowBtn);
    f.Field("RightArrowBtn", &DidIWinCalendarPrompt::RightArrowBtn);
    f.Field("DayElement", &DidIWinCalendarPrompt::DayElement);
}

void DidIWinCalendarPrompt::Init(const DateTime& startDay,
                                 const std::shared_ptr<DidIWinPromptController>& controller) {
    m_Controller = controller;
    // Counting starts at the cells already held, so a second Init adds only missing ones. A failed
    // clone ends the loop early, and UpdateCalendar then walks just the cells that exist.
    for (int i = static_cast<int>(m_DayElements.size()); i < DAY_CELLS; ++i) {
        auto cell = KenoResultsLayout::Clone<DidIWinCalendarDayElement>(DAY_LAYOUT);
        if (!cell) break;
        cell->SceneObject()->SetName("DidIWinCalendarDayElement_" + std::to_string(i));
        cell->Init(DayElementParent, controller);
        m_DayElements.push_back(cell);
    }
    KenoResultsLayout::Show(DayElement, false);
    m_StartDate = m_SelectedDay = startDay;
    UpdateCalendar(startDay);
    AddListeners();
}

void DidIWinCalendarPrompt::UpdateCalendar(const DateTime& currentMonth) {
    // The arrows allow one step back and one forward: the start day's month shows only the left
    // one, the month before it only the right one.
    KenoResultsLayout::Show(RightArrowBtn, CalendarMonth::IsBefore(currentMonth, m_StartDate));
    KenoResultsLayout::Show(LeftArrowBtn, CalendarMonth::IsSame(currentMonth, m_StartDate));
    m_ActiveMonth = currentMonth;
    if (MonthLbl) MonthLbl->SetText(m_ActiveMonth.ToString("Y"));

    const auto month = CalendarMonth::Of(currentMonth);
    // The start day's time of day counts: the selectable days are the 30 that end with it.
    const DateTime limit = m_StartDate.AddDays(-WINDOW_DAYS);
    for (size_t i = 0; i < m_DayElements.size(); ++i) {
        const auto& cell = m_DayElements[i];
        const int32_t d = month.DayAt(i);
        // A day of 0 marks a cell that the month does not reach; it gets no date.
        if (d == 0) {
            cell->DisableElement();
            continue;
        }
        const DateTime date(month.Year, month.Month, d, m_StartDate.Kind());
        cell->UpdateDate(date);
        // The selected day is tested first, so it stays marked whatever the window says. Other
        // cells hold midnight dates: with a start of 15 March 10:00 in a common year, the limit is
        // 13 February 10:00, so 14 February is the first selectable day and 15 March the last, 30
        // in all.
        if (month.Month == m_SelectedDay.Month() && d == m_SelectedDay.Day())
            cell->SelectDay();
        else if (date > limit && date < m_StartDate)
            cell->DeselectDay();
        else
            cell->InactiveDay();
    }
}

void DidIWinCalendarPrompt::HandleLeftArrowBtnOnClick() {
    UpdateCalendar(CalendarMonth::Previous(m_ActiveMonth));
}

void DidIWinCalendarPrompt::HandleRightArrowBtnOnClick() {
    UpdateCalendar(CalendarMonth::Next(m_ActiveMonth));
}

void DidIWinCalendarPrompt::AddListeners() {
    if (m_Listening) return;
    m_Listening = true;
    if (LeftArrowBtn) LeftArrowBtn->OnClick.Add(this, &DidIWinCalendarPrompt::HandleLeftArrowBtnOnClick);
    if (RightArrowBtn) RightArrowBtn->OnClick.Add(this, &DidIWinCalendarPrompt::HandleRightArrowBtnOnClick);
}

void DidIWinCalendarPrompt::RemoveListeners() {
    if (!m_Listening) return;
    m_Listening = false;
    if (LeftArrowBtn) LeftArrowBtn->OnClick.Remove(this, &DidIWinCalendarPrompt::HandleLeftArrowBtnOnClick);
    if (RightArrowBtn)
        RightArrowBtn->OnClick.Remove(this, &DidIWinCalendarPrompt::HandleRightArrowBtnOnClick);
}

void DidIWinCalendarPrompt::DisposeSelf() {
    // The arrows were given a raw pointer to this object, so their handlers must go before it
    // does.
    RemoveListeners();
    m_DayElements.clear();
    m_Controller.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
