#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Button;
class GridLayoutGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

class PowerNumberPickerButton;

// The power-number picker's panel: the grid of numbers 1..N, the chosen number on its ball, and
// the close, clear, quick-play and submit buttons.
class ViewPowerNumberPickerContent : public UI::BaseLottoUGUIContent {
public:
    static constexpr char BUTTON_ASSET[] = "PowerNumberButton_TProc.prefab";
    static constexpr float PUNCH_SECONDS = 0.5f;

    static void DescribeFields(Engine::FieldTable<ViewPowerNumberPickerContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn, ClearBtn, QuickPlayBtn, SubmitBtn;
    std::shared_ptr<Engine::UI::Label> ClearBtnLbl, QuickPickBtnLbl, HeaderLabel, SubheaderLabel,
        SelectedVevazEdede;
    std::shared_ptr<Engine::UI::GridLayoutGroup> VevazEdedeNumberContainer;
    std::shared_ptr<Engine::SceneObject> PowerNumberBall;

    std::shared_ptr<Engine::UI::Button> SubmitBtnComponent;
    int32_t VevazEdedeNumber = 0;
    std::vector<std::shared_ptr<PowerNumberPickerButton>> PowerNumberButtonLookup;

    void Init(int32_t numbersToPickFrom);
    // Nothing chosen: submit disabled, the label empty, every button unmarked.
    void ResetSelectedPowerNumber();
    // Shows the number on the ball and unmarks every other button, as a tap does.
    void SelectedNumber(int32_t vevazEdedeNumber);
    // Quick play's choice; nothing happens while the label still punches from the last one.
    void AutoSelectNumber(int32_t vevazEdedeNumber);
    void ToggleSubmitButton(bool flag);
    bool IsSubmitEnabled() const;
    bool IsAnimationLocked() const { return m_AnimationLock; }

protected:
    void DisposeSelf() override;

private:
    void DeselectOthers(int32_t number);

    std::shared_ptr<PowerNumberPickerButton> m_PowerNumberButton;
    bool m_AnimationLock = false;
};

}  // namespace Vexlo::Lotto::Cards
