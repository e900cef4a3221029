/*
 * Checks the easing curves against a table of known points and at the ends they share. GoogleTest
 * turns each table row into a test of its own, so one wrong curve fails by name and does not hide
 * the others. The last test walks the enum instead of the table and passes no extra parameters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include "engine/tween/Easing.h"

namespace {

using Engine::Tweening::Ease;
using Engine::Tweening::Easing;

// One row of the table. The optional parameters come last and have defaults, so rows for plain
// curves can leave them out.
struct Sample {
    const char* name;
    Ease ease;
    float t;
    double expected;
    // Its meaning depends on the curve: overshoot for back, amplitude for elastic, number of
    // flashes for flash. InBack with overshoot 60 at 0.5 gives 0.25 * (61 * 0.5 - 60) = -7.375.
    std::optional<float> param1 = std::nullopt;
    std::optional<float> param2 = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sample;
// without it a failure prints the row as raw bytes.
void PrintTo(const Sample& c, std::ostream* os) {
    *os << c.name;
}

// Values of Robert Penner's equations at sample points, worked out by hand (b = 0, c = 1, d = 1).
const Sample kSamples[] = {
    {"Linear", Ease::Linear, 0.3f, 0.3},
    {"InSine", Ease::InSine, 0.5f, 0.29289321881},
    {"OutSine", Ease::OutSine, 0.5f, 0.70710678118},
    {"InOutSine", Ease::InOutSine, 0.25f, 0.14644660940},
    {"InQuad", Ease::InQuad, 0.5f, 0.25},
    {"OutQuad", Ease::OutQuad, 0.5f, 0.75},
    {"OutQuad quarter", Ease::OutQuad, 0.25f, 0.4375},
    {"InOutQuad first half", Ease::InOutQuad, 0.25f, 0.125},
    {"InOutQuad second half", Ease::InOutQuad, 0.75f, 0.875},
    {"InCubic", Ease::InCubic, 0.5f, 0.125},
    {"OutCubic", Ease::OutCubic, 0.5f, 0.875},
    {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625},
    {"InQuart", Ease::InQuart, 0.5f, 0.0625},
    {"OutQuart", Ease::OutQuart, 0.5f, 0.9375},
    {"InOutQuart", Ease::InOutQuart, 0.75f, 0.96875},
    {"InQuint", Ease::InQuint, 0.5f, 0.03125},
    {"OutQuint", Ease::OutQuint, 0.5f, 0.96875},
    {"InOutQuint", Ease::InOutQuint, 0.25f, 0.015625},
    {"InExpo", Ease::InExpo, 0.5f, 0.03125},
    {"OutExpo", Ease::OutExpo, 0.5f, 0.96875},
    {"InOutExpo", Ease::InOutExpo, 0.25f, 0.015625},
    {"InCirc", Ease::InCirc, 0.5f, 0.13397459622},
    {"OutCirc", Ease::OutCirc, 0.5f, 0.86602540378},
    {"InOutCirc", Ease::InOutCirc, 0.25f, 0.06698729811},
    {"InBack", Ease::InBack, 0.5f, -0.0876975},
    {"OutBack", Ease::OutBack, 0.5f, 1.0876975},
    {"InOutBack", Ease::InOutBack, 0.25f, -0.09968184},
    {"InBack overshoot 60", Ease::InBack, 0.5f, -7.375, 60.0f},
    {"OutBack overshoot 2.5", Ease::OutBack, 0.5f, 1.1875, 2.5f},
    {"InElastic", Ease::InElastic, 0.5f, -0.015625},
    {"InElastic late", Ease::InElastic, 0.8f, -0.125},
    {"OutElastic", Ease::OutElastic, 0.5f, 1.015625},
    {"OutElastic amplitude 2.55237", Ease::OutElastic, 0.1f, 2.26685108, 2.55237f},
    {"OutElastic amplitude 2.55237 later", Ease::OutElastic, 0.3f, 0.875, 2.55237f},
    {"OutElastic amplitude below 1 is 1", Ease::OutElastic, 0.5f, 1.015625, 0.5f},
    {"OutElastic amplitude and period", Ease::OutElastic, 0.2f, 1.36654522, 1.5f, 0.5f},
    {"InOutElastic first half", Ease::InOutElastic, 0.25f, 0.01196944},
    {"InOutElastic second half", Ease::InOutElastic, 0.75f, 0.98803056},
    {"InBounce", Ease::InBounce, 0.5f, 0.234375},
    {"OutBounce first arc", Ease::OutBounce, 0.2f, 0.3025},
    {"OutBounce second arc", Ease::OutBounce, 0.5f, 0.765625},
    {"InOutBounce", Ease::InOutBounce, 0.25f, 0.1171875},
    {"InOutFlash one flash", Ease::InOutFlash, 0.5f, 0.5},
    {"InOutFlash two flashes, back at the start", Ease::InOutFlash, 2.0f / 3.0f, 0.0, 2.0f},
    {"InOutFlash two flashes, first peak", Ease::InOutFlash, 1.0f / 3.0f, 1.0, 2.0f},
};

class EasingSamples : public ::testing::TestWithParam<Sample> {};

TEST_P(EasingSamples, MatchesPennerAtSamplePoint) {
    const Sample& s = GetParam();
    EXPECT_NEAR(Easing::Evaluate(s.ease, s.t, s.param1, s.param2), s.expected, 2e-5) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingSamples, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             std::string n = info.param.name;
                             // "InBack overshoot 60" becomes InBack_overshoot_60, as spaces and
                             // dots are not allowed in test names. Two rows must not end up with
                             // the same name. The cast is there because isalnum is undefined for
                             // negative char values.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsTime) {
    // Relies on the enum running without gaps from Linear to InOutFlash; a curve placed outside
    // that range would not be reached.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e;
        // Near the ends the curves meet their end values (no jump at either end; circ is steepest).
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0.0f, 0.02f) << e;
        // InCirc is the tight case here: 1 - sqrt(1 - 0.9999 * 0.9999) is about 0.986, just within
        // the 0.02 allowed.
        EXPECT_NEAR(Easing::Evaluate(ease, 1 - 1e-4f), 1.0f, 0.02f) << e;
    }
}

}  // namespace
