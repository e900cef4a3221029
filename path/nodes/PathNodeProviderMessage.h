#pragma once

#include <memory>

#include "path/data/MessageDataVO.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeMessage.h"

namespace Vexlo::Lotto::Path {

// Makes the message node from message data; other node data gives a node that leaves through the
// error exit.
class PathNodeProviderMessage : public IPathNodeProvider {
public:
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>&,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override {
        auto data = std::dynamic_pointer_cast<AppLobby::MessageDataVO>(nodeData);
        if (!data)
            return Make<PathNodeGameWaits>(controller, "PathNodeMessage",
                                           "the node data is not a MessageDataVO");
        return Make<PathNodeMessage>(data, controller);
    }
};

}  // namespace Vexlo::Lotto::Path
