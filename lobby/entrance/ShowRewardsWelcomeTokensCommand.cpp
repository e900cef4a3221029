/*
 * Shows the welcome-tokens banner and holds the entrance chain until it closes; with no tokens,
 * rewards off or no banner to show, it completes at once.
 */
#include "lobby/entrance/ShowRewardsWelcomeTokensCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "lobby/entrance/EntranceScreens.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void ShowRewardsWelcomeTokensCommand::ExecuteActual() {
    const auto& appData = AppContent::Instance()->AppData;
    // Missing app data or configuration counts as rewards being off.
    const bool rewardsEnabled = appData && appData->Config && appData->Config->IsRewardsEnabled();
    if (m_Tokens == 0 || !rewardsEnabled) {
        CompleteCommand();
        return;
    }
    const auto& factory = EntranceScreens::WelcomeTokensView();
    auto view = factory ? factory(m_Tokens, m_Description, m_AutoHideDelay) : nullptr;
    if (!view) {
        Engine::Log::Warning("ShowRewardsWelcomeTokensCommand: no welcome-tokens banner is available");
        CompleteCommand();
        return;
    }
    m_Show = Make<ShowViewCommand>(view, CallComplete::OnClose, false);
    // The finished show is released before completing, so DisposeSelf does not dispose it again.
    m_Show->OnComplete().Add(this, [this] {
        m_Show.reset();
        CompleteCommand();
    });
    m_Show->Execute();
}

void ShowRewardsWelcomeTokensCommand::DisposeSelf() {
    if (auto show = std::exchange(m_Show, nullptr)) show->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
