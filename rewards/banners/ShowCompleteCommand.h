#pragma once

#include "rewards/banners/ShowContainerCommand.h"

namespace Vexlo::Lotto::Notification {

// The strip that announces the unlock: it comes down and goes back up 2 s later.
class ShowCompleteCommand : public ShowContainerCommand {
public:
    static constexpr float PRE_HIDE_DELAY = 2.0f;

    using ShowContainerCommand::ShowContainerCommand;

protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::Notification
