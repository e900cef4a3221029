#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Login {

// A post-login check: runs the Facebook connection bonus flow and completes when it ends, whatever
// its outcome.
class CheckFacebookConnectionCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleOnRedeemFacebookBonusSuccess();
    void HandleOnRedeemFacebookBonusFailure();
    void Unsubscribe();
};

}  // namespace Vexlo::Lotto::Login
