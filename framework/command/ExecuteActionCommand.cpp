#include "framework/command/ExecuteActionCommand.h"

#include <stdexcept>

namespace Tarsil::Command {

ExecuteActionCommand::ExecuteActionCommand(std::function<void()> action) : m_Action(std::move(action)) {
    if (!m_Action) throw std::invalid_argument("[ExecuteActionCommand] - an action is required");
}

void ExecuteActionCommand::ExecuteActual() {
    auto action = m_Action;
    if (action) action();
    // The action may have disposed this command (an owner tearing its flow down).
    if (!IsDisposed()) CompleteCommand();
}

void ExecuteActionCommand::DisposeSelf() {
    m_Action = nullptr;
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::Command
