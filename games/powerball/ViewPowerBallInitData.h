#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "path/load/ViewPathGameInitData.h"

namespace Engine {
class Texture2D;
}
namespace Tarsil::AssetManagement {
class LibraryVO;
}
namespace Vexlo::Lotto::AppLobby {
class PowerBallGameDataVO;
}
namespace Vexlo::Lotto::Data {
class PathNodeCacheVO;
class PowerBallConfigVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Game::PowerBall {

// What the ball-launch screen is opened with: the path-game init data (whose Prizes are the
// server's awards for this play), the theme record and library, and the text on the ball.
class ViewPowerBallInitData : public Path::ViewPathGameInitData {
public:
    // The node provider's way: the theme cache group is the cache record's group, ExtraData the
    // power number as a plain decimal.
    ViewPowerBallInitData(std::shared_ptr<Data::PathDataVO> pathData,
                          const std::shared_ptr<AppLobby::PowerBallGameDataVO>& gameData,
                          std::shared_ptr<Data::PowerBallConfigVO> config, const Data::PathNodeCacheVO& cache,
                          std::shared_ptr<Tarsil::AssetManagement::LibraryVO> library,
                          bool isFromPathController);
    ViewPowerBallInitData(int32_t gameID, int32_t itemID, std::shared_ptr<Data::PowerBallConfigVO> config,
                          bool isWinner, std::string extraData,
                          std::shared_ptr<Tarsil::AssetManagement::LibraryVO> library,
                          List<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>> prizes,
                          std::string themeCacheGroup, bool isFromPathController, std::string submissionURL,
                          std::shared_ptr<Engine::Texture2D> logo, std::string trackingSuccess,
                          std::string trackingSuccessCatchAll, std::string trackingFailure,
                          std::string trackingPathGameError);

    std::string SubmissionURL;
    std::string TrackingPowerBallScratchCardSuccess;
    std::string TrackingPowerBallScratchCardSuccessCatchAll;
    std::string TrackingPowerBallScratchCardFailure;
    std::string TrackingPathGameError;
    std::shared_ptr<Engine::Texture2D> Logo;
    std::shared_ptr<Data::PowerBallConfigVO> ConfigVO;
    bool IsWinner = false;
    std::shared_ptr<Tarsil::AssetManagement::LibraryVO> LibraryVO;
    std::string ExtraData;
};

// The DS board's init data: the same, with its own tracking names and no library.
class ViewPowerBallDSInitData : public Path::ViewPathGameInitData {
public:
    ViewPowerBallDSInitData(std::shared_ptr<Data::PathDataVO> pathData,
                            const std::shared_ptr<AppLobby::PowerBallGameDataVO>& gameData,
                            std::shared_ptr<Data::PowerBallConfigVO> config,
                            const Data::PathNodeCacheVO& cache, bool isFromPathController);

    std::string SubmissionURL;
    std::string TrackingRadAreVaScratchCardSuccess;
    std::string TrackingRadAreVaScratchCardSuccessCatchAll;
    std::string TrackingRadAreVaScratchCardFailure;
    std::string TrackingPathGameError;
    std::shared_ptr<Engine::Texture2D> Logo;
    std::shared_ptr<Data::PowerBallConfigVO> ConfigVO;
    bool IsWinner = false;
    std::shared_ptr<Tarsil::AssetManagement::LibraryVO> LibraryVO;
    std::string ExtraData;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
