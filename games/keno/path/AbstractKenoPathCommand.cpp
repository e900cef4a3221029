/*
 * Gives the path commands a shared clock, a time check on it and a test for nodes that have
 * already been stopped.
 */
#include "games/keno/path/AbstractKenoPathCommand.h"

#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoPathNodeVO.h"

namespace Vexlo::Keno {

AbstractKenoPathCommand::AbstractKenoPathCommand(std::shared_ptr<IKenoController> kenoController)
    : m_KenoController(std::move(kenoController)) {}

bool AbstractKenoPathCommand::HasTimeForNextNode() const {
    // A missing clock counts as no time left, which is also the answer after disposal.
    return m_KenoController && m_KenoController->HasTimeForNextNode();
}

bool AbstractKenoPathCommand::EarlyOut(const std::shared_ptr<KenoPathNodeVO>& node) {
    // A null node counts as not stopped.
    if (!node) return false;
    return node->GoToPreLiveDraw() || node->ExitPath() || node->HadMaintenanceError() ||
           node->HadKenoLiveDrawError() || node->HadDuplicatesError || node->IsPathComplete;
}

void AbstractKenoPathCommand::DisposeSelf() {
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
