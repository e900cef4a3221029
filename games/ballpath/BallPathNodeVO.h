#pragma once

namespace Vexlo::Lotto::Game::PowerBall {

// One node of a precomputed ball path: the ball's centre in design units (X from the left edge of
// the 877 x 616 design view, Y upward from its top edge, so always negative) and its rotation in
// degrees, -180 to 180. Stored inline in its path's list.
struct BallPathNodeVO {
    float X = 0;
    float Y = 0;
    float Angle = 0;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
