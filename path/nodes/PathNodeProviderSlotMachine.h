#pragma once

#include "path/engine/IPathNodeProvider.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeSlotMachine with the slot machine's init data of the node's game and item ids, no
// machine record and 9 spins.
class PathNodeProviderSlotMachine : public IPathNodeProvider {
public:
    static constexpr char CACHE_GROUP[] = "CG_SlotMachines";
    static constexpr int32_t NUMBER_OF_SPINS = 9;

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;
};

}  // namespace Vexlo::Lotto::Path
