/*
 * Requests the previous keno drawings and parses them into ResponseVO. It adds no date or other
 * parameter, unlike the request for a single drawing. The constructor prepares the call, and
 * ValidateResponseData deals with what comes back.
 */
#include "server/net/services/LoadPreviousKenoDrawingsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadPreviousKenoDrawingsService::LoadPreviousKenoDrawingsService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_PREVIOUS_KENO_DRAWINGS);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadPreviousKenoDrawingsService::ToString() const {
    return "Vexlo.Lotto.Net.LoadPreviousKenoDrawingsService";
}

bool LoadPreviousKenoDrawingsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Made anew for each answer, so drawings from an earlier one are not left in the record.
    ResponseVO = Make<Data::LoadPreviousKenoDrawingsSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
