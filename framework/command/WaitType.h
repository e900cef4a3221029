/*
 * Tells whether a wait's amount counts frames or seconds.
 */
#pragma once

#include <cstdint>

namespace Tarsil::DelayedExecution {

enum class WaitType : int32_t { Frames = 0, Seconds = 1 };

}  // namespace Tarsil::DelayedExecution
