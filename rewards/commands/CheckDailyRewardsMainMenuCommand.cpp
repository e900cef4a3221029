/*
 * Offers the daily bonus stored in AppContent and keeps the command open until the prompt has
 * played out. Execution completes at once when there is nothing to offer or no manager to show it;
 * otherwise completion is left to the play-out handler, which also clears the stored bonus.
 */
#include "rewards/commands/CheckDailyRewardsMainMenuCommand.h"

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "framework/core/RunMonitor.h"
#include "rewards/prompts/DailyTokenBonusPromptController.h"
#include "server/data/DailyRewardBonusVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void CheckDailyRewardsMainMenuCommand::ExecuteActual() {
    auto app = AppContent::Instance();
    const auto bonus = app->DailyRewardMainMenu;
    if (!bonus || bonus->BonusAmount == 0) {
        CompleteCommand();
        return;
    }
    // Completes all the same, so whatever waits for this command is not held up. Unlike the
    // handler, this path leaves the bonus stored.
    if (!app->ContentManager) {
        Engine::Log::Warning("CheckDailyRewardsMainMenuCommand: no content manager to show the daily bonus");
        CompleteCommand();
        return;
    }
    m_DailyTokenBonusController = Make<UI::DailyTokenBonusPromptController>(bonus);
    // Subscribed before Show, so the play-out cannot be missed.
    m_DailyTokenBonusController->OnPlayOutComplete.Add(
        this, &CheckDailyRewardsMainMenuCommand::HandleCollectBonusViaDismiss);
    app->ContentManager->Show(m_DailyTokenBonusController, false);
    Tarsil::Core::RunMonitor::ReportNote(
        "the daily token bonus is offered right after sign-in, before the lobby loads: the loading screen "
        "stays behind it until the bonus is collected");
}

void CheckDailyRewardsMainMenuCommand::HandleCollectBonusViaDismiss() {
    HandleCollectBonus();
}

void CheckDailyRewardsMainMenuCommand::HandleCollectBonus() {
    if (m_DailyTokenBonusController)
        m_DailyTokenBonusController->OnPlayOutComplete.Remove(
            this, &CheckDailyRewardsMainMenuCommand::HandleCollectBonusViaDismiss);
    AppContent::Instance()->DailyRewardMainMenu = nullptr;
    // A call that comes when the command is not executing still clears the bonus but does not
    // complete the command again.
    if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
}

void CheckDailyRewardsMainMenuCommand::DisposeSelf() {
    if (m_DailyTokenBonusController)
        m_DailyTokenBonusController->OnPlayOutComplete.Remove(
            this, &CheckDailyRewardsMainMenuCommand::HandleCollectBonusViaDismiss);
    m_DailyTokenBonusController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
