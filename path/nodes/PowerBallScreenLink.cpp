/*
 * Holds the default screen factory and submit event lookup of the power-ball node, both
 * replaceable at run time.
 */
#include "path/nodes/PowerBallScreenLink.h"

#include "engine/core/EngineReset.h"
#include "games/powerball/ViewPowerBallController.h"
#include "games/powerball/ViewPowerBallInitData.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<ViewPathGameController>(
    const std::shared_ptr<Game::PowerBall::ViewPowerBallInitData>&)>
    PowerBallScreenLink::CreateScreen =
        [](const std::shared_ptr<Game::PowerBall::ViewPowerBallInitData>& initData)
    -> std::shared_ptr<ViewPathGameController> {
    return Make<Game::PowerBall::ViewPowerBallController>(initData);
};

std::function<Engine::Event<>*(ViewPathGameController&)> PowerBallScreenLink::OnSubmit =
    [](ViewPathGameController& screen) -> Engine::Event<>* {
    // The cast gives null for another screen class, so the caller has to check the result before
    // adding a listener.
    auto* board = dynamic_cast<Game::PowerBall::ViewPowerBallController*>(&screen);
    return board ? &board->OnSubmit : nullptr;
};

namespace {
// Stays below both definitions, so that it is initialised after the defaults it is given.
const Engine::RestoredOnReset s_Restored{PowerBallScreenLink::CreateScreen, PowerBallScreenLink::OnSubmit};
}

}  // namespace Vexlo::Lotto::Path
