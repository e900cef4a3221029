#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

class IKenoController;
class KenoPathNodeVO;

// Hands the node's progress bar to the keno clock and completes.
class UpdateKenoPathProgressCommand : public Tarsil::Command::AbstractCommand {
public:
    UpdateKenoPathProgressCommand(std::shared_ptr<KenoPathNodeVO> node,
                                  std::shared_ptr<IKenoController> kenoController);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<KenoPathNodeVO> m_Node;
    std::shared_ptr<IKenoController> m_KenoController;
};

}  // namespace Vexlo::Keno
