#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class RewardErrorDataVO;
}

namespace Vexlo::Keno {

class KenoPathNodeVO;

// Shows what the node's bonus scratch card won (tokens, or cash for a winner) and completes when
// the reward dialog has closed.
class ShowKenoScratchCardRewardCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowKenoScratchCardRewardCommand(std::shared_ptr<KenoPathNodeVO> node)
        : m_PathNodeData(std::move(node)) {}

    // The dialog's record for the node's card.
    static std::shared_ptr<Lotto::Data::RewardErrorDataVO> BuildReward(const KenoPathNodeVO& node);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Keno
