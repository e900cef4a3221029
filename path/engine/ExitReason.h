#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Lotto::Path {

// Why a path ended; PathComplete is also the reason of every completion.
enum class ExitReason : int32_t {
    InvalidTime = 0,
    NodeRequestedExit = 1,
    ExitError = 2,
    PathComplete = 3,
    PathExpired = 4,
    InvalidGame = 5,
    UnsupportedStatus = 6,
    PathInactive = 7,
    EndPath = 8,
};

// The enumerator's name ("PathComplete").
std::string ToString(ExitReason reason);

}  // namespace Vexlo::Lotto::Path
