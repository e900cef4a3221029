/*
 * Links a Facebook account to the player. The constructor adds the Facebook details and the
 * sign-in ticket just when they are present, and the merge choice in all cases. The answer is read
 * into a record, where one particular error code also counts as a successful call.
 */
#include "server/net/services/ConnectFacebookService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

ConnectFacebookService::ConnectFacebookService(
    const std::optional<std::string>& gmt, const std::optional<std::string>& facebookID,
    const std::optional<std::string>& facebookTokenForBusiness, const std::optional<std::string>& fbEmail,
    int32_t facebookFriendCount, const std::optional<std::string>& authTicket, bool shouldMergeAccounts)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CONNECT_FACEBOOK);
    // The Facebook id decides for the whole group: without it the business token, friend count and
    // e-mail are left out too, even if given.
    if (facebookID) {
        AddParam("fbId", *facebookID);
        AddParam("fbBusinessId", facebookTokenForBusiness);
        AddParam("fbFriendCount", facebookFriendCount);
        AddParam("fbEmail", fbEmail);
    }
    if (authTicket) AddParam("authTicket", *authTicket);
    AddParam("mergeAccounts", shouldMergeAccounts);
}

std::string ConnectFacebookService::ToString() const {
    return "Vexlo.Lotto.Net.ConnectFacebookService";
}

bool ConnectFacebookService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Made before the parse because the error code is read from it after a failed one.
    ServerResponseVO = Make<Data::ConnectFacebookSRVO>();
    if (DeserializeVO(ServerResponseVO, data, false, true)) return true;
    // A sign-in ticket the server no longer takes is still a successful call, with IsValidResponse
    // false, so that the flow can ask the player to sign in again.
    return ServerResponseVO->ErrorCode == Data::ServerConstants::IL_20_AUTH_TICKET;
}

}  // namespace Vexlo::Lotto::Net
