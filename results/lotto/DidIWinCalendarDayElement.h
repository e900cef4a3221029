#pragma once

#include <memory>

#include "framework/system/DateTime.h"
#include "results/calendar/CalendarDayCell.h"

namespace Engine {
class Transform;
}

namespace Vexlo::Lotto::UI {

class DidIWinPromptController;

// A day of the lotto did-I-win calendar. The selected day only closes the calendar; another
// selectable day has the prompt fetch that day's results.
class DidIWinCalendarDayElement : public CalendarDayCell {
public:
    Tarsil::System::DateTime CurrentDate;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<DidIWinPromptController>& controller);
    void UpdateDate(const Tarsil::System::DateTime& currentDate);

protected:
    void HandleDayButtonOnClick() override;
    void DisposeSelf() override;

private:
    std::weak_ptr<DidIWinPromptController> m_LottoController;
};

}  // namespace Vexlo::Lotto::UI
