/*
 * Issues the level-up message when the rewards level has a spin and differs from the level last
 * remembered, then saves the new level.
 */
#include "lobby/entrance/ShowRewardsSpinWheelPopupCommand.h"

#include "framework/core/Subscriber.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void ShowRewardsSpinWheelPopupCommand::ExecuteActual() {
    auto app = AppContent::Instance();
    const auto& details = app->RewardsDetailsData();
    const auto& local = app->PendingLocalLoadUserData;
    // Only the last level is kept: after A then B, a return to A shows the popup again.
    if (details && local && details->HasRewardsSpin && local->LastLevelUpSpinLevel() != details->LevelName) {
        Tarsil::Util::Subscriber::Instance()->Issue(MESSAGE_SHOW_LEVEL_UP);
        local->SetLastLevelUpSpinLevel(details->LevelName);
        Make<Command::SaveLocalUserDataCommand>()->Execute();
    }
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::AppLobby
