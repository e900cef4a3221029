#pragma once

#include <functional>
#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::DelayedExecution {

class UpdateHandle;

// Completes on the first frame tick at which the predicate holds (never inside Execute).
class WaitOnFlagCommand : public Command::AbstractCommand {
public:
    explicit WaitOnFlagCommand(std::function<bool()> predicate);

protected:
    void ExecuteActual() override;
    void CompleteCommand() override;
    void DisposeSelf() override;

private:
    void OnTick();

    std::function<bool()> m_Func;
    std::shared_ptr<UpdateHandle> m_UpdateHandle;
    Engine::ListenerToken m_TickToken = 0;
};

}  // namespace Tarsil::DelayedExecution
