#pragma once

#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathNodePlaceHolder.h"

namespace Vexlo::Lotto::Path {

// The partial-win message step: a placeholder node named "PartialWins", whatever the data.
class PathNodeProviderPartialWins : public IPathNodeProvider {
public:
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>&,
                                      const std::shared_ptr<Data::PathDataVO>&,
                                      const std::shared_ptr<Data::INodeData>&) override {
        return Make<PathNodePlaceHolder>("PartialWins");
    }
};

}  // namespace Vexlo::Lotto::Path
