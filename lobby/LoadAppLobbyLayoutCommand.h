#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Data {
class AppLobbyLayoutSRVO;
}
namespace Vexlo::Zomblu::Net {
class LoadAppLobbyLayoutService;
}

namespace Vexlo::Lotto::AppLobby {

// Fetches the layout of the lobby's main area. It completes only with a layout the server answered
// with code 0 (in Response). Any other outcome, an accepted non-zero code or a failed call alike,
// shows the lobby's load failure and ends the command without completing: a lobby without its
// layout cannot be laid out, and completing would leave the player on no screen at all.
class LoadAppLobbyLayoutCommand : public Tarsil::Command::AbstractCommand {
public:
    std::shared_ptr<Data::AppLobbyLayoutSRVO> Response;
    // Raised, after the failure is shown, when the command ends without completing.
    Engine::Event<> OnLoadFailed;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLayoutAnswer(bool succeeded);
    void Unhook();

    std::shared_ptr<Zomblu::Net::LoadAppLobbyLayoutService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
    // An answer that arrives once a restart has begun is dropped.
    AppContent::Run m_Run;
    bool DropIfTheRunEnded();
};

}  // namespace Vexlo::Lotto::AppLobby
