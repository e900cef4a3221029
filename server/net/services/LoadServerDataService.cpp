/*
 * Requests the app settings for a given build and makes the answer the app-wide data. No player
 * value is involved, as the base gets std::nullopt. The order in ValidateResponseData matters:
 * create the record, install it, then parse.
 */
#include "server/net/services/LoadServerDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/AppDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadServerDataService::LoadServerDataService(const std::string& buildNumber)
    : BaseLotto20Service(std::nullopt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_SETTINGS);
    AddParam("app", "US_EN");
    AddParam("appVersion", buildNumber);
    AddParam("language", "EN");
    AddParam("region", "US");
    AddParam("device", "android");
}

std::string LoadServerDataService::ToString() const {
    return "Vexlo.Lotto.Net.LoadServerDataService";
}

bool LoadServerDataService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::AppDataVO>();
    // Installed first, so that the maintenance check reads the flag of this very answer.
    AppContent::Instance()->AppData = ResponseVO;
    // AppData and ResponseVO share this one record, so what is parsed into it shows through both.
    // Its third argument is true, where the keno and lotto requests pass false.
    return DeserializeVO(ResponseVO, data, true, true);
}

}  // namespace Vexlo::Lotto::Net
