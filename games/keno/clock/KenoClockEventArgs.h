#pragma once

#include "engine/core/Event.h"

namespace Vexlo::Keno {

// The data of the developer clock's per-second event: none.
struct KenoClockEventArgs : Engine::EventArgs {};

}  // namespace Vexlo::Keno
