#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class ICommand;
class SequentialCommand;
}  // namespace Tarsil::Command

namespace Vexlo::Keno {

class IKenoController;
class KenoPathNodeVO;

// Plays a loaded node with the command of its type; completes when that command does.
class ExecuteKenoPathNodeCommand : public Tarsil::Command::AbstractCommand {
public:
    ExecuteKenoPathNodeCommand(std::shared_ptr<KenoPathNodeVO> node,
                               std::shared_ptr<IKenoController> kenoController);

    // The node command for the node's type.
    static std::shared_ptr<Tarsil::Command::ICommand> CreateNodeCommand(
        const std::shared_ptr<KenoPathNodeVO>& node, const std::shared_ptr<IKenoController>& clock);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNode;
    std::shared_ptr<IKenoController> m_KenoController;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ExecutePathNodeSequence;
};

}  // namespace Vexlo::Keno
