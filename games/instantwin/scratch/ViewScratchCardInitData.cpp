/*
 * Fills the data a card is opened with along two routes: the id constructor only forwards to the
 * base and leaves the card's own fields at their defaults, while the game-data constructor also
 * copies the outcome and the board out of the game record.
 */
#include "games/instantwin/scratch/ViewScratchCardInitData.h"

#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/ScratchCardGameDataVO.h"

namespace Vexlo::Lotto::Scratch {

ViewScratchCardInitData::ViewScratchCardInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                                                 bool isFromPathController)
    : ViewPathGameInitData(gameID, itemID, std::move(themeCacheGroup), isFromPathController) {}

ViewScratchCardInitData::ViewScratchCardInitData(
    std::shared_ptr<Data::PathDataVO> pathData,
    const std::shared_ptr<AppLobby::ScratchCardGameDataVO>& gameData,
    std::shared_ptr<Data::ScratchCardConfigVO> config, std::string themeCacheGroup, bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, std::move(themeCacheGroup), isFromPathController),
      ConfigVO(std::move(config)) {
    // gameData must not be null here. A missing template becomes an empty string, for which
    // ViewScratchCardKinds::ForTemplate returns null.
    Template = gameData->Template.value_or(std::string());
    // The card's own prize list, not the node view's.
    Prizes = gameData->Prizes;
    Prize = gameData->Prize();
    IsWinner = gameData->IsWinner();
    IWEPrizeVO = gameData->IWEPrizeVO();
    Board = gameData->Board;
    WasAutoClaimed = true;
}

}  // namespace Vexlo::Lotto::Scratch
