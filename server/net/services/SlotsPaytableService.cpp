/*
 * Fetches a machine's pay table with a 2.0 call and parses it into ResponseVO. Its address starts
 * with SlotServicesEnvironment, not with the Environment that the spin and coin calls use.
 */
#include "server/net/services/SlotsPaytableService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SlotsPaytableService::SlotsPaytableService(const std::optional<std::string>& uuid, int32_t machineId)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->SlotServicesEnvironment + ServerConstants::URL_SLOT_PAYTABLE);
    // Spelled with a hyphen, while the spin and coin calls send machineId.
    AddParam("machine-id", machineId);
    AddValidErrorCode(100);
}

std::string SlotsPaytableService::ToString() const {
    return "Vexlo.Lotto.Net.SlotsPaytableService";
}

bool SlotsPaytableService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::SlotPaytableSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
