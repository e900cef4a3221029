#pragma once

#include <cstdint>
#include <vector>

#include "games/ballpath/BallPathNodeVO.h"

namespace Vexlo::Lotto::Game::PowerBall {

// One precomputed path: the cup it ends in (0 to 10), the launch speed it was traced with (design
// units per second; carried as data, nothing reads it) and its nodes, one per 1/60 s of flight.
class BallPathVO {
public:
    int32_t CupIndex = 0;
    float LaunchPower = 0;
    std::vector<BallPathNodeVO> Path;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
