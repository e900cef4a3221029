#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Lotto::UI {

class KenoDidIWinPromptController;

// A day cell of the did-I-win calendar: blank, inactive (a day without drawings), active, played or
// selected. Choosing an active day shows its draw times.
class KenoDidIWinCalendarDayElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoDidIWinCalendarDayElement>& fields);

    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> DayLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> DayButton;
    std::shared_ptr<Engine::UI::Button> DayBtnBasic;
    Engine::Color InactiveDayColor;
    Engine::Color ActiveDayColor;
    Engine::Color SelectedDayColor;
    Engine::Color PlayedDayColor;

    bool IsSelected = false;
    bool IsPlayed = false;
    std::shared_ptr<Data::KenoPreviousDidIWinsVO> CurrentDate;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<KenoDidIWinPromptController>& controller);
    void DisableElement();
    void UpdateDate(const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing, bool isPlayed);
    void SelectDay();
    void DeselectDay();
    void InactiveDay();
    void InactiveDay(int32_t day);

    bool IsInteractable() const;

protected:
    void DisposeSelf() override;

private:
    void HandleDayButton();
    void SetInteractable(bool value);

    std::weak_ptr<KenoDidIWinPromptController> m_KenoController;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
