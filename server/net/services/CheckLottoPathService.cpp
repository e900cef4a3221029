#include "server/net/services/CheckLottoPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Zomblu::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CheckLottoPathService::CheckLottoPathService(const std::optional<std::string>& gmt,
                                             int32_t pathGameScheduleId)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_DS_CHECK_LOTTO_PATH);
    AddParam("pathGameScheduleId", pathGameScheduleId);
    AddValidErrorCode(ServerConstants::LOTTO_MAINTENANCE_ERROR);
}

std::string CheckLottoPathService::ToString() const {
    return "Vexlo.Zomblu.Net.CheckLottoPathService";
}

bool CheckLottoPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Vexlo::Lotto::Data::CheckLottoPathSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Zomblu::Net
