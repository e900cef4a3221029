#pragma once

#include <algorithm>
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
    // The same with the parameters as plain floats, as a tween keeps them: `parameter` is the
    // overshoot, amplitude or count, DefaultParameter(ease) when none is given, and `period` the
    // elastic period, 0 for the curve's own. The polynomial curves are worked out inline.
    static float Evaluate(Ease ease, float t, float parameter, float period);

    // What `parameter` stands at when a curve is given none.
    static constexpr float DefaultParameter(Ease ease) {
        switch (ease) {
            case Ease::InBack:
            case Ease::OutBack:
            case Ease::InOutBack:
                return kDefaultOvershoot;
            case Ease::InOutFlash:
                return 1.0f;
            default:
                return 0.0f;
        }
    }

    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultElasticPeriod = 0.3f;
    static constexpr float kDefaultInOutElasticPeriod = 0.45f;

private:
    // The curves not worked out inline, at t strictly between 0 and 1.
    static double Curve(Ease ease, double t, float parameter, float period);
};

inline float Easing::Evaluate(Ease ease, float t, float parameter, float period) {
    double x = std::clamp(static_cast<double>(t), 0.0, 1.0);
    if (x <= 0) [[unlikely]]
        return 0;
    if (x >= 1) [[unlikely]]
        return 1;
    // The ease of every tween that names none.
    if (ease == Ease::OutQuad) [[likely]]
        return static_cast<float>(-x * (x - 2));
    switch (ease) {
        case Ease::Linear:
            return static_cast<float>(x);
        case Ease::InQuad:
            return static_cast<float>(x * x);
        case Ease::OutQuad:
            return static_cast<float>(-x * (x - 2));
        case Ease::InOutQuad:
            x *= 2;
            if (x < 1) return static_cast<float>(0.5 * x * x);
            x -= 1;
            return static_cast<float>(-0.5 * (x * (x - 2) - 1));
        case Ease::InCubic:
            return static_cast<float>(x * x * x);
        case Ease::OutCubic:
            x -= 1;
            return static_cast<float>(x * x * x + 1);
        default:
            return static_cast<float>(Curve(ease, x, parameter, period));
    }
}

}  // namespace Engine::Tweening
