/*
 * Turns a path's node data into the slot machine, mini path or keno card node. The slot machine
 * and keno card providers check the data first and, when it cannot be used, return a
 * PathNodeGameWaits that carries the reason, so Create hands the path a node either way. None of
 * the three reads the PathDataVO.
 */
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "path/data/INodeData.h"
#include "path/data/PathElementDataVO.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeKenoPathGames.h"
#include "path/nodes/PathNodeProviderKenoCard.h"
#include "path/nodes/PathNodeProviderMiniPath.h"
#include "path/nodes/PathNodeProviderRecords.h"
#include "path/nodes/PathNodeProviderSlotMachine.h"

namespace Vexlo::Lotto::Path {

std::shared_ptr<IPathNode> PathNodeProviderSlotMachine::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>&,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::TodoTracking();
    if (!nodeData)
        return Make<PathNodeGameWaits>(controller, "PathNodeSlotMachine", "the node has no node data", cache,
                                       tracking);
    auto initData = std::make_shared<Game::SlotMachine::ViewSlotMachineInitData>(
        nodeData->GameID(), nodeData->ItemID(), CACHE_GROUP, nullptr, NUMBER_OF_SPINS, true);
    return Make<PathNodeSlotMachine>(controller, initData, cache, tracking);
}

// No check is needed here: PathNodeMiniPath ignores its node data.
std::shared_ptr<IPathNode> PathNodeProviderMiniPath::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>&,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    return Make<PathNodeMiniPath>(nodeData, controller);
}

std::shared_ptr<IPathNode> PathNodeProviderKenoCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>&,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::TodoTracking();
    // The cast gives null both for null node data and for data of another type, so one test covers
    // the two.
    auto element = std::dynamic_pointer_cast<Data::PathElementDataVO>(nodeData);
    if (!element)
        return Make<PathNodeGameWaits>(controller, "PathNodeKenoCard",
                                       "the node data is not a PathElementDataVO", cache, tracking);
    // The init data gets its own copy of the cache record; the node below is given another.
    auto initData =
        std::make_shared<Keno::ViewKenoCardsInitData>(element, std::make_shared<Data::PathNodeCacheVO>(cache),
                                                      0, Make<Keno::NullKenoTutorialController>(), true);
    return Make<PathNodeKenoCard>(initData, cache, tracking, controller);
}

}  // namespace Vexlo::Lotto::Path
