#pragma once

#include <cstdint>
#include <memory>

#include "path/engine/PathDataVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Data {
class LottoCardDSConfigVO;
}

namespace Vexlo::Lotto::Cards {

// What the power-number picker knows of its game: how many numbers it offers.
class PowerNumberPickerInitData : public Path::ViewPathGameInitData {
public:
    // From the path, the node's lotto game data (anything else throws std::bad_cast) and the node's
    // cache record; the range is the game's secondary range. The configuration is not kept.
    PowerNumberPickerInitData(std::shared_ptr<Data::PathDataVO> pathData,
                              const std::shared_ptr<Data::INodeData>& gameDataVO,
                              const std::shared_ptr<Data::LottoCardDSConfigVO>& configVO,
                              const Data::PathNodeCacheVO& cacheVO);
    // From the count alone.
    explicit PowerNumberPickerInitData(int32_t totalNumbersToPickFrom);

    int32_t TotalNumbersToPickFrom = 0;
};

// The number a power-number button was tapped for.
struct PowerNumberActionEventArgs {
    int32_t SelectedPowerNumber = 0;
};

}  // namespace Vexlo::Lotto::Cards
