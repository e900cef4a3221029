/*
 * Requests the slot machine for the given player and parses the answer into a typed record.
 */
#include "server/net/services/GetSlotMachineService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

GetSlotMachineService::GetSlotMachineService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_GET_SLOT_MACHINE);
    // The same three codes are accepted as when a slot machine game is completed, so keep the two
    // lists in step. An accepted code can arrive in place of a machine, so look at the record's
    // error code first.
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string GetSlotMachineService::ToString() const {
    return "Vexlo.Lotto.Net.GetSlotMachineService";
}

bool GetSlotMachineService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::GetSlotMachineSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
