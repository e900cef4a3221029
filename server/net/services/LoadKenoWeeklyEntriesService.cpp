/*
 * Requests the weekly keno entries and parses the answer into ResponseVO. No parameter is added
 * here; the optional string goes to the base constructor. The keno maintenance code is registered
 * as a valid error at construction, before an answer can arrive.
 */
#include "server/net/services/LoadKenoWeeklyEntriesService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadKenoWeeklyEntriesService::LoadKenoWeeklyEntriesService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_WEEKLY_ENTRIES);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadKenoWeeklyEntriesService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoWeeklyEntriesService";
}

bool LoadKenoWeeklyEntriesService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // The record must exist before DeserializeVO is called, since that call is given it to work
    // on.
    ResponseVO = Make<Data::LoadKenoWeeklyEntriesSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
