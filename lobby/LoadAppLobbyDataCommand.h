#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {
class AppLobbySRVO;
class AppLobbyTileDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Zomblu::Net {
class LoadAppLobbyService;
}

namespace Vexlo::Lotto::AppLobby {

// Fetches the lobby content and stores what the rest of the app reads from it: the tile table, the
// power-prize jackpot, the player's VIP status, tokens and rewards level. The caller reads Response
// in its completion listener: none when no answer was read, otherwise the answer with its error
// code. Only an answer with code 0 is stored; an accepted non-zero code (207, with the logout
// prompt the call shows) carries empty lists, and storing them would wipe the tile table and the
// player's balance while the player is being logged out.
class LoadAppLobbyDataCommand : public Tarsil::Command::AbstractCommand {
public:
    using TileList = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;

    LoadAppLobbyDataCommand();
    // Appends the answer's main tiles to the caller's list.
    explicit LoadAppLobbyDataCommand(std::shared_ptr<TileList> tiles);

    std::shared_ptr<Data::AppLobbySRVO> Response;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleAppLobbyLoadDataSuccess();
    void HandleAppLobbyLoadDataFailure();
    void StoreGlobals();
    void ExtractJackpot();
    void Unhook();

    std::shared_ptr<TileList> m_MainTilesList;
    std::shared_ptr<Zomblu::Net::LoadAppLobbyService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
    // An answer that arrives once a restart has begun is dropped.
    AppContent::Run m_Run;
    bool DropIfTheRunEnded();
};

}  // namespace Vexlo::Lotto::AppLobby
