#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Label.h"
#include "framework/ui/LottoImageSwapUGUIButton.h"

namespace Tarsil::UGUI {

// An image-swap button used as a toggle, whose label takes the on or off colour.
class LottoImageSwapUGUIToggle : public LottoImageSwapUGUIButton {
public:
    std::shared_ptr<Engine::UI::Label> Label;
    Engine::Color OnColor = Engine::Color::white();
    Engine::Color OffColor = Engine::Color::white();

    void SetToggle(bool isActive);
    void SetLabel(const std::string& label);
};

}  // namespace Tarsil::UGUI
