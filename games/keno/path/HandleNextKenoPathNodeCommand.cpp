/*
 * Runs three commands in a row on one shared node: load it for the path id, update the progress,
 * then play it. The order matters because the last step chooses its command by the node's type,
 * which the load has to supply first. The inner sequence's completion is this command's
 * completion.
 */
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"

#include "framework/command/SequentialCommand.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/ExecuteKenoPathNodeCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/LoadKenoPathCommand.h"
#include "games/keno/path/UpdateKenoPathProgressCommand.h"

namespace Vexlo::Keno {

HandleNextKenoPathNodeCommand::HandleNextKenoPathNodeCommand(int32_t pathId,
                                                             std::shared_ptr<KenoPathNodeVO> node,
                                                             std::shared_ptr<IKenoController> kenoController)
    : m_KenoController(std::move(kenoController)), m_PathId(pathId), m_KenoPathNode(std::move(node)) {}

void HandleNextKenoPathNodeCommand::ExecuteActual() {
    m_PathNodeSequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<LoadKenoPathCommand>(m_PathId, m_KenoPathNode),
            Make<UpdateKenoPathProgressCommand>(m_KenoPathNode, m_KenoController),
            Make<ExecuteKenoPathNodeCommand>(m_KenoPathNode, m_KenoController)});
    // Attached before Execute, because steps that finish at once could complete the sequence
    // inside that call and the listener would miss it.
    m_PathNodeSequence->OnComplete().Add(this, [this] { CompleteCommand(); });
    m_PathNodeSequence->Execute();
}

void HandleNextKenoPathNodeCommand::DisposeSelf() {
    // The member is emptied before Dispose runs, and the node and controller are let go only after
    // the sequence that uses them.
    if (auto sequence = std::move(m_PathNodeSequence)) sequence->Dispose();
    m_KenoPathNode.reset();
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
