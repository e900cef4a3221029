#include "games/lotto/card/ViewLottoCardsInitData.h"

#include <utility>

#include "path/data/LottoCardGameDataVO.h"

namespace Vexlo::Lotto::Cards {

ViewLottoCardsInitData::ViewLottoCardsInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                               const AppLobby::LottoCardGameDataVO& gameData,
                                               std::shared_ptr<Data::LottoCardDSConfigVO> configVO,
                                               std::string themeCacheGroup)
    : PathData(std::move(pathData)),
      Name(gameData.Name.value_or("")),
      GameID(gameData.GameID()),
      ItemID(gameData.ItemID()),
      ThemeCacheGroup(std::move(themeCacheGroup)),
      ConfigVO(std::move(configVO)),
      PowerNumber(gameData.PowerNumber),
      NumbersToPick(gameData.NumbersToPick),
      NumbersToPickFrom(gameData.NumbersToPickFrom),
      SecondaryNumbersToPick(gameData.SecondaryNumbersToPick),
      SecondaryNumbersToPickFrom(gameData.SecondaryNumbersToPickFrom),
      VevazEdedeAmount(gameData.JackpotAmount),
      LottoGameId(gameData.LottoGameId) {
    RulesURL = gameData.RulesURL();
    FactsURL = gameData.FactsURL();
}

std::string ViewLottoCardsInitData::Orientation() const {
    return PathData && PathData->Orientation ? *PathData->Orientation : std::string();
}

}  // namespace Vexlo::Lotto::Cards
