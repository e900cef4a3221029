/*
 * Sends the request that closes partial wins and reports just whether the answer was accepted.
 */
#include "server/net/services/ClearPartialWinsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

ClearPartialWinsService::ClearPartialWinsService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CLOSE_PARTIAL_WINS);
}

std::string ClearPartialWinsService::ToString() const {
    return "Vexlo.Lotto.Net.ClearPartialWinsService";
}

bool ClearPartialWinsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // The record is a temporary of the plain base type, since the bool is the whole result. A
    // caller that needs a value from the answer would first need a field to hold it.
    return DeserializeVO(Make<Data::BaseServer20DataVO>(), data, false, true);
}

}  // namespace Vexlo::Lotto::Net
