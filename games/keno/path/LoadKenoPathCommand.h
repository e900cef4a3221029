#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class LoadKenoPathService;
}

namespace Vexlo::Keno {

class KenoPathNodeVO;

// Loads one keno path node from the server and applies the answer to the node. A failed call
// completes too and leaves the node as it was.
class LoadKenoPathCommand : public Tarsil::Command::AbstractCommand {
public:
    LoadKenoPathCommand(int32_t pathId, std::shared_ptr<KenoPathNodeVO> kenoPathNode);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Finish(bool success);
    void Unhook();

    int32_t m_PathId = 0;
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNode;
    std::shared_ptr<Lotto::Net::LoadKenoPathService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

}  // namespace Vexlo::Keno
