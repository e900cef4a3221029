/*
 * Gets the next node of a tile's path, either from a canned JSON answer held in the path record or
 * from the load-tile service. Both routes pass the response through PopulateProperties, raise the
 * completion event and then complete the command. A failure raises the other event and leaves the
 * result members unchanged.
 */
#include "path/load/LoadPathCommandAppLobbyTile.h"

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "path/data/PathElementDataVO.h"
#include "path/load/AppLobbyTileLoadPathService.h"

namespace Vexlo::Lotto::Path {

// The node starts as an empty element, so Node() is not null before an answer has arrived.
LoadPathCommandAppLobbyTile::LoadPathCommandAppLobbyTile(std::shared_ptr<Data::PathDataVO> pathData)
    : m_PathData(std::move(pathData)), m_Node(Make<Data::PathElementDataVO>()) {}

void LoadPathCommandAppLobbyTile::ExecuteActual() {
    // This branch raises its event before ExecuteActual returns, so listeners must be attached
    // before the command is executed.
    if (m_PathData && !m_PathData->MockLoadTileResponse.empty()) {
        auto response = Make<AppLobby::AppLobbyTileLoadPathSRVO>();
        try {
            response->Serialization()->DeserializeFromJSONString(m_PathData->MockLoadTileResponse);
        } catch (const std::exception& e) {
            // A canned answer that does not read is a failed load, as a broken server answer is.
            Engine::Log::Error(std::string("[LoadPathCommandAppLobbyTile] - MockLoadTileResponse: ") +
                               e.what());
            Dispatch(m_OnLoadPathFailure, this);
            CompleteCommand();
            return;
        }
        PopulateProperties(*response);
        Dispatch(m_OnLoadPathComplete, this);
        CompleteCommand();
        return;
    }
    m_Service = Make<Net::AppLobbyTileLoadPathService>(m_PathData);
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      // m_Service is held by its base type; the cast holds because
                                      // the only object assigned to it is the tile service made
                                      // above.
                                      auto& service =
                                          static_cast<Net::AppLobbyTileLoadPathService&>(*m_Service);
                                      // The results are copied before the event, as listeners read
                                      // them inside their handlers.
                                      PopulateProperties(*service.Response);
                                      Dispatch(m_OnLoadPathComplete, this);
                                      CompleteCommand();
                                  }),
                    Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      Dispatch(m_OnLoadPathFailure, this);
                                      CompleteCommand();
                                  }),
                    nullptr, true);
}

void LoadPathCommandAppLobbyTile::PopulateProperties(const AppLobby::AppLobbyTileLoadPathSRVO& response) {
    m_Status = response.Status;
    m_Node = response.NodeData;
    m_ErrorImagePath = response.ErrorImagePath;
    // Updates the path record in place. The provider hands the same record to each command it
    // makes, so later loads see the change too.
    if (response.TileData && m_PathData) m_PathData->Update(*response.TileData);
    // Reading has already put the type in place of an empty template, so an answer of type "bingo"
    // without a template arrives here with "bingo" as its template.
    m_Type = response.Template && !response.Template->empty() ? response.Template : response.Type;
}

void LoadPathCommandAppLobbyTile::DisposeService() {
    // A canned answer makes no service, so there may be nothing to dispose.
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
}

void LoadPathCommandAppLobbyTile::DisposeEvents() {
    m_OnLoadPathComplete.Clear();
    m_OnLoadPathFailure.Clear();
}

void LoadPathCommandAppLobbyTile::DisposeSelf() {
    DisposeService();
    DisposeEvents();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
