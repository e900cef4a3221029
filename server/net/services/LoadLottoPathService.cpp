/*
 * Requests a lotto path, either by path id alone or narrowed by a set item id, and parses the
 * answer into a lotto record that the base class can see as well. Both constructors share one
 * setup through delegation.
 */
#include "server/net/services/LoadLottoPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadLottoPathService::LoadLottoPathService(const std::optional<std::string>& gmt, int32_t pathId)
    : LoadPathService(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_DS_LOAD_LOTTO_PATH);
    // The id is sent whatever its value, unlike in the keno path request, which drops ids below 1.
    AddParam("pathGameScheduleId", pathId);
    AddValidErrorCode(ServerConstants::LOTTO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::IWE_ERROR);
}

LoadLottoPathService::LoadLottoPathService(const std::optional<std::string>& gmt, int32_t pathId,
                                           int32_t gameId)
    : LoadLottoPathService(gmt, pathId) {
    // The delegated constructor has already run, so this adds to a complete request: pathId 12 and
    // gameId 5 send pathGameScheduleId 12 and pathGameSetItemId 5.
    AddParam("pathGameSetItemId", gameId);
    AddValidErrorCode(ServerConstants::LOTTO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::IWE_ERROR);
}

std::string LoadLottoPathService::ToString() const {
    return "Vexlo.Lotto.Net.LoadLottoPathService";
}

bool LoadLottoPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    LottoResponseVO = Make<Data::LoadLottoPathSRVO>();
    // Keeps the base pointer on the same record, so readers of either field see one answer.
    ResponseVO = LottoResponseVO;
    return DeserializeVO(LottoResponseVO, data, false, true);
}

void LoadLottoPathService::OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) {
    data.SetText(R"({"errorCode": 207,"errorDescription": "Please log back into the app."})");
}

}  // namespace Vexlo::Lotto::Net
