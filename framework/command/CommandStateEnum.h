/*
 * Numbers a command's states; Execute starts only an IDLE one.
 */
#pragma once

#include <cstdint>

namespace Tarsil::Command {

enum class CommandStateEnum : int32_t { IDLE = 0, EXECUTING = 1, COMPLETE = 2, DISPOSED = 3 };

}  // namespace Tarsil::Command
