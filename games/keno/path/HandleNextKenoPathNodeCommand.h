#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Keno {

class IKenoController;
class KenoPathNodeVO;

// Loads one node, gives its progress to the clock and plays it; completes when the node is done.
class HandleNextKenoPathNodeCommand : public Tarsil::Command::AbstractCommand {
public:
    HandleNextKenoPathNodeCommand(int32_t pathId, std::shared_ptr<KenoPathNodeVO> node,
                                  std::shared_ptr<IKenoController> kenoController);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<IKenoController> m_KenoController;
    int32_t m_PathId = 0;
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNode;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PathNodeSequence;
};

}  // namespace Vexlo::Keno
