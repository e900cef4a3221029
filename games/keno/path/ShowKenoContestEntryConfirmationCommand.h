#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Mediator {
class BaseMediatorClient;
}

namespace Vexlo::Keno {

class KenoPathNodeVO;

// Asks the keno HUD to show the contest entries of the node's submit and completes once the HUD
// reports it has; a failed submit sends none, which the HUD answers at once.
class ShowKenoContestEntryConfirmationCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowKenoContestEntryConfirmationCommand(std::shared_ptr<KenoPathNodeVO> node)
        : m_PathNodeData(std::move(node)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unregister();

    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<Lotto::Mediator::BaseMediatorClient> m_MediatorClient;
};

}  // namespace Vexlo::Keno
