#pragma once

#include "engine/core/Event.h"

namespace Vexlo::Lotto::Path {

// Event data naming whether a path may start. The check events themselves carry empty data.
struct CheckPathEventArgs : Engine::EventArgs {
    explicit CheckPathEventArgs(bool isPathActive) : IsPathActive(isPathActive) {}
    bool IsPathActive = false;
};

}  // namespace Vexlo::Lotto::Path
