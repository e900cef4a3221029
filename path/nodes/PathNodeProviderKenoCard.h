#pragma once

#include "path/engine/IPathNodeProvider.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeKenoCard for a keno path element (node data of another kind makes a node that
// leaves through the error exit, saying so).
class PathNodeProviderKenoCard : public IPathNodeProvider {
public:
    static constexpr char CACHE_GROUP[] = "CG_KenoCards";

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;
};

}  // namespace Vexlo::Lotto::Path
