#pragma once

#include <cstdint>

namespace Vexlo::Common::SDK {

// Flag bits of a custom message definition's kind.
enum class LPActionKindEnum : int32_t { MESSAGE = 1, ACTION = 2 };

}  // namespace Vexlo::Common::SDK
