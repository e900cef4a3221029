/*
 * Asks the server for more coins on one slot machine and parses the reply into ResponseVO. Its
 * constructor takes the machine before the player, the reverse of SpinSlotMachineService.
 */
#include "server/net/services/SlotMachineMoreCoinsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SlotMachineMoreCoinsService::SlotMachineMoreCoinsService(int32_t machineId,
                                                         const std::optional<std::string>& uuid,
                                                         const std::optional<std::string>& email)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SLOT_MACHINE_MORE_COINS);
    // Machine 7 travels as machineId=7, after the player's ids and before the request id.
    AddParam("machineId", machineId);
}

std::string SlotMachineMoreCoinsService::ToString() const {
    return "Vexlo.Lotto.Net.SlotMachineMoreCoinsService";
}

bool SlotMachineMoreCoinsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Assigned ahead of the parse, so ResponseVO is replaced by a refused reply too.
    ResponseVO = Make<SlotMachineMoreCoinsSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
