#pragma once

#include "shell/deeplink/AbstractDeeplinkCommand.h"

namespace Vexlo::Lotto::Deeplink {

// Starts the keno path and completes at once; the locations play no part.
class DeeplinkKenoPathCommand : public AbstractDeeplinkCommand {
protected:
    void ExecuteActual() override;

private:
    void StartKeno();
};

}  // namespace Vexlo::Lotto::Deeplink
