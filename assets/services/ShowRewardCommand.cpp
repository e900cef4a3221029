/*
 * Wraps the reward screen in a one-step sequence and completes when that sequence does. The
 * controller is built on execution, from the record given at construction. Both ways out,
 * completion and disposal, detach the listener before letting go of the sequence.
 */
#include "assets/services/ShowRewardCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "rewards/prompts/RewardErrorController.h"
#include "server/data/RewardErrorDataVO.h"

namespace Vexlo::Lotto {

ShowRewardCommand::ShowRewardCommand(std::shared_ptr<Data::RewardErrorDataVO> rewardErrorData)
    : m_RewardErrorData(std::move(rewardErrorData)) {}

void ShowRewardCommand::ExecuteActual() {
    auto controller = Make<UI::RewardErrorController>(m_RewardErrorData, std::nullopt);
    m_SequentialCommand =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<ShowViewCommand>(controller, CallComplete::OnClose, true)});
    // Subscribed before Execute, because a step can complete inside that call and the completion
    // would otherwise be missed.
    m_SequentialCommand->OnComplete().Add(this, &ShowRewardCommand::HandleSequenceComplete);
    m_SequentialCommand->Execute();
}

void ShowRewardCommand::HandleSequenceComplete() {
    if (m_SequentialCommand)
        m_SequentialCommand->OnComplete().Remove(this, &ShowRewardCommand::HandleSequenceComplete);
    m_SequentialCommand.reset();
    CompleteCommand();
}

void ShowRewardCommand::DisposeSelf() {
    // The listener goes before Dispose, so nothing the sequence raises while being disposed can
    // complete this command.
    if (auto sequence = std::move(m_SequentialCommand)) {
        sequence->OnComplete().Remove(this, &ShowRewardCommand::HandleSequenceComplete);
        sequence->Dispose();
    }
    m_RewardErrorData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
