#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::UI {
class DailyTokenBonusPromptController;
}

namespace Vexlo::Lotto::Command {

// Shows the daily token bonus prompt when a bonus of some tokens is due and completes once the
// prompt has played out (at once when none is due). The bonus is then forgotten, so it is offered
// once per sign-in.
class CheckDailyRewardsMainMenuCommand : public Tarsil::Command::AbstractCommand {
public:
    const std::shared_ptr<UI::DailyTokenBonusPromptController>& Prompt() const {
        return m_DailyTokenBonusController;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCollectBonusViaDismiss();
    void HandleCollectBonus();

    std::shared_ptr<UI::DailyTokenBonusPromptController> m_DailyTokenBonusController;
};

}  // namespace Vexlo::Lotto::Command
