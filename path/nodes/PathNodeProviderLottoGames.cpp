/*
 * Builds the mega-multiplier and power-number nodes, both from LottoCardGameDataVO node data. Each
 * Create casts the data, wraps it in a LottoCardDSConfigVO and passes that on inside the game's
 * own init data. As the data type is the same for both, the provider that is called decides which
 * game the player gets, not the data.
 */
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeMegaMultiplierCard.h"
#include "path/nodes/PathNodePowerNumberSelector.h"
#include "path/nodes/PathNodeProviderMegaMultiplierCard.h"
#include "path/nodes/PathNodeProviderPowerNumberSelector.h"
#include "path/nodes/PathNodeProviderRecords.h"

namespace Vexlo::Lotto::Path {

std::shared_ptr<IPathNode> PathNodeProviderMegaMultiplierCard::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::GameTracking();
    // Null node data fails this cast too, so it also ends in the PathNodeGameWaits, which gets the
    // same cache and tracking records as the real node would.
    auto data = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, "PathNodeMegaMultiplierCard",
                                       "the node data is not a LottoCardGameDataVO", cache, tracking);
    auto config = std::make_shared<Data::LottoCardDSConfigVO>(*data);
    auto initData =
        std::make_shared<Cards::MegaMoneyMultiplierCardInitData>(pathData, nodeData, config, cache, true);
    return Make<PathNodeMegaMultiplierCard>(controller, initData, cache, tracking);
}

std::shared_ptr<IPathNode> PathNodeProviderPowerNumberSelector::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    auto cache = PathNodeProviderRecords::CacheRecord(CACHE_GROUP);
    auto tracking = PathNodeProviderRecords::GameTracking();
    auto data = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(nodeData);
    if (!data)
        return Make<PathNodeGameWaits>(controller, "PathNodePowerNumberSelector",
                                       "the node data is not a LottoCardGameDataVO", cache, tracking);
    auto config = std::make_shared<Data::LottoCardDSConfigVO>(*data);
    // PathNodePowerNumberSelector keeps this object and later reads the path data, game ID and
    // load date of its play-tile call from it. Unlike the mega-multiplier init data, it takes no
    // trailing flag.
    auto initData = std::make_shared<Cards::PowerNumberPickerInitData>(pathData, nodeData, config, cache);
    return Make<PathNodePowerNumberSelector>(controller, initData, cache, tracking);
}

}  // namespace Vexlo::Lotto::Path
