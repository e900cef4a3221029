#include "server/net/services/LoadFacebookUserDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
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
    if (oldUUID && oldUUID != gmt) AddParam("previousGmt", *oldUUID);
    if (oldEmail && oldEmail != email) AddParam("previousEmail", *oldEmail);
    if (fbBusinessToken) AddParam("fbBusinessId", *fbBusinessToken);
    if (confirmedEmail) AddParam("confirmedEmail", *confirmedEmail);
    if (fullName) AddParam("fullName", *fullName);
    AddParam("mergeAccounts", mergeAccounts);
    AppContent::Instance()->AddEmailParamAndLogService(*this);
}

std::string LoadFacebookUserDataService::ToString() const {
    return "Vexlo.Lotto.Net.LoadFacebookUserDataService";
}

bool LoadFacebookUserDataService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ServerResponseVO = Make<Data::UserDataSRVO>();
    if (DeserializeVO(ServerResponseVO, data, false, true)) {
        if (ServerResponseVO->User) AppContent::Instance()->SetUserData(ServerResponseVO->User);
        if (ServerResponseVO->User) ShouldValidateAuth = ServerResponseVO->User->ShouldValidateAuth;
        return true;
    }
    // An existing account or an account offer: the success handler leads the player on.
    switch (ServerResponseVO->ErrorCode) {
        case ServerConstants::IL_20_USER_RECOGNIZED:
        case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS:
        case ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20:
        case ServerConstants::IL_20_SILVER_EMAIL_ACCOUNT_EXISTS:
        case ServerConstants::IL_20_ACCOUNT_SUGGESTION:
        case ServerConstants::IL_20_ACCOUNT_MERGE:
            m_IsValidResponse = false;
            return true;
        default:
            return false;
    }
}

}  // namespace Vexlo::Lotto::Net
