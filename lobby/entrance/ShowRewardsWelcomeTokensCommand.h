#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::AppLobby {

// The welcome-tokens banner when there are tokens and rewards are on; completes when it has gone.
class ShowRewardsWelcomeTokensCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowRewardsWelcomeTokensCommand(uint64_t tokens, std::string description, float autoHideDelay)
        : m_Tokens(tokens), m_Description(std::move(description)), m_AutoHideDelay(autoHideDelay) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    uint64_t m_Tokens = 0;
    std::string m_Description;
    float m_AutoHideDelay = 0;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Show;
};

}  // namespace Vexlo::Lotto::AppLobby
