#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "path/engine/PathNodeAbstractGame.h"

namespace Vexlo::Lotto::Data {
class UserSelectionVO;
}
namespace Vexlo::Lotto::Net {
class PlayTileService;
}

namespace Vexlo::Lotto::Path {

// Base of the instant-win game nodes: the server has decided the game, the screen reveals it and
// the node tells the server it was played, then runs the instant-win exit flow of the reply's
// status, which shows the game-over screen only when there is something to claim.
class PathNodeAbstractInstantWinGame : public PathNodeAbstractGame {
public:
    bool HasCashWin() const { return m_HasCashWin; }
    const std::shared_ptr<Data::UserSelectionVO>& UserSelection() const { return m_UserSelectionVO; }
    // The sums the game-over screen was or would be given.
    uint64_t TokensWon() const { return m_TokensWon; }
    uint64_t CashWon() const { return m_CashWon; }

protected:
    PathNodeAbstractInstantWinGame(const std::shared_ptr<IPathController>& pathController,
                                   std::shared_ptr<ViewPathGameInitData> initData,
                                   Data::PathNodeCacheVO cacheVO,
                                   std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    void InternalStart() override;
    void SubmitGame() override;
    void DisposeSelf() override;

    // The screen's submit event arrived (the node has unhooked it): ask for a password when due,
    // then submit.
    void HandleScreenSubmit();

private:
    void HandleSubmitGameSuccess();
    void HandleSubmitGameFailure();
    void StartExitGameFlow(const Data::PlayTileServiceResponseVO& response);
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> FlowSteps(
        const Data::PlayTileServiceResponseVO& response, const std::string& backLabel,
        const std::string& continueLabel);
    std::shared_ptr<Tarsil::Command::ICommand> MaybeShowGameOverView(const std::string& backLabel,
                                                                     const std::string& continueLabel);
    void HandleGameCompleteFlowComplete();
    void HandleLoopCompleteFlowComplete();
    void HandleTileCompleteFlowComplete();
    void ExecuteErrorExitFlow();
    void HandleErrorExitFlowSequentialCommandOnComplete();
    void HandleExitOptions();
    std::string Copy(const std::string& key) const;

    std::shared_ptr<Data::UserSelectionVO> m_UserSelectionVO;
    std::shared_ptr<Net::PlayTileService> m_Service;
    bool m_HasCashWin = false;
    uint64_t m_TokensWon = 0;
    uint64_t m_CashWon = 0;
};

}  // namespace Vexlo::Lotto::Path
