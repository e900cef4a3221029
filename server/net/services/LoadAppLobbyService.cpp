/*
 * Requests the lobby's content for the given player and parses the answer, with a second
 * constructor that ends in the same request as the first.
 */
#include "server/net/services/LoadAppLobbyService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Zomblu::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadAppLobbyService::LoadAppLobbyService(const std::optional<std::string>& gmt) : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_APP_LOBBY_CONTENT);
}

// Delegates with the player id alone, so both forms produce identical requests whatever the second
// argument holds.
LoadAppLobbyService::LoadAppLobbyService(const std::optional<std::string>& gmt,
                                         const std::optional<std::string>& cheatCode)
    : LoadAppLobbyService(gmt) {}

std::string LoadAppLobbyService::ToString() const {
    return "Vexlo.Zomblu.Net.LoadAppLobbyService";
}

bool LoadAppLobbyService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Made anew for each answer, so that content from an earlier load cannot remain.
    ResponseVO = Make<Vexlo::Lotto::Data::AppLobbySRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Zomblu::Net
