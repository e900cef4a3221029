/*
 * Reports a finished slot machine game and parses the answer. One constructor takes the player id
 * from the caller, the other fills in the current player and delegates to the first. Both lead to
 * the same address, parameters and accepted codes.
 */
#include "server/net/services/CompleteSlotMachineService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CompleteSlotMachineService::CompleteSlotMachineService(const std::optional<std::string>& uuid,
                                                       int32_t machineId, int32_t pathGameSetItemId)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_COMPLETE_SLOT_MACHINE);
    AddParam("machineId", machineId);
    AddParam("pathGameSetItemId", pathGameSetItemId);
    // Maintenance, a live drawing and cheating are answers the game handles itself, so these codes
    // must be registered before the request is answered.
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

// CurrentPlayerGMT() is evaluated before the base part is built, so it must not depend on this
// object's state.
CompleteSlotMachineService::CompleteSlotMachineService(int32_t slotMachineId, int32_t itemId)
    : CompleteSlotMachineService(CurrentPlayerGMT(), slotMachineId, itemId) {
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string CompleteSlotMachineService::ToString() const {
    return "Vexlo.Lotto.Net.CompleteSlotMachineService";
}

bool CompleteSlotMachineService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::CompleteSlotMachineSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
