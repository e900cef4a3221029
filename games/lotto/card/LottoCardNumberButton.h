#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/UGUIInteractiveObject.h"
#include "games/lotto/records/LottoNumberVO.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Cards {

// A tappable number of the multiplier card's pick panel: its label shows the number, its selected
// image shows while the number is picked (by hand or by quick pick).
class LottoCardNumberButton : public Tarsil::UGUI::UGUIInteractiveObject {
public:
    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> NumberTxt;
    std::shared_ptr<Engine::UI::Image> SelectedImage;

    Data::LottoNumberVO::State CurrentState() const { return m_CurrentState; }
    // Stores the state and refreshes the look.
    void SetCurrentState(Data::LottoNumberVO::State state);
    // Shows the selected image for a picked state; throws for a state outside the known three.
    void UpdateState();

    int32_t Number() const;
    void SetNumber(int32_t number);

    void OnCreate() override;

protected:
    void DisposeSelf() override;

private:
    Data::LottoNumberVO::State m_CurrentState = Data::LottoNumberVO::State::Unselected;
};

}  // namespace Vexlo::Lotto::Cards
