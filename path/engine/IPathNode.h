#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Vexlo::Lotto::Path {

// A node of a path as its controller drives it: loaded as soon as it is made, started when its
// turn comes, closed when it completes, errs or exits. Each event's sender is the node. Nodes are
// disposable objects of the framework; the controller never disposes them.
class IPathNode {
public:
    virtual ~IPathNode() = default;
    virtual Engine::Event<>& OnNodeComplete() = 0;
    virtual Engine::Event<>& OnNodeErrorExit() = 0;
    virtual Engine::Event<>& OnNodeExit() = 0;
    virtual void Load() = 0;
    virtual void Start() = 0;
    virtual void Close() = 0;
    // For log lines.
    virtual std::string ToString() const = 0;
};

}  // namespace Vexlo::Lotto::Path
