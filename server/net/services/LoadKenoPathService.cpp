/*
 * Requests the keno path and parses the answer into a keno record that is also visible through the
 * base class. The constructor adds its own parameter and error codes to what LoadPathService has
 * set up. Canned texts can stand in for a success or a failure, and the app context can force the
 * success.
 */
#include "server/net/services/LoadKenoPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

LoadKenoPathService::LoadKenoPathService(const std::optional<std::string>& gmt, int32_t pathGameScheduleId)
    : LoadPathService(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_PATH);
    // Ids below 1 are left out: 0 or -1 sends no pathGameScheduleId, while 1 is sent.
    if (pathGameScheduleId >= 1) AddParam("pathGameScheduleId", pathGameScheduleId);
    for (int32_t code : {ServerConstants::IWE_ERROR, ServerConstants::MINIPATH_IWE_ERROR,
                         ServerConstants::LIVE_DRAWING_ERROR, ServerConstants::KENO_MAINTENANCE_ERROR,
                         ServerConstants::KENO_CHEATING_ERROR})
        AddValidErrorCode(code);
    // The switch is read once, at construction, so flipping it later affects only services created
    // afterwards.
    if (AppContent::Instance()->IsFakeEndKenoPath())
        SetOverrideBehaviour(Tarsil::Net::RESTResponseOverrideBehaviour::FORCE_SUCCESS);
}

std::string LoadKenoPathService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoPathService";
}

std::string LoadKenoPathService::ForcedSuccessAnswer() {
    std::string items;
    const char* types[] = {"Card",     "MiniPath", "Card",     "MiniPath", "Card",
                           "MiniPath", "Card",     "MiniPath", "Card"};
    for (const char* type : types) {
        // An empty string means no item has been written yet, so the first one gets no leading
        // comma.
        if (!items.empty()) items += ",";
        items += std::string(R"({"type":")") + type + R"(","completed":true})";
    }
    return R"({"errorCode":0,"errorDescription":"OK","progressBar":{"items":[)" + items +
           R"(],"type":"Daytime"}})";
}

std::string LoadKenoPathService::ForcedFailureAnswer() {
    return ServerConstants::MOCK_RESPONSE_KENO_LIVE_DRAW_ERROR;
}

void LoadKenoPathService::OverridePopulateSuccessData(Tarsil::Net::RESTResponseData& data) {
    data.SetText(ForcedSuccessAnswer());
}

void LoadKenoPathService::OverridePopulateFailureData(Tarsil::Net::RESTResponseData& data) {
    data.SetText(ForcedFailureAnswer());
}

bool LoadKenoPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    KenoResponseVO = Make<Data::LoadKenoPathSRVO>();
    // Both pointers must name the same record: code that knows only LoadPathService reads
    // ResponseVO, while keno code reads the fuller type through KenoResponseVO.
    ResponseVO = KenoResponseVO;
    return DeserializeVO(KenoResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
