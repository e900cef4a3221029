/*
 * Builds the picker's start data either from a path node's game data or from a bare count; both
 * ways end in the number range that decides how many buttons the picker makes.
 */
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"

#include <typeinfo>
#include <utility>

#include "path/data/LottoCardGameDataVO.h"

namespace Vexlo::Lotto::Cards {

PowerNumberPickerInitData::PowerNumberPickerInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                                     const std::shared_ptr<Data::INodeData>& gameDataVO,
                                                     const std::shared_ptr<Data::LottoCardDSConfigVO>&,
                                                     const Data::PathNodeCacheVO& cacheVO)
    : ViewPathGameInitData(std::move(pathData), gameDataVO, cacheVO.Group, true) {
    // The cast also gives null for a null gameDataVO, so a missing game ends in the same
    // std::bad_cast as one of another type.
    auto game = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(gameDataVO);
    if (!game) throw std::bad_cast();
    TotalNumbersToPickFrom = game->SecondaryNumbersToPickFrom;
}

// A count below 1 is kept as given; the panel then makes no buttons.
PowerNumberPickerInitData::PowerNumberPickerInitData(int32_t totalNumbersToPickFrom)
    : ViewPathGameInitData(0, 0, "CG_LottoCards", false), TotalNumbersToPickFrom(totalNumbersToPickFrom) {}

}  // namespace Vexlo::Lotto::Cards
