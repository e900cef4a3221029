#include "lobby/LoadAppLobbyLayoutCommand.h"

#include "lobby/AppLobbyLoadFailure.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/LoadAppLobbyLayoutService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void LoadAppLobbyLayoutCommand::ExecuteActual() {
    std::optional<std::string> gmt;
    if (const auto& user = AppContent::Instance()->UserData()) gmt = user->GMT();
    m_Service = Make<Zomblu::Net::LoadAppLobbyLayoutService>(gmt);
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleLayoutAnswer(true); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleLayoutAnswer(false); });
    m_Service->Call();
}

void LoadAppLobbyLayoutCommand::HandleLayoutAnswer(bool succeeded) {
    auto response = m_Service->ResponseVO;
    Unhook();
    if (succeeded && response && response->ErrorCode == 0) {
        Response = response;
        CompleteCommand();
        return;
    }
    AppLobbyLoadFailure::Show(response ? response->ErrorCode : -1);
    Dispose();
}

void LoadAppLobbyLayoutCommand::Unhook() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void LoadAppLobbyLayoutCommand::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
