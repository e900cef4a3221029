#pragma once

#include <memory>

#include "framework/command/ICommand.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Command {

// Base of every command. Execute runs ExecuteActual once; CompleteCommand raises OnComplete and,
// unless WillDisposeOnComplete was turned off, disposes the command. An executing command keeps
// itself alive (in the engine's keep-alive registry) until it completes or is disposed, so it may be
// started and left to finish; the engine reset disposes one still running.
class AbstractCommand : public Core::TAbstractDisposable, public ICommand {
public:
    Engine::Event<>& OnComplete() override { return m_OnComplete; }
    CommandStateEnum State() const override { return m_State; }
    void Execute() final;

    bool WillDisposeOnComplete() const { return m_WillDisposeOnComplete; }
    void SetWillDisposeOnComplete(bool value) { m_WillDisposeOnComplete = value; }

protected:
    virtual void ExecuteActual() = 0;
    virtual void CompleteCommand();
    void DisposeSelf() override;

    void SetState(CommandStateEnum state) { m_State = state; }

private:
    Engine::Event<> m_OnComplete;
    CommandStateEnum m_State = CommandStateEnum::IDLE;
    bool m_WillDisposeOnComplete = true;
};

}  // namespace Tarsil::Command
