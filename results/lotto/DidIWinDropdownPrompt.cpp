/*
 * Lists four weekly draw days and reports the one that is pressed. Init clones the rows, moves the
 * start date forward to a draw day if it is not one, and has UpdateDropdown date the rows
 * backwards from there. CheckSelection marks the row whose week holds a given date. A press is
 * handled by the row itself, which calls the controller with its date, or only closes the list
 * when it is already marked. The weekday searches all take their target from DrawDay.
 */
#include "results/lotto/DidIWinDropdownPrompt.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/keno/KenoResultsLayout.h"
#include "results/lotto/DidIWinPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Tarsil::System::DateTime;

namespace {
const bool s_Week = Engine::ComponentRegistry::Register<DidIWinDropdownWeekElement>(
    "Vexlo.Lotto.UI.DidIWinDropdownWeekElement");
const bool s_List =
    Engine::ComponentRegistry::Register<DidIWinDropdownPrompt>("Vexlo.Lotto.UI.DidIWinDropdownPrompt");

int32_t Weekday(const DateTime& date) {
    return static_cast<int32_t>(date.DayOfWeek());
}
}  // namespace

// --- Week row --------------------------------------------------------------------------------------

void DidIWinDropdownWeekElement::DescribeFields(Engine::FieldTable<DidIWinDropdownWeekElement>& f) {
    f.Field("DateLbl", &DidIWinDropdownWeekElement::DateLbl);
    f.Field("WeekBtn", &DidIWinDropdownWeekElement::WeekBtn);
    f.Field("SelectedColor", &DidIWinDropdownWeekElement::SelectedColor);
    f.Field("DeselectedColor", &DidIWinDropdownWeekElement::DeselectedColor);
    f.Field("Divider", &DidIWinDropdownWeekElement::Divider);
}

void DidIWinDropdownWeekElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                      const std::shared_ptr<DidIWinPromptController>& controller,
                                      bool isFinalElement) {
    m_Controller = controller;
    KenoResultsLayout::Reset(transform(), parent);
    // The divider stands between rows, so the final row goes without it.
    if (Divider) Divider->SetEnabled(!isFinalElement);
    DeselectDay();
    // The flag lets Init run again without adding a second handler, which would start two fetches
    // for one press.
    if (!m_Listening && WeekBtn) {
        m_Listening = true;
        WeekBtn->OnClick.Add(this, &DidIWinDropdownWeekElement::HandleWeekBtnOnClick);
    }
}

void DidIWinDropdownWeekElement::UpdateDate(const DateTime& currentDate) {
    m_CurrentDate = currentDate;
    if (DateLbl) DateLbl->SetText(currentDate.ToLongDateString());
}

void DidIWinDropdownWeekElement::SelectDay() {
    m_IsSelected = true;
    if (DateLbl) DateLbl->SetColor(SelectedColor);
}

void DidIWinDropdownWeekElement::DeselectDay() {
    m_IsSelected = false;
    if (DateLbl) DateLbl->SetColor(DeselectedColor);
}

void DidIWinDropdownWeekElement::HandleWeekBtnOnClick() {
    auto controller = m_Controller.lock();
    if (!controller) return;
    if (m_IsSelected)
        controller->HideDropdown();
    else
        controller->UpdateVevazEdedeSelectedDate(m_CurrentDate);
}

void DidIWinDropdownWeekElement::DisposeSelf() {
    // The button holds a raw pointer to this row, so the handler comes off before the row is
    // disposed of.
    if (m_Listening && WeekBtn)
        WeekBtn->OnClick.Remove(this, &DidIWinDropdownWeekElement::HandleWeekBtnOnClick);
    m_Listening = false;
    m_Controller.reset();
    TBehaviour::DisposeSelf();
}

// --- Week list -------------------------------------------------------------------------------------

void DidIWinDropdownPrompt::DescribeFields(Engine::FieldTable<DidIWinDropdownPrompt>& f) {
    f.Field("DayElementParent", &DidIWinDropdownPrompt::DayElementParent);
    f.Field("HeaderLbl", &DidIWinDropdownPrompt::HeaderLbl);
    f.Field("WeekElement", &DidIWinDropdownPrompt::WeekElement);
}

int32_t DidIWinDropdownPrompt::DrawDay() {
    const auto& data = AppContent::Instance()->AppData;
    // Missing app data or config also gives 0, but without a log entry.
    const int32_t day = data && data->Config ? data->Config->VevazEdedeDrawDay : 0;
    if (day >= 0 && day <= 6) return day;
    Engine::Log::Error("[DidIWin] - power.prize.day " + std::to_string(day) +
                       " is no weekday (0-6); Sunday is taken");
    return 0;
}

DateTime DidIWinDropdownPrompt::GetVevazEdedeWeek(const DateTime& currentDate) {
    const int32_t drawDay = DrawDay();
    DateTime date = currentDate;
    // Takes at most six steps. With draw day 3, a Friday (5) goes back two days to Wednesday.
    while (Weekday(date) != drawDay)
        date = date.AddDays(-1);
    return date;
}

DateTime DidIWinDropdownPrompt::NextDrawDay(const DateTime& start) {
    const int32_t drawDay = DrawDay();
    DateTime date = start;
    // The same search forwards: with draw day 3, a Friday goes on five days to the next Wednesday.
    while (Weekday(date) != drawDay)
        date = date.AddDays(1);
    return date;
}

void DidIWinDropdownPrompt::Init(const DateTime& startDay,
                                 const std::shared_ptr<DidIWinPromptController>& controller) {
    m_Controller = controller;
    for (int i = static_cast<int>(m_WeekElements.size()); i < WEEKS; ++i) {
        auto row = KenoResultsLayout::Clone<DidIWinDropdownWeekElement>(WEEK_LAYOUT);
        if (!row) break;
        row->SceneObject()->SetName("DidIWinDropdownWeekElement_" + std::to_string(i));
        row->Init(DayElementParent, controller, i == WEEKS - 1);
        m_WeekElements.push_back(row);
    }
    KenoResultsLayout::Show(WeekElement, false);
    // The controller passes a date that is already a draw day, and NextDrawDay returns such a date
    // unchanged.
    m_StartDate = m_PreviousDate = NextDrawDay(startDay);
    UpdateDropdown();
}

void DidIWinDropdownPrompt::UpdateDropdown() {
    m_PreviousDate = GetVevazEdedeWeek(m_StartDate);
    for (const auto& row : m_WeekElements) {
        row->UpdateDate(m_PreviousDate);
        // Goes back one day before searching, because a draw day is its own result and the rows
        // would otherwise all get the same date. From Wednesday the 22nd the search starts on
        // Tuesday the 21st and ends on the 15th, so the rows read 22, 15, 8 and 1.
        m_PreviousDate = GetVevazEdedeWeek(m_PreviousDate.AddDays(-1));
    }
}

void DidIWinDropdownPrompt::CheckSelection(const DateTime& currentDate) {
    // The date is first brought back to its draw day, so any day of a week marks that week's row:
    // with draw day 3, Friday the 17th becomes Wednesday the 15th. Only month and day are
    // compared, so a different time of day does not matter.
    const DateTime week = GetVevazEdedeWeek(currentDate);
    for (const auto& row : m_WeekElements) {
        if (row->CurrentDate().Month() == week.Month() && row->CurrentDate().Day() == week.Day())
            row->SelectDay();
        else
            row->DeselectDay();
    }
}

void DidIWinDropdownPrompt::DisposeSelf() {
    m_WeekElements.clear();
    m_Controller.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
