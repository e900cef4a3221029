#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::UI {

// Base of the modals: the panel rises from 900 below its laid-out place after a short pause, and
// leaves downwards; a modal the player dismissed says so through OnDismiss as it finishes leaving.
class AbstractModalController : public BaseLottoUGUIController {
public:
    static constexpr float PLAY_IN_OFFSET = -900.0f;
    static constexpr float PLAY_IN_DELAY = 0.2f;
    static constexpr float PLAY_OUT_Y = -1900.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    using BaseLottoUGUIController::BaseLottoUGUIController;

    // The panel that slides; the subclass sets it once its layout has loaded.
    std::shared_ptr<Engine::UI::RectTransform> ContentVisuals;

    Engine::Event<> OnDismiss;
    void DispatchOnDismiss();

protected:
    bool BlocksInputBeneath() const override { return true; }
    void PlayIn() override;
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

    // Set by the subclass's own close handling, before it clears itself.
    bool m_DidDismiss = false;
};

}  // namespace Vexlo::Lotto::UI
