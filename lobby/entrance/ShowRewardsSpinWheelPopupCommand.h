#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::AppLobby {

// Asks the navigation shelf for its level-up popup once per rewards level with a spin, remembering
// the level in the saved player record. Completes at once: the chain does not wait for the popup.
class ShowRewardsSpinWheelPopupCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char MESSAGE_SHOW_LEVEL_UP[] = "MESSAGE_SHOW_LEVEL_UP";

    ShowRewardsSpinWheelPopupCommand() = default;

protected:
    void ExecuteActual() override;
};

}  // namespace Vexlo::Lotto::AppLobby
