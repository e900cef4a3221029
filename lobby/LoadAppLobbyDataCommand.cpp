/*
 * Makes one service call for the lobby content and finishes the command from whichever listener
 * fires. Both handlers go the same way: drop the answer if the run has ended, take the response
 * out of the service, unhook, then complete. The app-wide stores are written before completion, so
 * the caller's listener already finds them filled, and the VIP status is shown after it.
 */
#include "lobby/LoadAppLobbyDataCommand.h"

#include "engine/core/Log.h"
#include "lobby/records/AppLobbySRVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/LoadAppLobbyService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

LoadAppLobbyDataCommand::LoadAppLobbyDataCommand() : m_MainTilesList(std::make_shared<TileList>()) {}

// A null list is replaced by a new one, so the success handler can insert without a check.
LoadAppLobbyDataCommand::LoadAppLobbyDataCommand(std::shared_ptr<TileList> tiles)
    : m_MainTilesList(tiles ? std::move(tiles) : std::make_shared<TileList>()) {}

void LoadAppLobbyDataCommand::ExecuteActual() {
    m_Run = AppContent::CurrentRun();
    std::optional<std::string> gmt;
    if (const auto& user = AppContent::Instance()->UserData()) gmt = user->GMT();
    m_Service = Make<Zomblu::Net::LoadAppLobbyService>(gmt);
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleAppLobbyLoadDataSuccess(); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleAppLobbyLoadDataFailure(); });
    m_Service->Call();
}

void LoadAppLobbyDataCommand::HandleAppLobbyLoadDataSuccess() {
    if (DropIfTheRunEnded()) return;
    // Read before Unhook, which lets go of the service that holds it.
    Response = m_Service->ResponseVO;
    Unhook();
    const bool stored = Response && Response->ErrorCode == 0;
    if (stored) {
        m_MainTilesList->insert(m_MainTilesList->end(), Response->MainTiles.begin(),
                                Response->MainTiles.end());
        StoreGlobals();
    }
    // Completing may dispose this command; what follows needs nothing of it.
    CompleteCommand();
    if (stored) AppContent::Instance()->ShowVipStatus();
}

void LoadAppLobbyDataCommand::HandleAppLobbyLoadDataFailure() {
    if (DropIfTheRunEnded()) return;
    Response = m_Service->ResponseVO;
    Unhook();
    CompleteCommand();
}

void LoadAppLobbyDataCommand::StoreGlobals() {
    auto app = AppContent::Instance();
    TileList all = Response->SidebarTiles;
    all.insert(all.end(), Response->MainTiles.begin(), Response->MainTiles.end());
    app->StoreTileData(all);
    ExtractJackpot();
    if (const auto& user = app->UserData()) {
        user->SetVIPStatus(Response->VIPStatus);
        user->SetTokens(Response->TokenBalance->Balance);
        user->SetTokensCreditTotal(Response->TokenBalance->CreditTotal);
    }
    app->SetRewardsDetailsData(Response->RewardsDetails);
}

void LoadAppLobbyDataCommand::ExtractJackpot() {
    auto app = AppContent::Instance();
    // The last main tile with an amount of at least 1 wins: amounts 5, 0, 9 leave 9. When no tile
    // reaches 1, the earlier jackpot stays.
    for (const auto& tile : Response->MainTiles)
        if (tile && tile->JackpotAmount >= 1) app->VevazEdedeJackpot = tile->JackpotAmount;
}

bool LoadAppLobbyDataCommand::DropIfTheRunEnded() {
    if (!m_Run.HasEnded()) return false;
    Engine::Log::Info(
        "[LoadAppLobbyDataCommand] - the run that asked for the lobby has ended; its answer is dropped");
    Unhook();
    Dispose();
    return true;
}

void LoadAppLobbyDataCommand::Unhook() {
    // Makes a second call harmless, so DisposeSelf can unhook again after a handler already has.
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void LoadAppLobbyDataCommand::DisposeSelf() {
    // The service is still held here only when no answer has been handled yet.
    if (m_Service) m_Service->Dispose();
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
