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

namespace Vexlo::Lotto::UI {

// A day cell of a did-I-win calendar: blank (no day, no button, white), inactive (shown, not
// clickable), selectable or selected. A click on a clickable cell reaches HandleDayButtonOnClick;
// the engine button's interactable flag gates it.
class CalendarDayCell : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<CalendarDayCell>& fields);

    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> DayLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> DayButton;
    std::shared_ptr<Engine::UI::Button> DayBtnBasic;
    Engine::Color InactiveDayColor;
    Engine::Color ActiveDayColor;
    Engine::Color SelectedDayColor;

    bool IsSelected = false;

    // Under the parent, unscaled at its origin with no size of its own (its layout sizes it),
    // listening to its button, blank.
    void AttachTo(const std::shared_ptr<Engine::Transform>& parent);
    // Blank: leaves IsSelected as it was (a blank cell takes no click).
    void DisableElement();
    // Shows the day's number on its button.
    void ShowDay(int32_t day);
    void SelectDay();
    void DeselectDay();
    void InactiveDay();

    bool IsInteractable() const;

protected:
    // The colour of a selectable cell.
    virtual Engine::Color SelectableColor() const { return ActiveDayColor; }
    // A click on a clickable cell.
    virtual void HandleDayButtonOnClick() {}
    void DisposeSelf() override;

private:
    void HandleClick();
    void SetInteractable(bool value);

    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
