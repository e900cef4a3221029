/*
 * Asks for the ads of one named section on behalf of the current player and parses the answer into
 * a placement record.
 */
#include "server/net/services/GetAdPlacementService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

GetAdPlacementService::GetAdPlacementService(const std::string& placementSection)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_GET_AD_PLACEMENT);
    // The section name is sent unchanged, and an empty one is not filtered out.
    AddParam("placementSection", placementSection);
}

std::string GetAdPlacementService::ToString() const {
    return "Vexlo.Lotto.Net.GetAdPlacementService";
}

bool GetAdPlacementService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Each answer gets its own record, so nothing from an earlier section carries over.
    Response = Make<Vexlo::Lotto::Ads::Data::PromoAdPlacementResponseVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
