#include "server/net/services/LoadGuestUserDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadGuestUserDataService::LoadGuestUserDataService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_GUEST_USER);
}

std::string LoadGuestUserDataService::ToString() const {
    return "Vexlo.Lotto.Net.LoadGuestUserDataService";
}

bool LoadGuestUserDataService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ServerResponseVO = Make<Data::UserDataSRVO>();
    const bool valid = DeserializeVO(ServerResponseVO, data, false, true);
    if (valid && ServerResponseVO->User) {
        AppContent::Instance()->SetUserData(ServerResponseVO->User);
        ShouldValidateAuth = ServerResponseVO->User->ShouldValidateAuth;
    }
    return valid;
}

}  // namespace Vexlo::Lotto::Net
