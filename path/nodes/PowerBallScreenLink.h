#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace Vexlo::Lotto::Game::PowerBall {
class ViewPowerBallInitData;
}

namespace Vexlo::Lotto::Path {

class ViewPathGameController;

// Where the power-ball node meets its screen: how the screen is made for the node's init data and
// the screen's submit event. They default to ViewPowerBallController; a test may put another screen
// in, and an engine reset puts the board back.
class PowerBallScreenLink {
public:
    static std::function<std::shared_ptr<ViewPathGameController>(
        const std::shared_ptr<Game::PowerBall::ViewPowerBallInitData>&)>
        CreateScreen;
    // The screen's submit event; none for a screen of another kind.
    static std::function<Engine::Event<>*(ViewPathGameController&)> OnSubmit;
};

}  // namespace Vexlo::Lotto::Path
