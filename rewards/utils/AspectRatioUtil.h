#pragma once

#include "engine/core/Vector3.h"

namespace Vexlo::Lotto::Utils {

// The uniform UI scale for the screen's shape: 0.694444 at 1.25 : 1, 1 at 2 : 1, on a straight line
// between and beyond (not clamped).
class AspectRatioUtil {
public:
    static float GetFullScaleFactor();
    static Engine::Vector3 GetFullScale();
};

}  // namespace Vexlo::Lotto::Utils
