/*
 * Schedules its own completion on an update handle, by seconds or by frames; disposing the command
 * disposes the handle and with it the pending call.
 */
#include "framework/command/WaitCommand.h"

#include "framework/core/UpdateHandle.h"

namespace Tarsil::DelayedExecution {

WaitCommand::WaitCommand(float amount, WaitType amountType) : m_Amount(amount), m_AmountType(amountType) {}

void WaitCommand::ExecuteActual() {
    m_UpdateHandle = UpdateHandle::Create("WaitOnCommand");
    auto complete = Engine::Bound(this, [this] { CompleteCommand(); });
    if (m_AmountType == WaitType::Seconds) {
        m_UpdateHandle->CallLaterSeconds(m_Amount, complete);
    } else {
        // Amounts at or below zero are caught before the cast, which is undefined from -1 down;
        // 2.9 becomes 2.
        m_UpdateHandle->CallLaterFrames(m_Amount <= 0 ? 0u : static_cast<uint32_t>(m_Amount), complete);
    }
}

void WaitCommand::DisposeSelf() {
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    Command::AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::DelayedExecution
