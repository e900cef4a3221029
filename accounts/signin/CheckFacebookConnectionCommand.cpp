#include "accounts/signin/CheckFacebookConnectionCommand.h"

#include "accounts/signin/ZombluUserLoginUtil.h"

namespace Vexlo::Lotto::Login {

void CheckFacebookConnectionCommand::ExecuteActual() {
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(
        this, &CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Add(
        this, &CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusFailure);
    ZombluUserLoginUtil::TryRedeemFacebookBonus();
}

void CheckFacebookConnectionCommand::Unsubscribe() {
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(
        this, &CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusFailure);
}

void CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusSuccess() {
    Unsubscribe();
    CompleteCommand();
}

void CheckFacebookConnectionCommand::HandleOnRedeemFacebookBonusFailure() {
    Unsubscribe();
    CompleteCommand();
}

void CheckFacebookConnectionCommand::DisposeSelf() {
    Unsubscribe();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Login
