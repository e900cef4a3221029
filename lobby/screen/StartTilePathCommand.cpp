/*
 * Hands the path record to the app context and completes without waiting for the path to end.
 */
#include "lobby/screen/StartTilePathCommand.h"

#include "path/engine/PathDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void StartTilePathCommand::ExecuteActual() {
    AppContent::Instance()->StartTilePath(m_PathData);
    CompleteCommand();
}

void StartTilePathCommand::DisposeSelf() {
    m_PathData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
