/*
 * Sends an e-mail and password to the sign-in endpoint and turns the answer into login state.
 * ValidateResponseData parses first, then checks the message keys, and leaves the remaining
 * answers to SignInAnswer::SignIn, which fills the login fields.
 */
#include "server/net/services/PrismolLoginService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SignInAnswer.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

PrismolLoginService::PrismolLoginService(const std::string& email, const std::string& password)
    : BaseLottoService(std::nullopt, email), Email(email) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_VEXLO_PRISMOL_LOGIN);
    AddParam("email", email);
    AddParam("password", password);
}

std::string PrismolLoginService::ToString() const {
    return "Vexlo.Lotto.Net.PrismolLoginService";
}

bool PrismolLoginService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    auto record = Make<Data::PrismolLoginSRVO>();
    // Only a failed parse fails the call; a refused password still returns true below, so success
    // handlers must look at IsValidLogin.
    if (!DeserializeVO(record, data, false, true)) return false;
    if (HasInvalidMessageKey("email") || HasInvalidMessageKey("password")) {
        IsValidLogin = false;
    } else if (HasInvalidMessageKey("accountLocked")) {
        AccountLocked = true;
        IsValidLogin = false;
    } else if (SignInAnswer::SignIn(*this, *record)) {
        // Any other error, or an "ok" without an account, signs nobody in.
        AccountLocked = false;
    }
    return true;
}

}  // namespace Vexlo::Lotto::Net
