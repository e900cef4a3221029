#pragma once

#include "engine/core/Vector3.h"

namespace Vexlo::Lotto {

// How much of the full layout a screen of this aspect shows: 0.694444 at 1.25 (5:4) rising
// linearly to 1.0 at 2.0; not clamped.
class AspectRatioUtil {
public:
    static float GetScale();
    static Engine::Vector3 GetFullScale();
};

}  // namespace Vexlo::Lotto
