/*
 * Turns normalised time into eased progress for the curves that Easing.h does not compute inline.
 * Evaluate with optional parameters fills in the defaults and hands over to the inline overload,
 * which settles the end points and the common polynomials and sends the rest to Curve. Curve is
 * one switch of closed formulas, with helpers for bounce, elastic and flash. Nothing is stored
 * between calls, so the result depends on the arguments alone.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tweening {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas that meet at 1. Since n equals d squared, the first reaches 1 at t = 1/d (about
// 0.364); the later ones dip to 0.75, 0.9375 and 0.984375 at their centres, so changing either
// constant alone would open jumps at the joins.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A period of 0 (or less) means the curve's own.
double PeriodOr(float period, double fallback) {
    return period > 0 ? period : fallback;
}

// Bounce-in is bounce-out turned round in both time and value.
double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

// Penner's amplitude rule: below the size of the change it is the change, with the phase at a quarter
// period; above it, the phase that makes the curve start at 0.
void ElasticShape(float amplitude, double p, double& a, double& s) {
    // At amplitude 1 both branches give p / 4, so there is no jump between them. With p = 0.3,
    // amplitude 1 gives s = 0.075 and amplitude 2 gives 0.3 / 2π * asin(0.5) = 0.025. The default
    // parameter of 0 ends up as amplitude 1.
    a = amplitude;
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / (2 * kPi) * std::asin(1 / a);
    }
}

// Strokes of equal length, rising on even strokes and falling on odd ones, each eased in and out,
// so that n flashes end on the target.
double InOutFlash(double t, float count) {
    // The count is rounded and held to at least 1. Two flashes make 3 strokes: at t = 0.5, x is
    // 1.5, so stroke 1 is half done and, falling, gives 0.5.
    const int n = std::max(1, static_cast<int>(std::lround(count)));
    const int strokes = 2 * n - 1;
    if (t >= 1) return 1;
    const double x = t * strokes;
    const int k = std::min(strokes - 1, static_cast<int>(x));
    double u = x - k;
    u = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    return (k % 2 == 0) ? u : 1 - u;
}

}  // namespace

double Easing::Curve(Ease ease, double t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::Linear:
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
        case Ease::InCubic:
        case Ease::OutCubic:
            break;  // worked out inline (Easing.h)
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * t) - 1);
        // The in-out polynomials double t and use the plain curve up to 1, then shift to [-1, 0]
        // for the mirrored half: t = 0.75 becomes -0.5 and gives 0.9375.
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t;
            t -= 2;
            return 0.5 * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            // An even power loses the sign of the shifted t, hence the negation here, which the
            // odd-powered OutQuint does without.
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t * t;
            t -= 2;
            return -0.5 * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t * t * t;
            t -= 2;
            return 0.5 * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the exact 0 has to be returned
            // separately.
            return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            if (t == 0) return 0;
            if (t == 1) return 1;
            t *= 2;
            if (t < 1) return 0.5 * std::pow(2.0, 10 * (t - 1));
            return 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
        case Ease::InCirc:
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5 * (std::sqrt(1 - t * t) + 1);
        case Ease::InBack: {
            const double s = overshootOrAmplitude;
            // Negative early on, which is the pull back: with s = 1.70158, t = 0.5 gives about
            // -0.088. An overshoot of 0 leaves a plain cubic.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            const double s = overshootOrAmplitude;
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        }
        case Ease::InOutBack: {
            const double s = overshootOrAmplitude * 1.525;
            t *= 2;
            if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5 * (t * t * ((s + 1) * t + s) + 2);
        }
        case Ease::InElastic: {
            if (t == 0 || t == 1) return t;
            const double p = PeriodOr(period, Easing::kDefaultElasticPeriod);
            double a, s;
            ElasticShape(overshootOrAmplitude, p, a, s);
            t -= 1;
            return -(a * std::pow(2.0, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            const double p = PeriodOr(period, Easing::kDefaultElasticPeriod);
            double a, s;
            ElasticShape(overshootOrAmplitude, p, a, s);
            return a * std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const double p = PeriodOr(period, Easing::kDefaultInOutElasticPeriod);
            double a, s;
            ElasticShape(overshootOrAmplitude, p, a, s);
            t = t * 2 - 1;
            if (t < 0) return -0.5 * (a * std::pow(2.0, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
            return a * std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5 + 1;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? InBounce(t * 2) * 0.5 : OutBounce(t * 2 - 1) * 0.5 + 0.5;
        case Ease::InOutFlash:
            return InOutFlash(t, overshootOrAmplitude);
    }
    // Reached by the curves that break above, which would come out linear; Evaluate answers them
    // before calling Curve.
    return t;
}

float Easing::Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude,
                       std::optional<float> period) {
    // A missing period becomes 0, which PeriodOr later replaces with the curve's own.
    return Evaluate(ease, t, overshootOrAmplitude.value_or(DefaultParameter(ease)), period.value_or(0.0f));
}

}  // namespace Engine::Tweening
