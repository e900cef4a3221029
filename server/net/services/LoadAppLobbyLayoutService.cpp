/*
 * Requests the layout of the lobby for the given player and parses the answer into a typed record.
 */
#include "server/net/services/LoadAppLobbyLayoutService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Zomblu::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

// The class lives in another namespace than its base; the bare base name still resolves here
// because a derived class inherits it.
LoadAppLobbyLayoutService::LoadAppLobbyLayoutService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_APP_LOBBY_LAYOUT);
}

std::string LoadAppLobbyLayoutService::ToString() const {
    return "Vexlo.Zomblu.Net.LoadAppLobbyLayoutService";
}

bool LoadAppLobbyLayoutService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Vexlo::Lotto::Data::AppLobbyLayoutSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Zomblu::Net
