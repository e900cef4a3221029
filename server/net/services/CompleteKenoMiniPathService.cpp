/*
 * Reports a finished keno mini path to the server, naming it by its set item id, and reads the
 * answer into a typed record.
 */
#include "server/net/services/CompleteKenoMiniPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CompleteKenoMiniPathService::CompleteKenoMiniPathService(const std::optional<std::string>& uuid,
                                                         int32_t pathGameSetItemId)
    : BaseLotto20Service(uuid) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_COMPLETE_KENO_MINI_PATH);
    AddParam("pathGameSetItemId", pathGameSetItemId);
    // Maintenance and cheating codes are registered as accepted answers, so the code that starts
    // this call has to look at the record's error code before treating the path as completed.
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string CompleteKenoMiniPathService::ToString() const {
    return "Vexlo.Lotto.Net.CompleteKenoMiniPathService";
}

bool CompleteKenoMiniPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Replaces the record of an earlier answer; holders of the old pointer keep the old one.
    ResponseVO = Make<Data::CompleteKenoMiniPathSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
