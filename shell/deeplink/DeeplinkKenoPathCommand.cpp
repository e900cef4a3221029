#include "shell/deeplink/DeeplinkKenoPathCommand.h"

#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Deeplink {

void DeeplinkKenoPathCommand::ExecuteActual() {
    AppContent::Instance()->StartKenoPath();
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Deeplink
