#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Data {
class INodeData;
}

namespace Vexlo::Lotto::Cards {

// What the lotto card screen and its path node know of one card: the path-game values and the
// card's own: theme, counts, the power number chosen earlier today and the power-prize jackpot.
class ViewLottoCardsInitData : public Path::ViewPathGameInitData {
public:
    // The path engine's way: from the path, the node's lotto-card game data (anything else throws
    // std::bad_cast), the theme and the node's cache record.
    ViewLottoCardsInitData(std::shared_ptr<Data::PathDataVO> pathData,
                           const std::shared_ptr<Data::INodeData>& gameDataVO,
                           std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                           const Data::PathNodeCacheVO& cacheVO, bool isFromPathController);
    // From the values themselves; the lotto game id stays 0.
    ViewLottoCardsInitData(int32_t gameID, int32_t itemID,
                           std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                           std::shared_ptr<Engine::Texture2D> contestBannerImage, bool isVevazEdedeCard,
                           int32_t vevazEdedeAmount, int32_t powerNumber, int32_t numbersToPick,
                           int32_t numbersToPickFrom, int32_t secondaryNumbersToPick,
                           int32_t secondaryNumbersToPickFrom, std::string themeCacheGroup,
                           bool isFromPathController);

    std::shared_ptr<Data::LottoCardDSConfigVO> ConfigVO;
    int32_t PowerNumber = 0;
    int32_t NumbersToPick = 0;
    int32_t NumbersToPickFrom = 0;
    int32_t SecondaryNumbersToPick = 0;
    int32_t SecondaryNumbersToPickFrom = 0;
    bool IsVevazEdedeCard = false;
    int32_t VevazEdedeAmount = 0;
    bool UserHasSelectedPowerNumber = false;
    int32_t LottoGameId = 0;

    // The path's own value: "portrait", or anything else for landscape.
    std::string Orientation() const;
    bool IsPortrait() const { return Orientation() == "portrait"; }
};

}  // namespace Vexlo::Lotto::Cards
