/*
 * Sends a mini registration and turns the answer into a login state on the service. The answer is
 * parsed into a local record, checked for known error keys, and only then passed to
 * SignInAnswer::SignIn together with this service.
 */
#include "server/net/services/MiniRegLoginService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SignInAnswer.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

MiniRegLoginService::MiniRegLoginService(const std::string& email, const std::string& password,
                                         const std::string& confirmEmail, const std::string& confirmPassword)
    : BaseLottoService(std::nullopt, email), Email(email) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_MINI_REG_LOGIN);
    AddParam("email", email);
    AddParam("password", password);
    AddParam("confirmEmail", confirmEmail);
    AddParam("confirmPassword", confirmPassword);
}

std::string MiniRegLoginService::ToString() const {
    return "Vexlo.Lotto.Net.MiniRegLoginService";
}

bool MiniRegLoginService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    auto record = Make<Data::MiniRegLoginSRVO>();
    // Only a failed parse makes the call itself fail; IsValidLogin and InvalidMessageKey then keep
    // their earlier values.
    if (!DeserializeVO(record, data, false, true)) return false;
    bool listedError = false;
    // One match among these keys is enough to reject, and once one is found the || skips the
    // remaining lookups.
    for (const char* key :
         {ServerConstants::IL_EMAIL_ACCOUNT_EXISTS, ServerConstants::IL_SILVER_EMAIL_ACCOUNT_EXISTS,
          ServerConstants::IL_INVALID_EMAIL, "email", "userPassword"})
        listedError = listedError || HasInvalidMessageKey(key);
    if (listedError) {
        IsValidLogin = false;
    } else {
        // Any other error, or an "ok" without an account, signs nobody in either.
        SignInAnswer::SignIn(*this, *record);
    }
    // Only the first error of an answer is kept.
    if (!IsValidLogin && m_InvalidMessageKeys && !m_InvalidMessageKeys->empty())
        InvalidMessageKey = m_InvalidMessageKeys->begin()->first;
    // Reached for accepted and rejected registrations alike, so callers must read IsValidLogin for
    // the outcome.
    return true;
}

}  // namespace Vexlo::Lotto::Net
