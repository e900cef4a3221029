/*
 * Builds the request for one tile and drawing date, then turns the answer into ResponseVO. The app
 * context must exist before construction, as its Environment forms the start of the URL.
 */
#include "results/checkmynumbers/CheckMyNumbersEntryService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

CheckMyNumbersEntryService::CheckMyNumbersEntryService(int32_t tileId,
                                                       const Tarsil::System::DateTime& resultDate)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + Data::ServerConstants::URL_CHECK_MY_NUMBERS_ENTRIES);
    AddParam("tileId", std::to_string(tileId));
    AddParam("resultDate", resultDate.ToString());
}

std::string CheckMyNumbersEntryService::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersEntryService";
}

bool CheckMyNumbersEntryService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Each answer gets a new object, so nothing from an earlier one remains, and a holder of the
    // old object keeps it unchanged.
    ResponseVO = Make<CheckMyNumbersEntrySRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
