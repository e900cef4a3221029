/*
 * Builds the load-tile request from a path record and turns the reply into a fresh response
 * record. The constructor sets the address, parameters and accepted codes, and
 * ValidateResponseData later copies the main values of the reply onto the service.
 */
#include "path/load/AppLobbyTileLoadPathService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::ServerConstants;

AppLobbyTileLoadPathService::AppLobbyTileLoadPathService(const std::shared_ptr<Data::PathDataVO>& pathData)
    : LoadPathService(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_APP_LOBBY_TILE_LOAD_PATH);
    // A game id of 0 and an empty token count as not set and are left out, while "id" is sent in
    // every case, as 0 without a path record.
    if (pathData && pathData->GameId != 0) AddParam("gameId", pathData->GameId);
    if (pathData && !pathData->SharedToken.empty()) AddParam("sharedToken", pathData->SharedToken);
    AddParam("id", pathData ? pathData->PathId : 0);
    AddValidErrorCode(ServerConstants::LOTTO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::IWE_ERROR);
}

std::string AppLobbyTileLoadPathService::ToString() const {
    return "Vexlo.Lotto.Net.AppLobbyTileLoadPathService";
}

bool AppLobbyTileLoadPathService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<AppLobby::AppLobbyTileLoadPathSRVO>();
    // A rejected answer leaves the copies below as they were.
    if (!DeserializeVO(Response, data, false, true)) return false;
    Status = Response->Status;
    Type = Response->Type;
    Template = Response->Template;
    GameData = Response->GameData;
    NodeData = Response->NodeData;
    ErrorImagePath = Response->ErrorImagePath;
    return true;
}

}  // namespace Vexlo::Lotto::Net
