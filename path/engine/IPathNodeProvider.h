#pragma once

#include <map>
#include <memory>
#include <string>

#include "path/engine/PathDataVO.h"

namespace Vexlo::Lotto::Data {
class INodeData;
}

namespace Vexlo::Lotto::Path {

class IPathController;
class IPathNode;

// Makes the node of one node type.
class IPathNodeProvider {
public:
    virtual ~IPathNodeProvider() = default;
    virtual std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                              const std::shared_ptr<Data::PathDataVO>& pathData,
                                              const std::shared_ptr<Data::INodeData>& nodeData) = 0;
};

// The table from node type to provider; the app context hands the same one to every path.
using PathNodeProviderLookup = std::map<std::string, std::shared_ptr<IPathNodeProvider>>;

}  // namespace Vexlo::Lotto::Path
