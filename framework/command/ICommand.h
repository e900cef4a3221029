#pragma once

#include "engine/core/Event.h"
#include "framework/command/CommandStateEnum.h"

namespace Tarsil::Command {

// A unit of work: started once, its end reported through OnComplete.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual Engine::Event<>& OnComplete() = 0;
    virtual CommandStateEnum State() const = 0;
    virtual void Execute() = 0;
};

// Disposes a command when it is also disposable.
void DisposeIfDisposable(ICommand* command);

}  // namespace Tarsil::Command
