#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Tarsil::UGUI {

// A button whose active image shows only while it is active.
class LottoImageEnableUGUIButton : public BaseLottoUGUIButton {
public:
    std::shared_ptr<Engine::UI::Image> ActiveImage;

    bool IsActive() const { return m_IsActive; }
    const std::shared_ptr<Engine::UI::Button>& Button() const { return m_Button; }
    void SetActive(bool active);

    void OnCreate() override;

private:
    bool m_IsActive = false;
    // The engine button on its own object only.
    std::shared_ptr<Engine::UI::Button> m_Button;
};

}  // namespace Tarsil::UGUI
