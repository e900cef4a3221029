#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Tarsil::UGUI {

// A button that shows its active or its inactive image, and tints the one that shows.
class LottoImageSwapUGUIButton : public BaseLottoUGUIButton {
public:
    std::shared_ptr<Engine::UI::Image> ActiveImage;
    std::shared_ptr<Engine::UI::Image> InactiveImage;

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
