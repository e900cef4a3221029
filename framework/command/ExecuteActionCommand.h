#pragma once

#include <functional>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {

// Runs one callback and completes.
class ExecuteActionCommand : public AbstractCommand {
public:
    // Throws std::invalid_argument when the action is empty.
    explicit ExecuteActionCommand(std::function<void()> action);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::function<void()> m_Action;
};

}  // namespace Tarsil::Command
