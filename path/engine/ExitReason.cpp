/*
 * Maps each exit reason to fixed text for log lines, through a switch without a default, so a
 * value that matches no case runs on to the return below it.
 */
#include "path/engine/ExitReason.h"

namespace Vexlo::Lotto::Path {

std::string ToString(ExitReason reason) {
    switch (reason) {
        case ExitReason::InvalidTime:
            return "InvalidTime";
        case ExitReason::NodeRequestedExit:
            return "NodeRequestedExit";
        case ExitReason::ExitError:
            return "ExitError";
        case ExitReason::PathComplete:
            return "PathComplete";
        case ExitReason::PathExpired:
            return "PathExpired";
        case ExitReason::InvalidGame:
            return "InvalidGame";
        case ExitReason::UnsupportedStatus:
            return "UnsupportedStatus";
        case ExitReason::PathInactive:
            return "PathInactive";
        case ExitReason::EndPath:
            return "EndPath";
    }
    // Reached by a number cast to the enum without a matching enumerator: 42 gives "42".
    return std::to_string(static_cast<int32_t>(reason));
}

}  // namespace Vexlo::Lotto::Path
