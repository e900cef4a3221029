#pragma once

#include <memory>
#include <string>

#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::AppLobby {
class ScratchCardGameDataVO;
}
namespace Vexlo::Lotto::Data {
class DynamicScratchCardBoardVO;
class LottoPathIWEPrizeVO;
class ScratchCardConfigVO;
class VexloPrizeVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Scratch {

// What a match-number card is opened with: the path-game init data, the card's theme and type, the
// server's board and prizes, and, for a card that submits itself, where it submits and what it
// tracks.
class ViewScratchCardInitData : public Path::ViewPathGameInitData {
public:
    // From ids (keno paths): the rest is set by the caller.
    ViewScratchCardInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                            bool isFromPathController);
    // From a tile path's game data: template, prizes, prize, winner flag, instant-win prize, board, rules
    // and facts pages; the prize counts as credited without a claim step. A tile-path card never submits
    // itself, so its submission and tracking names stay empty.
    ViewScratchCardInitData(std::shared_ptr<Data::PathDataVO> pathData,
                            const std::shared_ptr<AppLobby::ScratchCardGameDataVO>& gameData,
                            std::shared_ptr<Data::ScratchCardConfigVO> config, std::string themeCacheGroup,
                            bool isFromPathController);

    std::shared_ptr<Data::LottoPathIWEPrizeVO> IWEPrizeVO;
    std::string SubmissionURL;
    std::string TrackingScratchCardSuccess;
    std::string TrackingScratchCardSuccessCatchAll;
    std::string TrackingScratchCardFailure;
    std::string TrackingPathGameError;
    bool IsWinner = false;
    std::shared_ptr<Data::ScratchCardConfigVO> ConfigVO;
    bool WasAutoClaimed = false;
    std::shared_ptr<Data::VexloPrizeVO> Prize;
    std::string TrackingName;
    std::string Template;
    std::shared_ptr<Data::DynamicScratchCardBoardVO> Board;
    std::string AssetBundleData;
    std::string AssetBundlePrefix;
};

}  // namespace Vexlo::Lotto::Scratch
