/*
 * Declares the month grid with its two arrows and the three dates that drive it. The start day is
 * set by Init and bounds what can be chosen, the selected day marks one cell, and the active month
 * is what the arrows move. Init comes first; after that, a new selection takes SelectDate followed
 * by UpdateCalendar.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"
#include "framework/system/DateTime.h"
#include "results/calendar/CalendarMonth.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class DidIWinCalendarDayElement;
class DidIWinPromptController;

// The lotto did-I-win calendar: the start day's month and the month before it, of which the 30 days
// that end with the start day can be chosen. Dates are the device's local time.
class DidIWinCalendarPrompt : public Tarsil::Core::TBehaviour {
public:
    static constexpr int DAY_CELLS = CalendarMonth::CELLS;
    static constexpr int WINDOW_DAYS = 30;
    static constexpr char DAY_LAYOUT[] = "DidIWinCalendarDayElement_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<DidIWinCalendarPrompt>& fields);

    std::shared_ptr<Engine::UI::RectTransform> DayElementParent;
    std::shared_ptr<Engine::UI::Label> MonthLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LeftArrowBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RightArrowBtn;
    // Init hides this one; the cells in the grid are cloned from DAY_LAYOUT.
    std::shared_ptr<DidIWinCalendarDayElement> DayElement;

    void Init(const Tarsil::System::DateTime& startDay,
              const std::shared_ptr<DidIWinPromptController>& controller);
    // Stores the day without repainting, so the mark moves only at the next UpdateCalendar. Init
    // overwrites the value with its start day.
    void SelectDate(const Tarsil::System::DateTime& selectedDay) { m_SelectedDay = selectedDay; }
    void UpdateCalendar(const Tarsil::System::DateTime& currentMonth);
    void HandleLeftArrowBtnOnClick();
    void HandleRightArrowBtnOnClick();
    void AddListeners();
    void RemoveListeners();

    const std::vector<std::shared_ptr<DidIWinCalendarDayElement>>& DayElements() const {
        return m_DayElements;
    }
    const Tarsil::System::DateTime& ActiveMonth() const { return m_ActiveMonth; }
    const Tarsil::System::DateTime& SelectedDay() const { return m_SelectedDay; }

protected:
    void DisposeSelf() override;

private:
    std::vector<std::shared_ptr<DidIWinCalendarDayElement>> m_DayElements;
    Tarsil::System::DateTime m_StartDate;
    Tarsil::System::DateTime m_SelectedDay;
    Tarsil::System::DateTime m_ActiveMonth;
    std::weak_ptr<DidIWinPromptController> m_Controller;
    // Keeps attaching and detaching paired, so that a repeated Init does not make one arrow press
    // count twice.
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
