/*
 * Requests the earlier keno "Did I Win?" results and parses them into ResponseVO. Unlike the
 * request for one drawing, it adds no date. Setup happens entirely in the constructor, and
 * ValidateResponseData runs on the answer.
 */
#include "server/net/services/LoadPreviousKenoDidIWinsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadPreviousKenoDidIWinsService::LoadPreviousKenoDidIWinsService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_PREVIOUS_KENO_DID_I_WINS);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadPreviousKenoDidIWinsService::ToString() const {
    return "Vexlo.Lotto.Net.LoadPreviousKenoDidIWinsService";
}

bool LoadPreviousKenoDidIWinsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Assigning a new record leaves an earlier one untouched for whoever still holds a pointer to
    // it.
    ResponseVO = Make<Data::LoadPreviousKenoDidIWinsSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
