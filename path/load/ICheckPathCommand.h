#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/ICommand.h"

namespace Vexlo::Lotto::Path {

// Says whether a path may start; the listener reads IsPathActive inside its OnCheckPathComplete
// handler.
class ICheckPathCommand {
public:
    virtual ~ICheckPathCommand() = default;
    // The command itself: the implementations are commands of the framework's command base, which
    // this interface does not derive from so that it can sit beside that base.
    virtual Tarsil::Command::ICommand& AsCommand() = 0;
    virtual Engine::Event<>& OnCheckPathComplete() = 0;
    virtual Engine::Event<>& OnCheckPathFailure() = 0;
    virtual bool IsPathActive() const = 0;
};

class ICheckPathServiceProvider {
public:
    virtual ~ICheckPathServiceProvider() = default;
    virtual std::shared_ptr<ICheckPathCommand> Create() = 0;
};

}  // namespace Vexlo::Lotto::Path
