#pragma once

#include "engine/core/Event.h"

namespace Vexlo::Lotto::Cards {

// What the lotto card tells its tutorial of the player's actions.
class ILottoCardTutorialEvent {
public:
    virtual ~ILottoCardTutorialEvent() = default;
    // A main-grid tap changed the pick.
    virtual Engine::Event<>& Tutorial_OnNumberPicked() = 0;
    // A power-number tap, once the power ball shows its result.
    virtual Engine::Event<>& Tutorial_OnPowerNumberPicked() = 0;
    // The end of a quick-pick press, in either step.
    virtual Engine::Event<>& Tutorial_OnQuickPickClicked() = 0;
    // A two-step card moves to its power-number step.
    virtual Engine::Event<>& Tutorial_OnContinueClicked() = 0;
    // A submit press that submits or opens the encouragement prompt.
    virtual Engine::Event<>& Tutorial_OnSubmitClicked() = 0;
};

}  // namespace Vexlo::Lotto::Cards
