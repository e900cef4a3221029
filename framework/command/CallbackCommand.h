#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {

// Runs an action that is handed its "done" call and completes when that is called (once; later
// calls, and calls after a dispose, do nothing).
class CallbackCommand : public AbstractCommand {
public:
    using Action = std::function<void(std::function<void()> done)>;
    explicit CallbackCommand(Action action) : m_Action(std::move(action)) {}

protected:
    void ExecuteActual() override {
        auto action = std::move(m_Action);
        action(Engine::Bound(this, [this] {
            if (State() == CommandStateEnum::EXECUTING) CompleteCommand();
        }));
    }

private:
    Action m_Action;
};

}  // namespace Tarsil::Command
