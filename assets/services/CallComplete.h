#pragma once

#include <cstdint>

namespace Vexlo::Lotto {

// The moment of a screen's life at which a show command completes; a value outside 1 to 3 acts as
// Immediate.
enum class CallComplete : int32_t { Immediate = 0, OnLoad = 1, OnOpen = 2, OnClose = 3 };

}  // namespace Vexlo::Lotto
