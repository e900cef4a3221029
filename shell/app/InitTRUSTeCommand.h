#pragma once

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

// Starts the privacy-consent service with the configuration's production ids and tokens and
// completes without waiting for it. Offline, it runs again 5 seconds later.
class InitTRUSTeCommand : public OfflineRetryCommand {
protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Command
