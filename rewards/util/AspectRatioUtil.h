#pragma once

#include "engine/core/Vector3.h"

namespace Vexlo::Lotto {

// Fits layouts made for a wide screen to the screen's aspect: a scale of 0.694444 at 1.25 (5:4)
// rising linearly to 1.0 at 2.0, and heights between two layout heights by the same aspect. Nothing
// is clamped: wider screens scale above 1, narrower ones below 0.694444.
class AspectRatioUtil {
public:
    static constexpr float ASPECT_RATIO_MIN = 1.25f;
    static constexpr float ASPECT_RATIO_MAX = 2.0f;
    static constexpr float SCALE_MIN = 0.694444f;
    static constexpr float SCALE_MAX = 1.0f;

    // The screen's width over its height.
    static float AspectRatio();
    // Where the aspect lies from 1.25 (0) to 2.0 (1).
    static float GetPercent();
    static float GetScale();
    static Engine::Vector3 GetFullScale();
    // max at 1.25 falling linearly to min at 2.0.
    static float GetScaledScreenHeight(float max, float min);
};

}  // namespace Vexlo::Lotto
