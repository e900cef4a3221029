/*
 * Reads the screen's width and height on each call, so a resized screen shows up at once, and
 * derives the scale and the heights from one shared position in the aspect range.
 */
#include "rewards/util/AspectRatioUtil.h"

#include "engine/core/Screen.h"

namespace Vexlo::Lotto {

float AspectRatioUtil::AspectRatio() {
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

float AspectRatioUtil::GetPercent() {
    // At 16:9 the aspect is 1.7778, so this gives 0.5278 / 0.75 = 0.704 and GetScale about 0.91.
    return (AspectRatio() - ASPECT_RATIO_MIN) / (ASPECT_RATIO_MAX - ASPECT_RATIO_MIN);
}

float AspectRatioUtil::GetScale() {
    return SCALE_MIN + GetPercent() * (SCALE_MAX - SCALE_MIN);
}

Engine::Vector3 AspectRatioUtil::GetFullScale() {
    const float s = GetScale();
    return Engine::Vector3(s, s, s);
}

float AspectRatioUtil::GetScaledScreenHeight(float max, float min) {
    return min + (max - min) * (1.0f - GetPercent());
}

}  // namespace Vexlo::Lotto
