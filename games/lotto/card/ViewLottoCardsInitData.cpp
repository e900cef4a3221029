/*
 * Gathers the values of one lotto card, either from a path node's game data or from separate
 * arguments. The first constructor derives its two flags from the counts and numbers it copies,
 * while the second takes the card-kind flag from its caller. The orientation is not copied but
 * read from the path data at each call.
 */
#include "games/lotto/card/ViewLottoCardsInitData.h"

#include <typeinfo>
#include <utility>

#include "path/data/LottoCardGameDataVO.h"

namespace Vexlo::Lotto::Cards {

ViewLottoCardsInitData::ViewLottoCardsInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                               const std::shared_ptr<Data::INodeData>& gameDataVO,
                                               std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                                               const Data::PathNodeCacheVO& cacheVO,
                                               bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameDataVO, cacheVO.Group, isFromPathController),
      ConfigVO(std::move(configVO)) {
    // A pointer cast that fails yields null instead of throwing, so the next line turns that into
    // an exception before any field is read.
    auto game = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(gameDataVO);
    if (!game) throw std::bad_cast();
    LottoGameId = game->LottoGameId;
    PowerNumber = game->PowerNumber;
    VevazEdedeAmount = game->JackpotAmount;
    NumbersToPick = game->NumbersToPick;
    NumbersToPickFrom = game->NumbersToPickFrom;
    SecondaryNumbersToPick = game->SecondaryNumbersToPick;
    SecondaryNumbersToPickFrom = game->SecondaryNumbersToPickFrom;
    // A card that asks for 1 secondary number out of 20 counts as this kind; one that asks for 0
    // does not.
    IsVevazEdedeCard = SecondaryNumbersToPick > 0;
    // Zero stands for no number chosen yet, so a stored 6 sets the flag and 0 leaves it false.
    UserHasSelectedPowerNumber = PowerNumber > 0;
}

ViewLottoCardsInitData::ViewLottoCardsInitData(
    int32_t gameID, int32_t itemID, std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
    std::shared_ptr<Engine::Texture2D> contestBannerImage, bool isVevazEdedeCard, int32_t vevazEdedeAmount,
    int32_t powerNumber, int32_t numbersToPick, int32_t numbersToPickFrom, int32_t secondaryNumbersToPick,
    int32_t secondaryNumbersToPickFrom, std::string themeCacheGroup, bool isFromPathController)
    : ViewPathGameInitData(gameID, itemID, std::move(themeCacheGroup), isFromPathController),
      ConfigVO(std::move(configVO)),
      PowerNumber(powerNumber),
      NumbersToPick(numbersToPick),
      NumbersToPickFrom(numbersToPickFrom),
      SecondaryNumbersToPick(secondaryNumbersToPick),
      SecondaryNumbersToPickFrom(secondaryNumbersToPickFrom),
      IsVevazEdedeCard(isVevazEdedeCard),
      VevazEdedeAmount(vevazEdedeAmount),
      UserHasSelectedPowerNumber(powerNumber > 0) {
    // This member is inherited, so it cannot be set in the initialiser list above.
    ContestBannerImage = std::move(contestBannerImage);
}

// With no path or no orientation value the result is empty, which IsPortrait reads as not
// portrait.
std::string ViewLottoCardsInitData::Orientation() const {
    return PathData && PathData->Orientation ? *PathData->Orientation : std::string();
}

}  // namespace Vexlo::Lotto::Cards
