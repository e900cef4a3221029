#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"
#include "framework/command/WaitType.h"

namespace Tarsil::DelayedExecution {

class UpdateHandle;

// Completes after an amount of real time in seconds, or of frame ticks (truncated to a whole count).
class WaitCommand : public Command::AbstractCommand {
public:
    WaitCommand(float amount, WaitType amountType);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<UpdateHandle> m_UpdateHandle;
    float m_Amount;
    WaitType m_AmountType;
};

}  // namespace Tarsil::DelayedExecution
