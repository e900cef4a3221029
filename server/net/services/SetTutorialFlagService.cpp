/*
 * Sends a tutorial value and its on/off state in a 1.0 call, then parses the answer into
 * ResponseVO.
 */
#include "server/net/services/SetTutorialFlagService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SetTutorialFlagService::SetTutorialFlagService(const std::optional<std::string>& gmt,
                                               const std::optional<std::string>& email,
                                               const std::string& value, bool flag)
    : BaseLottoService(gmt, email) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SET_TUTORIAL_FLAG);
    // The query keeps this order, with the parameters common to 1.0 calls after it.
    AddParam("value", value);
    // A bool goes out as a capitalised word: the catalogue test expects true to arrive as "True".
    AddParam("flag", flag);
}

std::string SetTutorialFlagService::ToString() const {
    return "Vexlo.Lotto.Net.SetTutorialFlagService";
}

bool SetTutorialFlagService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::BaseServerDataVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
