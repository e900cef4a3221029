/*
 * Builds the nodes for the plain scratch card and the DuzUduDira card. Both start from
 * ScratchCardGameDataVO and share ViewScratchCardInitData, so MakeNode does the work for both and
 * the Create methods supply the node type, config type, node name and cache group.
 */
#include "path/nodes/PathNodeProviderScratchCard.h"

#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "path/data/DuzUduDiraConfigVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeProviderDuzUduDiraCard.h"
#include "path/nodes/PathNodeProviderRecords.h"
#include "path/nodes/PathNodeScratchCard.h"

namespace Vexlo::Lotto::Path {

namespace {

// Config must be constructible from a ScratchCardGameDataVO, and Node from the controller, init
// data, cache and tracking. nodeName is used just for the PathNodeGameWaits, so it has to be kept
// in step with Node by hand.
template <typename Node, typename Config>
std::shared_ptr<IPathNode> MakeNode(const char* nodeName, const char* group,
                                    const std::shared_ptr<IPathController>& controller,
                                    const std::shared_ptr<Data::PathDataVO>& pathData,
                                    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(group);
    auto tracking = PathNodeProviderRecords::GameTracking();
    // Null node data or another type gives null here and leads to the PathNodeGameWaits; the
    // config below dereferences data and relies on that early return.
    auto data = std::dynamic_pointer_cast<AppLobby::ScratchCardGameDataVO>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, nodeName, "the node data is not a ScratchCardGameDataVO",
                                       cache, tracking);
    auto config = std::make_shared<Config>(*data);
    // The init data gets the group name itself, while the node gets the cache record made from
    // that group, so both refer to the same group.
    auto initData = std::make_shared<Scratch::ViewScratchCardInitData>(pathData, data, config, group, true);
    return Make<Node>(controller, initData, cache, tracking);
}

}  // namespace

std::shared_ptr<IPathNode> PathNodeProviderScratchCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    return MakeNode<PathNodeScratchCard, Data::ScratchCardConfigVO>("PathNodeScratchCard", CACHE_GROUP,
                                                                    controller, pathData, nodeData);
}

std::shared_ptr<IPathNode> PathNodeProviderDuzUduDiraCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    return MakeNode<PathNodeDuzUduDiraCard, Data::DuzUduDiraConfigVO>("PathNodeDuzUduDiraCard", CACHE_GROUP,
                                                                      controller, pathData, nodeData);
}

}  // namespace Vexlo::Lotto::Path
