/*
 * Turns a flat list of drawings into a month grid of days and a list of draw times for one day.
 * Init files the drawings by day number and by month number, builds both pools of cells, then
 * paints them through UpdateCalendar and UpdateCalendarTime. The arrows page by taking a drawing
 * of the neighbouring month from the month lookup and repainting the grid with it, while the
 * selected day stays as it was. Both repaint methods reuse the cells and read the lookups, so Init
 * has to come first.
 */
#include "results/keno/KenoDidIWinCalendarPrompt.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "results/calendar/CalendarMonth.h"
#include "results/keno/KenoDidIWinCalendarDayElement.h"
#include "results/keno/KenoDidIWinCalendarTimeElement.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

using Tarsil::System::DateTime;

namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<KenoDidIWinCalendarPrompt>(
    "Vexlo.Lotto.UI.KenoDidIWinCalendarPrompt");

// Pads the index to three digits: 7 gives prefix_007 and 41 gives prefix_041. The min keeps the
// unsigned subtraction from wrapping, so 1234 gets no zeros and stays whole.
std::string CellName(const char* prefix, int index) {
    std::string digits = std::to_string(index);
    return std::string(prefix) + "_" + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

std::string Upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, hence the unsigned char
    // parameter for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void KenoDidIWinCalendarPrompt::DescribeFields(Engine::FieldTable<KenoDidIWinCalendarPrompt>& f) {
    f.Field("DayElementParent", &KenoDidIWinCalendarPrompt::DayElementParent);
    f.Field("TimeElementParent", &KenoDidIWinCalendarPrompt::TimeElementParent);
    f.Field("MonthsPanel", &KenoDidIWinCalendarPrompt::MonthsPanel);
    f.Field("MonthLbl", &KenoDidIWinCalendarPrompt::MonthLbl);
    f.Field("LeftArrowBtn", &KenoDidIWinCalendarPrompt::LeftArrowBtn);
    f.Field("RightArrowBtn", &KenoDidIWinCalendarPrompt::RightArrowBtn);
    f.Field("DayElement", &KenoDidIWinCalendarPrompt::DayElement);
    f.Field("TimeElement", &KenoDidIWinCalendarPrompt::TimeElement);
    f.Field("m_DayCellContainer", &KenoDidIWinCalendarPrompt::m_DayCellContainer);
}

void KenoDidIWinCalendarPrompt::Init(const Drawing& startDay,
                                     const std::shared_ptr<KenoDidIWinPromptController>& controller,
                                     const std::vector<Drawing>& drawings) {
    m_Controller = controller;
    for (const auto& drawing : drawings) {
        if (!drawing) continue;
        const int32_t day = drawing->DrawDateEST.Day();
        m_TimesForDayLookup[day].push_back(drawing);
        m_TimesForMonthLookup[drawing->DrawDateEST.Month()].push_back(drawing);
        // A day counts as played once one of its drawings was: false, true, false ends as true,
        // because a later false does not overwrite it.
        auto played = m_DidPlayDayLookup.find(day);
        if (played == m_DidPlayDayLookup.end())
            m_DidPlayDayLookup[day] = drawing->WasPlayed;
        else if (!played->second && drawing->WasPlayed)
            played->second = true;
    }
    // Ascending order makes front() the day's earliest drawing, which UpdateCalendar uses. The
    // month lists keep the caller's order, which the arrow handlers depend on.
    for (auto& [day, list] : m_TimesForDayLookup)
        std::stable_sort(list.begin(), list.end(),
                         [](const Drawing& a, const Drawing& b) { return a->DrawDateEST < b->DrawDateEST; });

    for (int i = 0; i < DAY_CELLS; ++i) {
        auto cell = KenoResultsLayout::Clone<KenoDidIWinCalendarDayElement>(DAY_LAYOUT);
        // A failed clone ends the loop early; later loops go by the vector's real size, not by
        // DAY_CELLS.
        if (!cell) break;
        cell->SceneObject()->SetName(CellName("KenoDidIWinCalendarDayElement", i));
        cell->Init(DayElementParent, controller);
        m_DayElements.push_back(cell);
    }
    SetDayCellScale();
    KenoResultsLayout::Show(DayElement, false);

    // UpdateCalendar returns at once without m_StartDate and reads m_SelectedDay for the
    // highlight, so both are set before the call.
    m_StartDate = m_SelectedDay = startDay;
    UpdateCalendar(startDay);

    for (int i = 0; i < TIME_CELLS; ++i) {
        auto cell = KenoResultsLayout::Clone<KenoDidIWinCalendarTimeElement>(TIME_LAYOUT);
        if (!cell) break;
        cell->SceneObject()->SetName(CellName("KenoDidIWinCalendarTimeElement", i));
        cell->Init(TimeElementParent, controller);
        m_TimeElements.push_back(cell);
    }
    KenoResultsLayout::Show(TimeElement, false);

    UpdateCalendarTime(m_SelectedDay);
    if (!m_Listening) {
        m_Listening = true;
        LeftArrowBtn->OnClick.Add(this, &KenoDidIWinCalendarPrompt::HandleLeftArrow);
        RightArrowBtn->OnClick.Add(this, &KenoDidIWinCalendarPrompt::HandleRightArrow);
    }
}

void KenoDidIWinCalendarPrompt::SetDayCellScale() {
    if (!m_DayCellContainer || !MonthsPanel) return;
    // Seven columns have six gaps between them: a panel 760 wide with a spacing of 10 gives (760 -
    // 60) / 7 = 100 per cell.
    const float width = (MonthsPanel->rect().width - 6 * m_DayCellContainer->spacing().x) / 7;
    m_DayCellContainer->SetCellSize({width, 80});
}

// Only stores the choice; the highlight in the grid follows at the next UpdateCalendar.
void KenoDidIWinCalendarPrompt::SelectDate(const Drawing& drawing) {
    m_SelectedDay = drawing;
}

void KenoDidIWinCalendarPrompt::UpdateCalendar(const Drawing& drawing) {
    if (!drawing || !m_StartDate) return;
    const DateTime& date = drawing->DrawDateEST;
    const DateTime& start = m_StartDate->DrawDateEST;
    KenoResultsLayout::Show(RightArrowBtn, CalendarMonth::IsBefore(date, start));
    // With 14 days of history, a shown date on day 13 or lower still has history in the month
    // before; from day 14 on, the days 1 to 14 cover it all.
    KenoResultsLayout::Show(LeftArrowBtn, date.Day() < m_HistoryDaysCount);

    m_ActiveMonth = drawing;
    MonthLbl->SetText(Upper(date.ToString("MMMM yyyy")));

    const auto month = CalendarMonth::Of(date);
    const bool selectedInMonth = m_SelectedDay && CalendarMonth::IsSame(m_SelectedDay->DrawDateEST, date);
    for (size_t i = 0; i < m_DayElements.size(); ++i) {
        const auto& cell = m_DayElements[i];
        const int32_t d = month.DayAt(i);
        // A day of 0 marks a grid position that holds no day of the shown month.
        if (d == 0) {
            cell->DisableElement();
            continue;
        }
        auto times = m_TimesForDayLookup.find(d);
        if (times != m_TimesForDayLookup.end() && !times->second.empty()) {
            const auto& earliest = times->second.front();
            // Init fills both day lookups together, so the entry exists here and operator[] does
            // not add one.
            cell->UpdateDate(earliest, m_DidPlayDayLookup[d]);
            if (selectedInMonth && m_SelectedDay->DrawDateEST.Day() == d)
                cell->SelectDay();
            else
                cell->DeselectDay();
            // The lookup knows day numbers only. With history from 20 February to 5 March, the
            // March grid finds February's drawings under 20, so this check comes last and turns
            // that cell inactive again.
            if (earliest->DrawDateEST.Month() != date.Month()) cell->InactiveDay(d);
        } else {
            cell->InactiveDay(d);
        }
    }
}

void KenoDidIWinCalendarPrompt::UpdateCalendarTime(const Drawing& drawing) {
    // Every row is emptied and hidden first, so a day with fewer draws leaves no rows of the
    // previous day behind.
    for (const auto& cell : m_TimeElements) {
        cell->ClearElement();
        KenoResultsLayout::Show(cell->SceneObject(), false);
    }
    if (!drawing) return;
    const int32_t day = drawing->DrawDateEST.Day();
    auto times = m_TimesForDayLookup.find(day);
    if (times == m_TimesForDayLookup.end()) {
        Engine::Log::Error("Day: " + std::to_string(day));
        return;
    }
    auto controller = m_Controller.lock();
    // The marked row is the drawing the controller holds as selected, compared by pointer, not
    // m_SelectedDay. If the controller is gone, no row matches, as Init files no null drawings.
    const auto shown = controller ? controller->SelectedDay() : nullptr;
    for (size_t i = 0; i < times->second.size() && i < m_TimeElements.size(); ++i) {
        const auto& cell = m_TimeElements[i];
        const auto& time = times->second[i];
        KenoResultsLayout::Show(cell->SceneObject(), true);
        cell->UpdateDate(time);
        cell->Played(time->WasPlayed);
        // Has to follow Played, which sets the label colour that Select replaces.
        if (time == shown) cell->Select();
    }
}

void KenoDidIWinCalendarPrompt::HandleLeftArrow() {
    if (!m_ActiveMonth) return;
    const int32_t month = m_ActiveMonth->DrawDateEST.Month();
    const int32_t previous = month == 1 ? 12 : month - 1;
    auto it = m_TimesForMonthLookup.find(previous);
    if (it == m_TimesForMonthLookup.end() || it->second.empty()) return;
    // With the drawings newest first, back() is the oldest one of that month. Its date then
    // decides in UpdateCalendar which arrows are shown.
    UpdateCalendar(it->second.back());
}

void KenoDidIWinCalendarPrompt::HandleRightArrow() {
    if (!m_ActiveMonth) return;
    const int32_t month = m_ActiveMonth->DrawDateEST.Month();
    const int32_t next = month == 12 ? 1 : month + 1;
    auto it = m_TimesForMonthLookup.find(next);
    if (it == m_TimesForMonthLookup.end() || it->second.empty()) return;
    // front() is the newest drawing of the next month, the counterpart of back() in
    // HandleLeftArrow.
    UpdateCalendar(it->second.front());
}

void KenoDidIWinCalendarPrompt::RemoveListeners() {
    if (!m_Listening) return;
    m_Listening = false;
    if (LeftArrowBtn) LeftArrowBtn->OnClick.Remove(this, &KenoDidIWinCalendarPrompt::HandleLeftArrow);
    if (RightArrowBtn) RightArrowBtn->OnClick.Remove(this, &KenoDidIWinCalendarPrompt::HandleRightArrow);
}

void KenoDidIWinCalendarPrompt::DisposeSelf() {
    // The handlers are registered with this object's pointer, so they come off before its state is
    // cleared.
    RemoveListeners();
    m_DayElements.clear();
    m_TimeElements.clear();
    m_TimesForDayLookup.clear();
    m_TimesForMonthLookup.clear();
    m_Controller.reset();
    m_StartDate.reset();
    m_SelectedDay.reset();
    m_ActiveMonth.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
