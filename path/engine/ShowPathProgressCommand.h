#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::Path {

// Shows, one after another, the banner of every tile progress record that changed since it was
// last shown (every stored record is offered, not only the current path's).
class ShowPathProgressCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSequenceComplete();

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

// Shows nothing: the power-ball node's progress step.
class NullShowPathProgressCommand : public ShowPathProgressCommand {
protected:
    void ExecuteActual() override { CompleteCommand(); }
};

}  // namespace Vexlo::Lotto::Path
