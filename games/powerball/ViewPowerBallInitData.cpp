/*
 * Fills the record a ball-launch screen is opened with, either from a path node's records or from
 * values the caller passes one by one. The base class is built first, then the members, and the
 * constructor body sets the prizes last. Members given no value here keep the defaults of their
 * declarations, so data built from a path node has empty tracking texts, no logo and IsWinner
 * false.
 */
#include "games/powerball/ViewPowerBallInitData.h"

#include "games/lotto/records/PowerBallConfigVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Lotto::Game::PowerBall {

// This class's own reads of gameData allow for null, which gives an empty ExtraData; a PowerNumber
// of 7 gives "7".
ViewPowerBallInitData::ViewPowerBallInitData(std::shared_ptr<Data::PathDataVO> pathData,
                                             const std::shared_ptr<AppLobby::PowerBallGameDataVO>& gameData,
                                             std::shared_ptr<Data::PowerBallConfigVO> config,
                                             const Data::PathNodeCacheVO& cache,
                                             std::shared_ptr<Tarsil::AssetManagement::LibraryVO> library,
                                             bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, cache.Group, isFromPathController),
      ConfigVO(std::move(config)),
      LibraryVO(std::move(library)),
      ExtraData(gameData ? std::to_string(gameData->PowerNumber) : std::string()) {
    // Prizes is inherited, so it can't stand in the initializer list; without gameData it stays as
    // the base constructor left it.
    if (gameData) Prizes = gameData->Prizes;
}

// The four tracking texts are neighbours of one type, so a call that swaps two of them still
// compiles.
ViewPowerBallInitData::ViewPowerBallInitData(
    int32_t gameID, int32_t itemID, std::shared_ptr<Data::PowerBallConfigVO> config, bool isWinner,
    std::string extraData, std::shared_ptr<Tarsil::AssetManagement::LibraryVO> library,
    List<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>> prizes, std::string themeCacheGroup,
    bool isFromPathController, std::string submissionURL, std::shared_ptr<Engine::Texture2D> logo,
    std::string trackingSuccess, std::string trackingSuccessCatchAll, std::string trackingFailure,
    std::string trackingPathGameError)
    : ViewPathGameInitData(gameID, itemID, std::move(themeCacheGroup), isFromPathController),
      SubmissionURL(std::move(submissionURL)),
      TrackingPowerBallScratchCardSuccess(std::move(trackingSuccess)),
      TrackingPowerBallScratchCardSuccessCatchAll(std::move(trackingSuccessCatchAll)),
      TrackingPowerBallScratchCardFailure(std::move(trackingFailure)),
      TrackingPathGameError(std::move(trackingPathGameError)),
      Logo(std::move(logo)),
      ConfigVO(std::move(config)),
      IsWinner(isWinner),
      LibraryVO(std::move(library)),
      ExtraData(std::move(extraData)) {
    Prizes = std::move(prizes);
}

// LibraryVO is not a parameter here and stays null, so a reader of this record must allow for
// that.
ViewPowerBallDSInitData::ViewPowerBallDSInitData(
    std::shared_ptr<Data::PathDataVO> pathData,
    const std::shared_ptr<AppLobby::PowerBallGameDataVO>& gameData,
    std::shared_ptr<Data::PowerBallConfigVO> config, const Data::PathNodeCacheVO& cache,
    bool isFromPathController)
    : ViewPathGameInitData(std::move(pathData), gameData, cache.Group, isFromPathController),
      ConfigVO(std::move(config)),
      ExtraData(gameData ? std::to_string(gameData->PowerNumber) : std::string()) {
    if (gameData) Prizes = gameData->Prizes;
}

}  // namespace Vexlo::Lotto::Game::PowerBall
