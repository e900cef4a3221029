/*
 * Fetches one node through a service and writes the answer into the node object it was given. Both
 * outcomes meet in Finish, which applies a success, drops the service and completes.
 */
#include "games/keno/path/LoadKenoPathCommand.h"

#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "server/net/services/LoadKenoPathService.h"

namespace Vexlo::Keno {

LoadKenoPathCommand::LoadKenoPathCommand(int32_t pathId, std::shared_ptr<KenoPathNodeVO> kenoPathNode)
    : m_PathId(pathId), m_KenoPathNode(std::move(kenoPathNode)) {}

void LoadKenoPathCommand::ExecuteActual() {
    m_Service = Make<Lotto::Net::LoadKenoPathService>(Command::PlayerGMT(), m_PathId);
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { Finish(true); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { Finish(false); });
    m_Service->Call();
}

void LoadKenoPathCommand::Finish(bool success) {
    // The response is read before Unhook, which gives up the service that holds it.
    if (success && m_Service && m_KenoPathNode) m_KenoPathNode->SetLoadPathResult(m_Service->KenoResponseVO);
    Unhook();
    CompleteCommand();
}

void LoadKenoPathCommand::Unhook() {
    // Taking the service out of the member makes a second call a no-op, as when disposal follows
    // Finish.
    auto service = std::move(m_Service);
    if (!service) return;
    service->OnSuccess.Remove(m_SuccessToken);
    service->OnFailure.Remove(m_FailureToken);
    service->Dispose();
}

void LoadKenoPathCommand::DisposeSelf() {
    Unhook();
    m_KenoPathNode.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
