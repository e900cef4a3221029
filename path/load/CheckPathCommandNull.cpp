/*
 * Gives a positive check result without a server: ExecuteActual schedules a call one frame ahead,
 * and HandleDelayedComplete raises the event and completes the command.
 */
#include "path/load/CheckPathCommandNull.h"

#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto::Path {

using Tarsil::DelayedExecution::UpdateHandle;

CheckPathCommandNull::CheckPathCommandNull() : m_UpdateHandle(UpdateHandle::Create("CheckPathCommandNull")) {}

void CheckPathCommandNull::ExecuteActual() {
    m_DelayedComplete =
        m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] { HandleDelayedComplete(); }));
}

void CheckPathCommandNull::HandleDelayedComplete() {
    // The scheduled call has run, so its id is dropped before the event; a listener that disposes
    // the command then does not cancel a spent id.
    m_DelayedComplete = UpdateHandle::UNSET_CALL_ID;
    Dispatch(m_OnCheckPathComplete, this);
    // A listener may have disposed the check already.
    if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
}

void CheckPathCommandNull::DisposeUpdateHandle() {
    if (!m_UpdateHandle) return;
    // Cancels a report still pending, so the handler does not run on a disposed command.
    m_UpdateHandle->CancelCall(m_DelayedComplete);
    m_DelayedComplete = UpdateHandle::UNSET_CALL_ID;
    m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
}

void CheckPathCommandNull::DisposeEvents() {
    m_OnCheckPathComplete.Clear();
    m_OnCheckPathFailure.Clear();
}

void CheckPathCommandNull::DisposeSelf() {
    DisposeEvents();
    DisposeUpdateHandle();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
