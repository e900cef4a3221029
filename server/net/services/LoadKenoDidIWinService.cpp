/*
 * Asks the server how keno cards fared in the drawing of one date. The constructor fixes the URL,
 * the date parameter and an extra accepted error code, and ValidateResponseData later parses the
 * answer into ResponseVO. For a forced success, canned JSON built here is put into the response
 * data as its text.
 */
#include "server/net/services/LoadKenoDidIWinService.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::DateTimeUtil;
using Vexlo::Lotto::Data::ServerConstants;

LoadKenoDidIWinService::LoadKenoDidIWinService(const std::optional<std::string>& gmt,
                                               const Tarsil::System::DateTime& didIWinDate)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_DID_I_WIN);
    AddParam("drawingDate", DateTimeUtil::GetDateESTForServer(didIWinDate));
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadKenoDidIWinService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoDidIWinService";
}

bool LoadKenoDidIWinService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // ResponseVO is null until this first runs, and every later run starts from a new record, so
    // nothing carries over from an earlier answer.
    ResponseVO = Make<Data::LoadKenoDidIWinSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

std::string LoadKenoDidIWinService::ForcedSuccessAnswer() {
    // Both arrays are read with the same index and the loop count is fixed at five, so they must
    // keep five entries each. Card 1 becomes
    // {"cardIndex":1,"gameId":-1,"matches":2,"status":"didNotPlay"}.
    const int matches[] = {4, 2, 0, 0, 8};
    const char* statuses[] = {"completed", "didNotPlay", "completed", "didNotPlay", "completed"};
    std::string cards;
    for (int i = 0; i < 5; ++i) {
        // The comma goes before every card but the first, as JSON allows no trailing comma.
        if (i) cards += ",";
        cards += "{\"cardIndex\":" + std::to_string(i) +
                 ",\"gameId\":-1,\"matches\":" + std::to_string(matches[i]) + ",\"status\":\"" + statuses[i] +
                 "\"}";
    }
    return R"({"errorCode":0,"errorDescription":"OK","winningNumbers":[1,2,3,4,5,6,7,8,9,10],"cardResults":[)" +
           cards + R"(],"cashDrawing":true})";
}

void LoadKenoDidIWinService::OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) {
    data.SetText(ForcedSuccessAnswer());
}

}  // namespace Vexlo::Lotto::Net
