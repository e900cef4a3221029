/*
 * Ends a path at a node without a game: it logs a warning, flags the exit up the parent chain,
 * then completes at once.
 */
#include "games/keno/path/KenoPathNodeUnavailableCommand.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "games/keno/path/KenoPathNodeVO.h"

namespace Vexlo::Keno {

void KenoPathNodeUnavailableCommand::ExecuteActual() {
    Engine::Log::Warning(
        fmt::format("Keno path node '{}' of type '{}' has no game in this build: exiting the path",
                    m_PathNodeData->Name, m_PathNodeData->Type));
    m_PathNodeData->SetExitPath(true);
    CompleteCommand();
}

}  // namespace Vexlo::Keno
