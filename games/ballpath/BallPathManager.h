#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/ballpath/BallPathVO.h"

namespace Vexlo::Lotto::Game::PowerBall {

// The ball-launch game's eleven precomputed paths, one per prize cup, built in memory by the
// constructor and never changed afterwards. The game screen makes one and asks it for the path of
// the cup it chose.
class BallPathManager {
public:
    BallPathManager();

    // In ascending launch power, which is not the order of the cups.
    std::vector<std::shared_ptr<BallPathVO>> Paths;

    // The first path ending in that cup, or none.
    std::shared_ptr<BallPathVO> GetPathForCupIndex(int32_t cupIndex) const;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
