#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::UI {

// Base of the prompts: the panel drops in from one screen height above and leaves one screen
// height below; on the message bus a prompt ranks above the views.
class AbstractPromptController : public BaseLottoUGUIController {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    using BaseLottoUGUIController::BaseLottoUGUIController;

    std::shared_ptr<Engine::UI::RectTransform> ContentVisuals;
    // The slide distance: the height of the content's rectangle, set by the subclass.
    float ScreenHeight = 0;

    Mediator::MediatorPriority Priority() const override { return Mediator::MediatorPriority::Prompt; }

protected:
    bool BlocksInputBeneath() const override { return true; }
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::UI
