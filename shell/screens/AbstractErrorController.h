#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::UI {

// Base of the error screens: the panel always enters from (0, 900) down to y 0 and leaves to
// y -900, whatever its laid-out place.
class AbstractErrorController : public BaseLottoUGUIController {
public:
    static constexpr float PLAY_IN_Y = 900.0f;
    static constexpr float PLAY_OUT_Y = -900.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    using BaseLottoUGUIController::BaseLottoUGUIController;

    std::shared_ptr<Engine::UI::RectTransform> ContentVisuals;

protected:
    bool BlocksInputBeneath() const override { return true; }
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::UI
