/*
 * Loads one past keno drawing from the server and opens the live drawing screen with it.
 * ExecuteActual starts the call, and one of the two handlers ends the command, whether or not a
 * screen was shown.
 */
#include "results/livedraw/ShowKenoPreviousLiveDrawCommand.h"

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/services/LoadKenoDrawingService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

ShowKenoPreviousLiveDrawCommand::ShowKenoPreviousLiveDrawCommand(std::shared_ptr<Data::KenoLiveDrawVO> drawVO)
    : m_DrawVO(std::move(drawVO)) {}

void ShowKenoPreviousLiveDrawCommand::ExecuteActual() {
    // Held as a member because the handlers read the reply from it after this method has returned.
    m_Service = Make<Net::LoadKenoDrawingService>(Keno::Command::PlayerGMT(), m_DrawVO);
    using Args = Tarsil::Net::RESTServiceEventArgs;
    m_Service->Call(
        Engine::Bound(this, [this](Engine::Object*, const Args&) { HandleLoadKenoDrawingSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Args&) { HandleLoadKenoDrawingFailure(); }));
}

void ShowKenoPreviousLiveDrawCommand::HandleLoadKenoDrawingSuccess() {
    // The service is gone once the command is disposed, so a reply handled after that does
    // nothing.
    if (!m_Service) return;
    if (!m_Service->IsValidResponse() || !m_Service->ResponseVO) {
        Engine::Log::Info("HandleLoadKenoDrawingSuccess - Not Valid Response");
        // A reply that arrived but can't be used takes the same path as a failed call, so the
        // player sees the error and the command still completes.
        return HandleLoadKenoDrawingFailure();
    }
    // Under maintenance the command ends with no screen and without raising the fatal error.
    if (m_Service->ResponseVO->HadMaintenanceError()) return CompleteCommand();
    Engine::Log::Info("ActualShowLiveDrawing");
    auto screen = Make<UI::ViewLiveDrawingController>(
        std::make_shared<UI::LiveDrawingInitData>(m_Service->ResponseVO, m_Service->DrawVO));
    if (const auto& content = AppContent::Instance()->ContentManager) content->Show(screen, true);
    CompleteCommand();
}

void ShowKenoPreviousLiveDrawCommand::HandleLoadKenoDrawingFailure() {
    if (!m_Service) return;
    Engine::Log::Info("HandleLoadKenoDrawingFailure");
    Net::GameServerProtocol::ShowFatalError(*m_Service, "CP_FE_HEADER", "CP_FE_UNABLE_TO_SYNC",
                                            "HandleLoadKenoDrawingFailure");
    CompleteCommand();
}

void ShowKenoPreviousLiveDrawCommand::DisposeSelf() {
    // The member is emptied before Dispose runs, so a handler called from within it would return
    // at its first check.
    if (auto service = std::move(m_Service)) service->Dispose();
    m_DrawVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
