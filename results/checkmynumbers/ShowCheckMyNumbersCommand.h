#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersService;

// Opens check my numbers: marks the menu items of the lobby's power-prize tile, fetches the menu
// and hands the menu screen to the content manager. Completes once the screen is handed over (it
// does not wait for it to load), or after a failed call, which shows the simple error.
class ShowCheckMyNumbersCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowCheckMyNumbersCommand() = default;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    // The first lobby tile in table order with a jackpot of 1 or more; an empty tile (id 0) when
    // there is none.
    void RetrievePowePrizeTileData();
    void HandleSuccess();
    void HandleFailure();
    void Unhook();

    std::shared_ptr<Data::AppLobbyTileDataVO> m_VevazEdedeTileData;
    std::shared_ptr<CheckMyNumbersService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
