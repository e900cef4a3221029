#pragma once

#include <cstdint>

namespace Vexlo::Lotto::Data {

// Whether a prize is paid in tokens or in cash.
enum class PrizeType : int32_t { None = 0, Tokens = 1, Cash = 2 };

}  // namespace Vexlo::Lotto::Data
