#pragma once

#include <memory>

#include "shell/app/OfflineRetryCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::Command {

// Makes the app context's tracking manager, then starts the marketing service and after it the
// attribution service; completes when both starts have. Offline, it runs again 5 seconds later.
class InitTrackingManagerCommand : public OfflineRetryCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleStartsComplete();

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Starts;
};

}  // namespace Vexlo::Lotto::Command
