#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Data {

// The particle effects of a token celebration; COUNT is the number of effects.
enum class TokenEffectType : int32_t {
    BottomFountain = 0,
    BottomDoubleFountain = 1,
    Shower = 2,
    Explosion = 3,
    COUNT = 4
};

}  // namespace Vexlo::Lotto::Data
