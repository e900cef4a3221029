#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "results/calendar/CalendarDayCell.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Lotto::UI {

class KenoDidIWinPromptController;

// A day cell of the did-I-win calendar: blank, inactive (a day without drawings), active, played or
// selected. Choosing an active day shows its draw times.
class KenoDidIWinCalendarDayElement : public CalendarDayCell {
public:
    static void DescribeFields(Engine::FieldTable<KenoDidIWinCalendarDayElement>& fields);

    Engine::Color PlayedDayColor;

    bool IsPlayed = false;
    std::shared_ptr<Data::KenoPreviousDidIWinsVO> CurrentDate;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<KenoDidIWinPromptController>& controller);
    void UpdateDate(const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing, bool isPlayed);
    using CalendarDayCell::InactiveDay;
    void InactiveDay(int32_t day);

protected:
    Engine::Color SelectableColor() const override { return IsPlayed ? PlayedDayColor : ActiveDayColor; }
    void HandleDayButtonOnClick() override;
    void DisposeSelf() override;

private:
    std::weak_ptr<KenoDidIWinPromptController> m_KenoController;
};

}  // namespace Vexlo::Lotto::UI
