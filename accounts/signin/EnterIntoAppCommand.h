#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Login {

// The boot's last step: signs the saved player in by its kind (a new guest when there is none),
// waiting in 5-second periods while offline, and hands over to the app context once signed in.
// A failed sign-in ends on the fatal screen, whose only way on is a restart.
class EnterIntoAppCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    // Unhooks from the machine, so that a command disposed by a restart never hears a later flow.
    void DisposeSelf() override;

private:
    void HandleOnUserLoginFlowSuccess();
    void HandleOnUserLoginFlowFailure();
    void CompleteLoginFlow();
    void Unsubscribe();
};

}  // namespace Vexlo::Lotto::Login
