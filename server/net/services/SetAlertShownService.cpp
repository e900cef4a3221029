/*
 * Reports a shown VIP alert with a POST and keeps the parsed answer in Response. The constructor
 * fixes the address and method; the request id is added later, in the presend hook.
 */
#include "server/net/services/SetAlertShownService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::VIP::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SetAlertShownService::SetAlertShownService() : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SET_VIP_ALERT_SHOWN);
    SetRequestMethod(Tarsil::Net::RESTRequestMethod::POST);
}

std::string SetAlertShownService::ToString() const {
    return "Vexlo.Common.VIP.Net.SetAlertShownService";
}

bool SetAlertShownService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<Vexlo::Lotto::Data::VIPAlertShownDataVO>();
    return DeserializeVO(Response, data, false, true);
}

void SetAlertShownService::BaseLottoPresendHook() {
    // EndpointCatalogueTest expects requestId in the query and only gmt and emh in the form.
    AddPostParam("requestId", RequestID());
}

}  // namespace Vexlo::Common::VIP::Net
