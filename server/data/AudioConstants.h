#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Data {

// The audio groups of the app's audio manager.
class AudioConstants {
public:
    AudioConstants() = delete;

    static constexpr int32_t GROUP_MUSIC = -2;
    static constexpr int32_t GROUP_SFX = -1;
};

}  // namespace Vexlo::Lotto::Data
