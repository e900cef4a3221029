/*
 * Loads the guest player by id alone and passes the answer to the shared sign-in reader.
 */
#include "server/net/services/LoadGuestUserDataService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SignInAnswer.h"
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
    // The empty list means that a guest sign-in adds no account or merge codes, unlike the e-mail
    // and Facebook loads. The flag is passed by address so the reader can report through this
    // service.
    return SignInAnswer::ReadPlayer(*this, ServerResponseVO, data, {}, &ShouldValidateAuth);
}

}  // namespace Vexlo::Lotto::Net
