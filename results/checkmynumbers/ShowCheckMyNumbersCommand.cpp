/*
 * Runs the request that opens the menu. ExecuteActual picks the power-prize tile, hooks both
 * service events and starts the call; the handler that fires then unhooks and completes the
 * command. The chosen tile is held in between, because HandleSuccess compares its id with those of
 * the menu items.
 */
#include "results/checkmynumbers/ShowCheckMyNumbersCommand.h"

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "results/checkmynumbers/CheckMyNumbersMenuInitData.h"
#include "results/checkmynumbers/CheckMyNumbersService.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMenuController.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void ShowCheckMyNumbersCommand::ExecuteActual() {
    RetrievePowePrizeTileData();
    m_Service = Make<CheckMyNumbersService>();
    // Both listeners are added before Call, so an answer that arrives during Call is still
    // handled.
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleSuccess(); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleFailure(); });
    m_Service->Call();
}

void ShowCheckMyNumbersCommand::RetrievePowePrizeTileData() {
    m_VevazEdedeTileData.reset();
    for (const auto& [id, tile] : AppContent::Instance()->LobbyTileData()) {
        if (tile && tile->JackpotAmount >= 1) {
            m_VevazEdedeTileData = tile;
            break;
        }
    }
    if (!m_VevazEdedeTileData) {
        Engine::Log::Error("VevazEdede tile data not found.");
        // An empty tile keeps the pointer set, so HandleSuccess can read TileID without a check.
        m_VevazEdedeTileData = Make<Data::AppLobbyTileDataVO>();
    }
}

void ShowCheckMyNumbersCommand::HandleSuccess() {
    CheckMyNumbersMenuInitData::Items tiles;
    // The tiles are taken out before Unhook, which resets m_Service; with no response the list
    // stays empty.
    if (m_Service->ResponseVO) tiles = m_Service->ResponseVO->Tiles;
    Unhook();
    for (const auto& item : tiles)
        if (item) item->IsVevazEdede = item->TileId == m_VevazEdedeTileData->TileID;
    auto app = AppContent::Instance();
    auto menu = Make<ViewCheckMyNumbersMenuController>(Make<CheckMyNumbersMenuInitData>(tiles));
    if (app->ContentManager) app->ContentManager->Show(menu, false);
    CompleteCommand();
}

void ShowCheckMyNumbersCommand::HandleFailure() {
    Unhook();
    AppContent::Instance()->ShowSimpleError();
    CompleteCommand();
}

void ShowCheckMyNumbersCommand::Unhook() {
    // DisposeSelf also calls this after a handler has run; m_Service is then null and nothing is
    // removed twice.
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void ShowCheckMyNumbersCommand::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    Unhook();
    m_VevazEdedeTileData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
