/*
 * Moves a command through its states: Execute acts only from IDLE, completion raises the event
 * before the optional disposal, and disposal clears the listeners.
 */
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {

void DisposeIfDisposable(ICommand* command) {
    if (auto* d = dynamic_cast<Core::IDisposable*>(command)) d->Dispose();
}

void AbstractCommand::Execute() {
    if (m_State != CommandStateEnum::IDLE) return;
    m_State = CommandStateEnum::EXECUTING;
    Core::HoldWhileRunning(weak_from_this().lock());
    ExecuteActual();
}

void AbstractCommand::CompleteCommand() {
    // Releasing the registry's hold may drop the last owner, so this reference keeps the object
    // alive until the end.
    auto self = weak_from_this().lock();
    Core::ReleaseRunning(this);
    m_State = CommandStateEnum::COMPLETE;
    m_OnComplete.Invoke(this);
    if (m_WillDisposeOnComplete) Dispose();
}

void AbstractCommand::DisposeSelf() {
    m_OnComplete.Clear();
    m_State = CommandStateEnum::DISPOSED;
    Core::ReleaseRunning(this);  // Dispose holds the object until it returns
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Command
