/*
 * Turns lotto-card node data into a PathNodeLottoCard by building a config from the data, then
 * init data around that config, then the node. Data that fails the cast becomes a
 * PathNodeGameWaits with a reason instead.
 */
#include "path/nodes/PathNodeProviderLottoCard.h"

#include "games/lotto/card/ViewLottoCardsInitData.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeLottoCard.h"
#include "path/nodes/PathNodeProviderRecords.h"

namespace Vexlo::Lotto::Path {

std::shared_ptr<IPathNode> PathNodeProviderLottoCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::GameTracking();
    auto data = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, "PathNodeLottoCard",
                                       "the node data is not a LottoCardGameDataVO", cache, tracking);
    auto config = std::make_shared<Data::LottoCardDSConfigVO>(*data);
    // The init data gets nodeData, the base pointer to the same object as data, and the same cache
    // record that the node is given.
    auto initData = std::make_shared<ViewLottoCardsInitData>(pathData, nodeData, config, cache, true);
    return Make<PathNodeLottoCard>(controller, initData, cache, tracking);
}

}  // namespace Vexlo::Lotto::Path
