#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::UI {

// Shows the interrupter screen and completes when it has played out.
class ShowInterrupterMessageCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto::UI
