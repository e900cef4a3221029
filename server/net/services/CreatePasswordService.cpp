/*
 * Sends a new password and its confirmation for the current player, then parses the answer into a
 * typed record.
 */
#include "server/net/services/CreatePasswordService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CreatePasswordService::CreatePasswordService(const std::string& password, const std::string& confirmPassword)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SET_PASSWORD);
    // Both entries go out as given and are not compared here. They are separate parameters, so the
    // argument order matters: two strings can be swapped without a compile error.
    AddParam("password", password);
    AddParam("confirmPassword", confirmPassword);
}

std::string CreatePasswordService::ToString() const {
    return "Vexlo.Lotto.Net.CreatePasswordService";
}

bool CreatePasswordService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<Data::CreatePasswordSRVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
