/*
 * Declares the provider for mini-path nodes; its Create receives the controller, path data and
 * node data as shared pointers and returns the node the same way.
 */
#pragma once

#include "path/engine/IPathNodeProvider.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeMiniPath on the node data.
class PathNodeProviderMiniPath : public IPathNodeProvider {
public:
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;
};

}  // namespace Vexlo::Lotto::Path
