/*
 * Asks the server to check the keno path and completes once the service reports success or
 * failure, leaving the answer in Response.
 */
#include "games/keno/clock/CheckKenoPathCommand.h"

#include "server/data/UserDataVO.h"
#include "server/net/services/CheckKenoPathService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

void CheckKenoPathCommand::ExecuteActual() {
    auto app = Lotto::AppContent::Instance();
    // Stays empty when there is no user data, and the service is then created without a value.
    std::optional<std::string> gmt;
    if (app->UserData()) gmt = app->UserData()->GMT();
    m_Service = Make<Lotto::Net::CheckKenoPathService>(gmt);
    // Both handlers are in place before Call, so a quick answer isn't lost.
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { Finish(true); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { Finish(false); });
    m_Service->Call();
}

void CheckKenoPathCommand::Finish(bool success) {
    // Response is never left null: a failure or a missing answer gives an empty object. It must be
    // read before Unhook drops the service.
    Response = success && m_Service && m_Service->ResponseVO ? m_Service->ResponseVO
                                                             : Make<Lotto::Data::CheckKenoPathSRVO>();
    // The results are set before CompleteCommand, so whoever it notifies can read them.
    m_WasSuccessful = success;
    m_IsComplete = true;
    Unhook();
    CompleteCommand();
}

void CheckKenoPathCommand::Unhook() {
    // Lets DisposeSelf call this again after Finish. Disposal during a call removes the handlers,
    // so Finish no longer runs.
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void CheckKenoPathCommand::DisposeSelf() {
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
