#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"
#include "results/calendar/CalendarMonth.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class GridLayoutGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Lotto::UI {

class KenoDidIWinCalendarDayElement;
class KenoDidIWinCalendarTimeElement;
class KenoDidIWinPromptController;

// The did-I-win calendar: a month grid of 42 day cells over the 14 days of history and the list of
// the chosen day's draw times. Days, months and years are those of the drawings' Eastern dates; as
// the history is shorter than a month, a day number or a month number names one day or month.
class KenoDidIWinCalendarPrompt : public Tarsil::Core::TBehaviour {
public:
    using Drawing = std::shared_ptr<Data::KenoPreviousDidIWinsVO>;
    static constexpr int DAY_CELLS = CalendarMonth::CELLS;
    static constexpr int TIME_CELLS = 72;
    static constexpr char DAY_LAYOUT[] = "KenoDidIWinCalendarDayElement_TProc.prefab";
    static constexpr char TIME_LAYOUT[] = "KenoDidIWinCalendarTimeElement_TProc.prefab";

    static void DescribeFields(Engine::FieldTable<KenoDidIWinCalendarPrompt>& fields);

    std::shared_ptr<Engine::UI::RectTransform> DayElementParent;
    std::shared_ptr<Engine::UI::RectTransform> TimeElementParent;
    std::shared_ptr<Engine::UI::RectTransform> MonthsPanel;
    std::shared_ptr<Engine::UI::Label> MonthLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LeftArrowBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RightArrowBtn;
    std::shared_ptr<KenoDidIWinCalendarDayElement> DayElement;
    std::shared_ptr<KenoDidIWinCalendarTimeElement> TimeElement;
    std::shared_ptr<Engine::UI::GridLayoutGroup> m_DayCellContainer;

    // Once, with the prompt's drawings (newest first) and the newest of them.
    void Init(const Drawing& startDay, const std::shared_ptr<KenoDidIWinPromptController>& controller,
              const std::vector<Drawing>& drawings);
    void SelectDate(const Drawing& drawing);
    void UpdateCalendar(const Drawing& drawing);
    void UpdateCalendarTime(const Drawing& drawing);

    const std::vector<std::shared_ptr<KenoDidIWinCalendarDayElement>>& DayElements() const {
        return m_DayElements;
    }
    const std::vector<std::shared_ptr<KenoDidIWinCalendarTimeElement>>& TimeElements() const {
        return m_TimeElements;
    }
    const Drawing& SelectedDay() const { return m_SelectedDay; }
    const Drawing& ActiveMonth() const { return m_ActiveMonth; }

protected:
    void DisposeSelf() override;

private:
    void SetDayCellScale();
    void HandleLeftArrow();
    void HandleRightArrow();
    void RemoveListeners();

    std::weak_ptr<KenoDidIWinPromptController> m_Controller;
    std::vector<std::shared_ptr<KenoDidIWinCalendarDayElement>> m_DayElements;
    std::vector<std::shared_ptr<KenoDidIWinCalendarTimeElement>> m_TimeElements;
    Drawing m_StartDate;
    Drawing m_SelectedDay;
    Drawing m_ActiveMonth;
    std::map<int32_t, std::vector<Drawing>> m_TimesForDayLookup;
    std::map<int32_t, std::vector<Drawing>> m_TimesForMonthLookup;
    std::map<int32_t, bool> m_DidPlayDayLookup;
    int32_t m_HistoryDaysCount = 14;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
