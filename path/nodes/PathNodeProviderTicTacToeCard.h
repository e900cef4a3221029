#pragma once

#include "path/engine/IPathNodeProvider.h"

namespace Vexlo::Lotto::Path {

// Makes the tic-tac-toe board's node from its game data; other node data gives a node that leaves through the
// error exit.
class PathNodeProviderTicTacToeCard : public IPathNodeProvider {
public:
    static constexpr char CACHE_GROUP[] = "CG_ScratchCardsTicTacToe";

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;
};

}  // namespace Vexlo::Lotto::Path
