/*
 * Supplies the default screens and events for the multiplier and power-number games through
 * replaceable static functions. A caller makes a screen with CreateScreen, then hands that screen
 * to OnSubmit, or for the multiplier also to OnComplete, to reach the event to listen to. The
 * functions are shared by the whole program, so a replacement reaches every later caller until an
 * engine reset.
 */
#include "path/nodes/LottoGameScreenLinks.h"

#include "engine/core/EngineReset.h"
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardController.h"
#include "games/lotto/powernumber/ViewPowerNumberPickerController.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<ViewPathGameController>(
    const std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData>&)>
    MegaMultiplierScreenLink::CreateScreen =
        [](const std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData>& initData)
    -> std::shared_ptr<ViewPathGameController> {
    return Make<Cards::ViewMegaMoneyMultiplierCardController>(initData);
};
std::function<MegaMultiplierScreenLink::SubmitEvent*(ViewPathGameController&)>
    MegaMultiplierScreenLink::OnSubmit = [](ViewPathGameController& screen) -> SubmitEvent* {
    // The cast gives null for a screen of another class, so a replaced CreateScreen needs a
    // matching OnSubmit. The pointer returned leads into the screen itself and holds only while
    // that screen lives.
    auto* card = dynamic_cast<Cards::ViewMegaMoneyMultiplierCardController*>(&screen);
    return card ? &card->OnSubmit : nullptr;
};
std::function<Engine::Event<>*(ViewPathGameController&)> MegaMultiplierScreenLink::OnComplete =
    [](ViewPathGameController& screen) -> Engine::Event<>* {
    auto* card = dynamic_cast<Cards::ViewMegaMoneyMultiplierCardController*>(&screen);
    return card ? &card->OnComplete : nullptr;
};

std::function<std::shared_ptr<ViewPathGameController>(
    const std::shared_ptr<Cards::PowerNumberPickerInitData>&)>
    PowerNumberScreenLink::CreateScreen =
        [](const std::shared_ptr<Cards::PowerNumberPickerInitData>& initData)
    -> std::shared_ptr<ViewPathGameController> {
    return Make<Cards::ViewPowerNumberPickerController>(initData);
};
std::function<PowerNumberScreenLink::SubmitEvent*(ViewPathGameController&)> PowerNumberScreenLink::OnSubmit =
    [](ViewPathGameController& screen) -> SubmitEvent* {
    auto* picker = dynamic_cast<Cards::ViewPowerNumberPickerController*>(&screen);
    return picker ? &picker->OnSubmit : nullptr;
};

namespace {
// Objects in one source file are initialised in the order they are defined, so this one must stay
// below the five functions to find their defaults set. A function added to either link has to be
// listed here to be restored too.
const Engine::RestoredOnReset s_Restored{
    MegaMultiplierScreenLink::CreateScreen, MegaMultiplierScreenLink::OnSubmit,
    MegaMultiplierScreenLink::OnComplete, PowerNumberScreenLink::CreateScreen,
    PowerNumberScreenLink::OnSubmit};
}

}  // namespace Vexlo::Lotto::Path
