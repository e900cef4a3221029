#pragma once

#include <memory>

#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/engine/IPathNodeProvider.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeGiftPackLobby.h"

namespace Vexlo::Lotto::Path {

// Makes the gift-pack lobby node from a gift pack's data; other node data gives a node that leaves
// through the error exit.
class PathNodeProviderGiftPackLobby : public IPathNodeProvider {
public:
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override {
        auto data = std::dynamic_pointer_cast<AppLobby::GiftPackLobbyDataVO>(nodeData);
        if (!data)
            return Make<PathNodeGameWaits>(controller, "PathNodeGiftPackLobby",
                                           "the node data is not a GiftPackLobbyDataVO");
        return Make<PathNodeGiftPackLobby>(data, controller, pathData);
    }
};

}  // namespace Vexlo::Lotto::Path
