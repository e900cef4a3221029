/*
 * Loads the player behind a Facebook sign-in. The constructor adds the optional identity details
 * that are present and lets the app context add to the request last. The answer goes through the
 * shared sign-in reader with a longer list of account cases than the e-mail sign-in has, and a
 * flag that the reader can set.
 */
#include "server/net/services/LoadFacebookUserDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SignInAnswer.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadFacebookUserDataService::LoadFacebookUserDataService(
    const std::optional<std::string>& gmt, const std::optional<std::string>& email,
    const std::optional<std::string>& fbBusinessToken, const std::optional<std::string>& fullName,
    const std::optional<std::string>& confirmedEmail, const std::optional<std::string>& oldUUID,
    const std::optional<std::string>& oldEmail, bool mergeAccounts)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_FACEBOOK_USER);
    // Sent just when the identity really changes: old "a" with current "a" adds nothing, old "a"
    // with current "b" adds "a".
    if (oldUUID && oldUUID != gmt) AddParam("previousGmt", *oldUUID);
    if (oldEmail && oldEmail != email) AddParam("previousEmail", *oldEmail);
    if (fbBusinessToken) AddParam("fbBusinessId", *fbBusinessToken);
    if (confirmedEmail) AddParam("confirmedEmail", *confirmedEmail);
    if (fullName) AddParam("fullName", *fullName);
    AddParam("mergeAccounts", mergeAccounts);
    // Hands over the service itself while its constructor is still running, so it comes after the
    // address and the parameters above are in place.
    AppContent::Instance()->AddEmailParamAndLogService(*this);
}

std::string LoadFacebookUserDataService::ToString() const {
    return "Vexlo.Lotto.Net.LoadFacebookUserDataService";
}

bool LoadFacebookUserDataService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ServerResponseVO = Make<Data::UserDataSRVO>();
    // A recognised user, an existing account, an account suggestion or accounts to merge.
    return SignInAnswer::ReadPlayer(
        *this, ServerResponseVO, data,
        {ServerConstants::IL_20_USER_RECOGNIZED, ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS,
         ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20, ServerConstants::IL_20_SILVER_EMAIL_ACCOUNT_EXISTS,
         ServerConstants::IL_20_ACCOUNT_SUGGESTION, ServerConstants::IL_20_ACCOUNT_MERGE},
        &ShouldValidateAuth);
}

}  // namespace Vexlo::Lotto::Net
