#pragma once

#include <optional>

#include "engine/tween/Ease.h"

namespace Engine::Tweening {

// The easing equations (Robert Penner's), on normalised time: t in [0, 1] maps to the share of the
// change, 0 at t = 0 and 1 at t = 1; back and elastic overshoot on the way.
//
// The parameters are optional and mean, per curve:
// - back: the overshoot (Penner's s), 1.70158 when none is given (about 10 % overshoot);
// - elastic: the amplitude (Penner's a, at least 1) and the period as a share of the duration
//   (Penner's p / d), 0.3 for in and out and 0.45 for in-out when none (or 0) is given;
// - flash: the number of flashes, 1 when none is given: the value rises to the target, falls back
//   to the start and rises again, each stroke eased in and out, so that it rests on the target.
// Other curves ignore them.
class Easing {
public:
    static float Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude = std::nullopt,
                          std::optional<float> period = std::nullopt);

    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultElasticPeriod = 0.3f;
    static constexpr float kDefaultInOutElasticPeriod = 0.45f;
};

}  // namespace Engine::Tweening
