#pragma once

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

// Looks at the oldest pending "promo" push payload without taking it: its text goes to the promo
// queue and the player it names, when new, becomes the pending player (source "local"); nothing is
// saved. Offline, it runs again 5 seconds later. The boot does not use it.
class HandlePushLoginCommand : public OfflineRetryCommand {
protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Command
