#pragma once

#include <memory>
#include <string>

#include "path/nodes/PathNodeAbstractInstantWinGame.h"

namespace Vexlo::Lotto::Game::PowerBall {
class ViewPowerBallInitData;
}

namespace Vexlo::Lotto::Path {

// Plays a tile path's ball-launch game: an instant-win node whose screen is the power-ball board.
// Before the submit it tracks the cash and token winnings; it never shows path progress.
class PathNodePowerBallCard : public PathNodeAbstractInstantWinGame {
public:
    static constexpr char CASH_RESULT_EVENT[] = "GP_PMGame_Result_Cash";
    static constexpr char TOKENS_RESULT_EVENT[] = "GP_PMGame_Result_Tokens";

    PathNodePowerBallCard(const std::shared_ptr<IPathController>& pathController,
                          std::shared_ptr<Game::PowerBall::ViewPowerBallInitData> initData,
                          Data::PathNodeCacheVO cacheVO,
                          std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    std::string ToString() const override { return "PathNodePowerBallCard"; }
    const std::shared_ptr<Game::PowerBall::ViewPowerBallInitData>& PowerBallInitData() const {
        return m_InitData;
    }

protected:
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    std::shared_ptr<Tarsil::Command::ICommand> GetShowPathProgressCommand() override;
    void InternalClose() override;
    void DisposeSelf() override;

private:
    void HandleSubmit();
    void UnhookScreen();
    void TrackResult(const char* eventName, uint64_t amount);

    std::shared_ptr<Game::PowerBall::ViewPowerBallInitData> m_InitData;
    Engine::ListenerToken m_SubmitToken = 0;
};

}  // namespace Vexlo::Lotto::Path
