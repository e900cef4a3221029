#include "accounts/signin/CheckVexloConnectionCommand.h"

#include "accounts/signin/ZombluUserLoginUtil.h"

namespace Vexlo::Lotto::Login {

void CheckVexloConnectionCommand::ExecuteActual() {
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(
        this, &CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Add(
        this, &CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusFailure);
    ZombluUserLoginUtil::TryRedeemVexloBonus();
}

void CheckVexloConnectionCommand::Unsubscribe() {
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(
        this, &CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusFailure);
}

void CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusSuccess() {
    Unsubscribe();
    CompleteCommand();
}

void CheckVexloConnectionCommand::HandleOnRedeemFacebookBonusFailure() {
    Unsubscribe();
    CompleteCommand();
}

void CheckVexloConnectionCommand::DisposeSelf() {
    Unsubscribe();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Login
