/*
 * Makes one service call for the lobby layout and sends both results through a single handler. An
 * accepted layout is stored in Response and completes the command; any other answer shows the
 * failure, raises OnLoadFailed and disposes, in that order. An answer for an ended run raises
 * neither event.
 */
#include "lobby/LoadAppLobbyLayoutCommand.h"

#include "engine/core/Log.h"
#include "lobby/AppLobbyLoadFailure.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/LoadAppLobbyLayoutService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void LoadAppLobbyLayoutCommand::ExecuteActual() {
    m_Run = AppContent::CurrentRun();
    std::optional<std::string> gmt;
    if (const auto& user = AppContent::Instance()->UserData()) gmt = user->GMT();
    m_Service = Make<Zomblu::Net::LoadAppLobbyLayoutService>(gmt);
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleLayoutAnswer(true); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleLayoutAnswer(false); });
    m_Service->Call();
}

void LoadAppLobbyLayoutCommand::HandleLayoutAnswer(bool succeeded) {
    if (DropIfTheRunEnded()) return;
    // Held locally because Unhook drops the service before the answer is judged.
    auto response = m_Service->ResponseVO;
    Unhook();
    if (succeeded && response && response->ErrorCode == 0) {
        Response = response;
        CompleteCommand();
        return;
    }
    // No response gives -1; otherwise the answer's own code is passed on, so 207 reaches Show and
    // opens no dialog.
    AppLobbyLoadFailure::Show(response ? response->ErrorCode : -1);
    OnLoadFailed.Invoke(this, Engine::EventArgs::Empty);
    // Follows the event because DisposeSelf clears its listeners.
    Dispose();
}

bool LoadAppLobbyLayoutCommand::DropIfTheRunEnded() {
    if (!m_Run.HasEnded()) return false;
    Engine::Log::Info(
        "[LoadAppLobbyLayoutCommand] - the run that asked for the lobby has ended; its answer is dropped");
    Unhook();
    Dispose();
    return true;
}

void LoadAppLobbyLayoutCommand::Unhook() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void LoadAppLobbyLayoutCommand::DisposeSelf() {
    OnLoadFailed.Clear();
    if (m_Service) m_Service->Dispose();
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
