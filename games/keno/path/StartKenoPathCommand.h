#pragma once

#include <memory>
#include <string>

#include "games/keno/path/AbstractKenoPathCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Keno {

class KenoPathStateVO;

// One keno path run for the current contest: after the registration gate and a fresh check of
// the clock it plays node after node while there is time before the shutdown, and ends back in
// the lobby, at the drawing, at the waiting-time game, at the maintenance prompt or at the
// no-cards dialog, as the nodes' flags decide. It completes on every way out. A player who is
// not fully registered gets the registration modal instead of a run.
class StartKenoPathCommand : public AbstractKenoPathCommand {
public:
    StartKenoPathCommand(int32_t pathId, std::shared_ptr<IKenoController> kenoController);

    // The top-level node being played (none before the first).
    const std::shared_ptr<KenoPathNodeVO>& CurrentNode() const { return m_KenoPathNodeVO; }
    // Developer aid: straight to the waiting-time game.
    void DebugTimeWaster();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCheckKenoPathComplete();
    void HandleNextPathNode();
    void HandlePathNodeComplete();
    void HandleExitPath();
    void HandleExitToKenoDraw();
    void HandleExitToTimeWaster();
    void HandleExitPathMaintenance();
    void HandleExitNoCardsPlayed();
    void HandleShowModalComplete();
    void DisposeSequence(std::shared_ptr<Tarsil::Command::SequentialCommand>& sequence);

    int32_t m_PathId = 0;
    int32_t m_Id = 0;
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNodeVO;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PathNodeSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_LiveDrawSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_CheckKenoPathSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_NoCardsSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_MaintenanceSequence;
    std::shared_ptr<KenoPathStateVO> m_KenoPathState;
};

}  // namespace Vexlo::Keno
