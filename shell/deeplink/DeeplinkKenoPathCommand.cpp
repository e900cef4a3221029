/*
 * Forwards to the app context and then completes the command, whatever came of the start, as no
 * result is read.
 */
#include "shell/deeplink/DeeplinkKenoPathCommand.h"

#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Deeplink {

void DeeplinkKenoPathCommand::ExecuteActual() {
    StartKeno();
}

void DeeplinkKenoPathCommand::StartKeno() {
    AppContent::Instance()->StartKenoPath();
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Deeplink
