#pragma once

#include <cstdint>

namespace Vexlo::Common::SDK {

// The kind of one argument of a custom message definition.
enum class LPActionTypeEnum : int32_t {
    BOOL = 0,
    FILE = 1,
    COLOR = 2,
    ACTION = 3,
    INT = 4,
    FLOAT = 5,
    STRING = 6
};

}  // namespace Vexlo::Common::SDK
