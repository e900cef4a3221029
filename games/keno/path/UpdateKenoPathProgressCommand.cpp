/*
 * Passes the node's Progress to the keno controller and completes within the same call, so a
 * sequence does not wait here.
 */
#include "games/keno/path/UpdateKenoPathProgressCommand.h"

#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoPathNodeVO.h"

namespace Vexlo::Keno {

UpdateKenoPathProgressCommand::UpdateKenoPathProgressCommand(std::shared_ptr<KenoPathNodeVO> node,
                                                             std::shared_ptr<IKenoController> kenoController)
    : m_Node(std::move(node)), m_KenoController(std::move(kenoController)) {}

void UpdateKenoPathProgressCommand::ExecuteActual() {
    // If either the node or the controller is absent, the update is skipped and the command still
    // completes.
    if (m_Node && m_KenoController) m_KenoController->UpdateProgress(m_Node->Progress);
    CompleteCommand();
}

void UpdateKenoPathProgressCommand::DisposeSelf() {
    m_Node.reset();
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
