#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/ui/UGUIInteractiveObject.h"
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

// One number of the power-number picker. A tap marks it and pulses it; a tap during the pulse does
// nothing.
class PowerNumberPickerButton : public Tarsil::UGUI::UGUIInteractiveObject {
public:
    static constexpr float PULSE_SECONDS = 0.5f;

    Engine::Event<PowerNumberActionEventArgs> OnPowerNumberSelected;

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> NumberTxt;
    std::shared_ptr<Engine::UI::Image> SelectedImage;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> SelectionButton;

    int32_t Number = 0;

    void Init(int32_t index);
    void ActivateSelf();
    void DeactivateSelf();
    bool IsSelected() const;
    bool IsAnimationLocked() const { return m_AnimationLock; }

protected:
    void DisposeSelf() override;

private:
    bool m_AnimationLock = false;
};

}  // namespace Vexlo::Lotto::Cards
