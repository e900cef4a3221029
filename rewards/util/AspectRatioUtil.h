#pragma once

#include "engine/core/Vector3.h"

namespace Vexlo::Lotto {

// How much of the full layout a screen of this aspect shows: 0.694444 at 1.25 (5:4) rising
// linearly to 1.0 at 2.0; not clamped.
class AspectRatioUtil {
public:
    static float GetScale();
    static Engine::Vector3 GetFullScale();
    // A height between two layout heights by the same aspect: max at 1.25 falling linearly to min
    // at 2.0; not clamped.
    static float GetScaledScreenHeight(float max, float min);
};

}  // namespace Vexlo::Lotto
