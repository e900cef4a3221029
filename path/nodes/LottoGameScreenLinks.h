#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"

namespace Vexlo::Lotto::Cards {
class PowerNumberPickerInitData;
}

namespace Vexlo::Lotto::Path {

class ViewPathGameController;

// Where the multiplier card node meets its screen: how the screen is made for the node's init data
// and the screen's two events. They default to ViewMegaMoneyMultiplierCardController; a test may
// put another screen in, and an engine reset puts the card back.
class MegaMultiplierScreenLink {
public:
    using SubmitEvent = Engine::Event<Cards::MegaMultiplierSubmitGameEventArgs>;

    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData>&)>
        CreateScreen;
    // The screen's picks event and its reveal-confirmed event; none for a screen of another kind.
    static std::function<SubmitEvent*(ViewPathGameController&)> OnSubmit;
    static std::function<Engine::Event<>*(ViewPathGameController&)> OnComplete;
};

// The same for the power-number node and ViewPowerNumberPickerController.
class PowerNumberScreenLink {
public:
    using SubmitEvent = Engine::Event<Cards::LottoCardSubmitGameEventArgs>;

    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::shared_ptr<Cards::PowerNumberPickerInitData>&)>
        CreateScreen;
    static std::function<SubmitEvent*(ViewPathGameController&)> OnSubmit;
};

}  // namespace Vexlo::Lotto::Path
