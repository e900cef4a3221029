/*
 * Asks the predicate on each tick of its own update handle and completes at the first true answer.
 * The tick listener is removed before the base completion, so a command that is kept afterwards
 * stops asking.
 */
#include "framework/command/WaitOnFlagCommand.h"

#include "framework/core/UpdateHandle.h"

namespace Tarsil::DelayedExecution {

WaitOnFlagCommand::WaitOnFlagCommand(std::function<bool()> predicate) : m_Func(std::move(predicate)) {}

void WaitOnFlagCommand::ExecuteActual() {
    m_UpdateHandle = UpdateHandle::Create("Wait On Flag");
    m_TickToken = m_UpdateHandle->OnUpdate.Add(this, &WaitOnFlagCommand::OnTick);
}

void WaitOnFlagCommand::OnTick() {
    if (State() != Command::CommandStateEnum::EXECUTING) return;
    // Without a predicate the wait lasts until it is disposed.
    if (m_Func && m_Func()) CompleteCommand();
}

void WaitOnFlagCommand::CompleteCommand() {
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(m_TickToken);
    m_TickToken = 0;
    Command::AbstractCommand::CompleteCommand();
}

void WaitOnFlagCommand::DisposeSelf() {
    m_Func = nullptr;
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    Command::AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::DelayedExecution
