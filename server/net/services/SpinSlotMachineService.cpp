/*
 * Sends one slot machine spin and parses its outcome into ResponseVO. The constructor fixes the
 * address, the three spin parameters and two extra accepted error codes.
 */
#include "server/net/services/SpinSlotMachineService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SpinSlotMachineService::SpinSlotMachineService(const std::optional<std::string>& uuid,
                                               const std::optional<std::string>& email, int32_t machineID,
                                               int32_t bet, int32_t paylineCount)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SPIN_SLOT_MACHINE);
    AddParam("machineId", machineID);
    // Bet and line count go out separately and unmultiplied: 5 a line on 20 lines is sent as bet=5
    // and paylineCount=20, not as 100.
    AddParam("bet", bet);
    AddParam("paylineCount", paylineCount);
    // These join the codes that 2.0 services accept by default; the catalogue test compares the
    // whole set.
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
}

std::string SpinSlotMachineService::ToString() const {
    return "Vexlo.Lotto.Net.SpinSlotMachineService";
}

bool SpinSlotMachineService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::SpinSlotMachineSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
