/*
 * Fills the card's opening data either from a path node or straight from given values. The first
 * route copies what it needs out of the node's game data, so the strings and lists here belong to
 * this object.
 */
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"

#include <typeinfo>
#include <utility>

#include "path/data/LottoCardGameDataVO.h"

namespace Vexlo::Lotto::Cards {

MegaMoneyMultiplierCardInitData::MegaMoneyMultiplierCardInitData(
    std::shared_ptr<Data::PathDataVO> pathData, const std::shared_ptr<Data::INodeData>& gameDataVO,
    std::shared_ptr<Data::LottoCardDSConfigVO> configVO, const Data::PathNodeCacheVO& cacheVO,
    bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameDataVO, cacheVO.Group, isFromPathController),
      ConfigVO(std::move(configVO)) {
    auto game = std::dynamic_pointer_cast<AppLobby::LottoCardGameDataVO>(gameDataVO);
    // The cast gives null for another type as it does for a null pointer; either way construction
    // fails before any field is read.
    if (!game) throw std::bad_cast();
    Name = game->Name;
    LottoGameId = game->LottoGameId;
    NumbersToPick = game->NumbersToPick;
    NumbersToPickFrom = game->NumbersToPickFrom;
    // An absent type becomes an empty string instead of an exception from an empty optional.
    Type = game->Type.value_or(std::string());
    Multiplier = game->Multiplier;
    Phase2PickedCards = game->CardPicks;
}

// Leaves ConfigVO null and LottoGameId 0, so users of this route cannot count on either.
MegaMoneyMultiplierCardInitData::MegaMoneyMultiplierCardInitData(std::string type, int32_t numbersToPick,
                                                                 int32_t numbersToPickFrom,
                                                                 int32_t multiplier,
                                                                 std::vector<int32_t> phase2PickedCards)
    : ViewPathGameInitData(0, 0, "CG_LottoCards", false),
      NumbersToPick(numbersToPick),
      NumbersToPickFrom(numbersToPickFrom),
      Type(std::move(type)),
      Multiplier(multiplier),
      Phase2PickedCards(std::move(phase2PickedCards)) {}

}  // namespace Vexlo::Lotto::Cards
