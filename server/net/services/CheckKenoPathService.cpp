#include "server/net/services/CheckKenoPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CheckKenoPathService::CheckKenoPathService(const std::optional<std::string>& gmt) : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CHECK_KENO_PATH);
    AddValidErrorCode(ServerConstants::IWE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
    AddValidErrorCode(100);
}

std::string CheckKenoPathService::ToString() const {
    return "Vexlo.Lotto.Net.CheckKenoPathService";
}

bool CheckKenoPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::CheckKenoPathSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
