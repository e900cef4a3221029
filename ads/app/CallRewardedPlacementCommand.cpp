/*
 * Ends a rewarded placement call: either outcome is logged with the reward's details and then goes
 * to one shared, delayed completion. The timer is made only when the first ending arrives, and the
 * id of the scheduled call doubles as the mark that an ending has been taken.
 */
#include "ads/app/CallRewardedPlacementCommand.h"

#include <fmt/format.h>

#include "ads/app/AdSettings.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "path/load/RewardedAdVO.h"

namespace Vexlo::Lotto {

CallRewardedPlacementCommand::CallRewardedPlacementCommand(std::shared_ptr<Data::RewardedAdVO> rewardedAdVO)
    : m_RewardedAdVO(std::move(rewardedAdVO)) {}

void CallRewardedPlacementCommand::ExecuteActual() {
    Engine::Log::Info("CallRewardedPlacementCommand - EXECUTE");
}

// A missing name or key prints as empty quotes; without a reward object the whole text is empty.
std::string CallRewardedPlacementCommand::RewardedAdText() const {
    if (!m_RewardedAdVO) return "";
    return fmt::format("[RewardedAdVO] Name='{}', AdKey='{}', TokenAmount='{}'",
                       m_RewardedAdVO->Name().value_or(""), m_RewardedAdVO->AdKey().value_or(""),
                       m_RewardedAdVO->TokenAmount());
}

void CallRewardedPlacementCommand::HandleCallPlacementOnSuccess() {
    Engine::Log::Info("[CallRewardedPlacementCommand] COMPLETE - Success: " + RewardedAdText());
    DelayComplete();
}

void CallRewardedPlacementCommand::HandleCallPlacementOnFailure() {
    Engine::Log::Info("[CallRewardedPlacementCommand] COMPLETE - Failure: " + RewardedAdText());
    DelayComplete();
}

void CallRewardedPlacementCommand::DelayComplete() {
    // A non-zero id means completion is already scheduled, so a success followed by a failure
    // completes and tracks once. The callback leaves the id set, so it goes on blocking
    // afterwards.
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING || m_DelayedCall) return;
    if (!m_UpdateHandle) {
        const std::string name = m_RewardedAdVO ? m_RewardedAdVO->Name().value_or("") : "";
        m_UpdateHandle =
            Tarsil::DelayedExecution::UpdateHandle::Create("CallRewardedPlacementCommand_" + name);
    }
    m_DelayedCall =
        m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] {
                                            // Checked again because the state can change in the
                                            // frame between scheduling and running.
                                            if (State() == Tarsil::Command::CommandStateEnum::EXECUTING)
                                                CompleteCommand();
                                        }));
    AdSettings::TrackDeeplinkAdIfFlagged();
}

void CallRewardedPlacementCommand::DisposeSelf() {
    // Null when no ending arrived, as the timer is created in DelayComplete.
    if (auto timer = std::move(m_UpdateHandle)) {
        timer->CancelCall(m_DelayedCall);
        timer->Dispose();
    }
    m_RewardedAdVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
