#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "framework/command/ICommand.h"

namespace Vexlo::Lotto::Data {
class INodeData;
}

namespace Vexlo::Lotto::Path {

// Loads a path's next node. It raises exactly one of its two events (sender: the command) and then
// completes and releases itself, so a listener reads the results inside its handler.
class ILoadPathCommand {
public:
    virtual ~ILoadPathCommand() = default;
    // The command itself: the implementations are commands of the framework's command base, which
    // this interface does not derive from so that it can sit beside that base.
    virtual Tarsil::Command::ICommand& AsCommand() = 0;
    virtual Engine::Event<>& OnLoadPathComplete() = 0;
    virtual Engine::Event<>& OnLoadPathFailure() = 0;
    virtual const std::optional<std::string>& Status() const = 0;
    // The key of the node-provider table.
    virtual const std::optional<std::string>& Type() const = 0;
    virtual std::shared_ptr<Data::INodeData> Node() const = 0;
    virtual const std::optional<std::string>& ErrorImagePath() const = 0;
};

// Makes a fresh load command for every node load.
class ILoadPathServiceProvider {
public:
    virtual ~ILoadPathServiceProvider() = default;
    virtual std::shared_ptr<ILoadPathCommand> Create() = 0;
};

}  // namespace Vexlo::Lotto::Path
