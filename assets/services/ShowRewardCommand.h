#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class RewardErrorDataVO;
}

namespace Vexlo::Lotto {

// Shows the reward screen for its record, forced, in the screen's own group, and completes once
// the screen has closed.
class ShowRewardCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowRewardCommand(std::shared_ptr<Data::RewardErrorDataVO> rewardErrorData);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSequenceComplete();

    std::shared_ptr<Data::RewardErrorDataVO> m_RewardErrorData;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto
