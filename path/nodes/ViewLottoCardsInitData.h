#pragma once

#include <memory>

#include "path/engine/PathNodeCacheVO.h"
#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Data {
class LottoCardDSConfigVO;
}

namespace Vexlo::Lotto::Path {

// What the lotto card screen of a path gets: the game's init data, the card's configuration and the
// node's cache record.
class ViewLottoCardsInitData : public ViewPathGameInitData {
public:
    ViewLottoCardsInitData(std::shared_ptr<Data::PathDataVO> pathData,
                           const std::shared_ptr<Data::INodeData>& nodeData,
                           std::shared_ptr<Data::LottoCardDSConfigVO> config, Data::PathNodeCacheVO cacheVO,
                           bool isFromPathController)
        : ViewPathGameInitData(std::move(pathData), nodeData, cacheVO.Group, isFromPathController),
          Config(std::move(config)),
          PathNodeCache(std::move(cacheVO)) {}

    std::shared_ptr<Data::LottoCardDSConfigVO> Config;
    Data::PathNodeCacheVO PathNodeCache;
};

}  // namespace Vexlo::Lotto::Path
