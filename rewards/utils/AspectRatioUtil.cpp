/*
 * Computes one scale factor from the current screen shape and repeats it on all three axes.
 */
#include "rewards/utils/AspectRatioUtil.h"

#include "engine/core/Screen.h"

namespace Vexlo::Lotto::Utils {

float AspectRatioUtil::GetFullScaleFactor() {
    const float height = static_cast<float>(Engine::Screen::height());
    // Avoids dividing by zero; without a usable height the layout keeps its full size.
    if (height <= 0) return 1.0f;
    const float aspect = static_cast<float>(Engine::Screen::width()) / height;
    // 0.75 is 2.0 - 1.25 and 0.305556 is 1 - 0.694444; 4:3 gives about 0.728.
    return (aspect - 1.25f) / 0.75f * 0.305556f + 0.694444f;
}

Engine::Vector3 AspectRatioUtil::GetFullScale() {
    const float s = GetFullScaleFactor();
    return {s, s, s};
}

}  // namespace Vexlo::Lotto::Utils
