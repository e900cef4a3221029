#include "rewards/util/AspectRatioUtil.h"

#include "engine/core/Screen.h"

namespace Vexlo::Lotto {

float AspectRatioUtil::GetScale() {
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    return (aspect - 1.25f) / 0.75f * 0.305556f + 0.694444f;
}

float AspectRatioUtil::GetScaledScreenHeight(float max, float min) {
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    return (max - min) * (1.0f - (aspect - 1.25f) / 0.75f) + min;
}

Engine::Vector3 AspectRatioUtil::GetFullScale() {
    const float s = GetScale();
    return Engine::Vector3(s, s, s);
}

}  // namespace Vexlo::Lotto
