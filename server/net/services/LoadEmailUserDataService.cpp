/*
 * Loads the player of an e-mail account. The constructor sends the previous identity just where it
 * differs from the new one, followed by the registration and merge choices. The answer goes
 * through the shared sign-in reader, which is given the error codes that this kind of sign-in has
 * to handle.
 */
#include "server/net/services/LoadEmailUserDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SignInAnswer.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadEmailUserDataService::LoadEmailUserDataService(const std::optional<std::string>& gmt,
                                                   const std::optional<std::string>& email,
                                                   const std::optional<std::string>& fullName,
                                                   bool fullRegistered,
                                                   const std::optional<std::string>& oldUuid,
                                                   const std::optional<std::string>& oldEmail,
                                                   bool mergeAccounts, bool autoLogin)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_EMAIL_USER);
    // An old id equal to the current one is left out: with both "a" nothing is sent, while old "a"
    // and new "b" sends "a". A missing current id counts as different, so the old one is then
    // sent.
    if (oldUuid && oldUuid != gmt) AddParam("previousGmt", *oldUuid);
    if (oldEmail && oldEmail != email) AddParam("previousEmail", *oldEmail);
    if (fullName) AddParam("fullName", *fullName);
    AddParam("mergeAccounts", mergeAccounts);
    AddParam("fullRegistered", fullRegistered);
    AddParam("autoLogin", autoLogin);
}

std::string LoadEmailUserDataService::ToString() const {
    return "Vexlo.Lotto.Net.LoadEmailUserDataService";
}

bool LoadEmailUserDataService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Created here so that the reader and the caller work on the same record.
    ServerResponseVO = Make<Data::UserDataSRVO>();
    // An existing e-mail account, of either kind, or accounts to merge.
    return SignInAnswer::ReadPlayer(
        *this, ServerResponseVO, data,
        {ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS, ServerConstants::IL_20_EMAIL_ACCOUNT_EXISTS_20,
         ServerConstants::IL_20_SILVER_EMAIL_ACCOUNT_EXISTS, ServerConstants::IL_20_ACCOUNT_MERGE});
}

}  // namespace Vexlo::Lotto::Net
