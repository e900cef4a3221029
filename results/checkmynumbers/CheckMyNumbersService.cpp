/*
 * Points the service at the check-my-numbers address, the current environment followed by a fixed
 * path, and turns a reply into ResponseVO.
 */
#include "results/checkmynumbers/CheckMyNumbersService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

CheckMyNumbersService::CheckMyNumbersService() : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + Data::ServerConstants::URL_CHECK_MY_NUMBERS);
}

std::string CheckMyNumbersService::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.CheckMyNumbersService";
}

bool CheckMyNumbersService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // A new record is made before parsing, so the previous ResponseVO is gone even when
    // deserializing returns false.
    ResponseVO = Make<CheckMyNumbersSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
