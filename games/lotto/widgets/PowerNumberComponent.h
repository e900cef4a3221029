#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/AbstractCanvasElement.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Cards {

// The power-number badge of a lobby tile.
class PowerNumberComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> m_PowerNumberLbl;
    std::shared_ptr<Engine::UI::Image> m_PowerNumberOverlay;

    // The number as plain digits.
    void SetPowerNumber(int32_t number);
    void ShowPowerNumber();
    void HidePowerNumber();
};

}  // namespace Vexlo::Lotto::Cards
