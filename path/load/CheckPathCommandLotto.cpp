/*
 * Runs the server check of the configured path and reports it through one of two events.
 * ExecuteActual makes the service and binds a callback for each outcome; both callbacks raise
 * their event and then complete the command. Disposal drops the listeners and the service.
 */
#include "path/load/CheckPathCommandLotto.h"

#include "framework/core/EventHandlerExtensions.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "server/data/AppDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/CheckLottoPathService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

void CheckPathCommandLotto::ExecuteActual() {
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    const auto gmt = user ? std::optional<std::string>(user->GMT()) : std::nullopt;
    // Without app data or its config the id falls back to 0, and the call is still made.
    const int32_t pathId =
        app->AppData && app->AppData->Config ? app->AppData->Config->LottoDestinationOnboardingPathId : 0;
    m_Service = Make<Zomblu::Net::CheckLottoPathService>(gmt, pathId);
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      // The event goes out before completion, because disposal
                                      // clears the listener lists.
                                      Dispatch(m_OnCheckPathComplete, this);
                                      CompleteCommand();
                                  }),
                    Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      Dispatch(m_OnCheckPathFailure, this);
                                      CompleteCommand();
                                  }),
                    nullptr, true);
}

void CheckPathCommandLotto::DisposeService() {
    // The service is null until the command has executed, and null again after the reset, so a
    // repeated call does nothing.
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
}

void CheckPathCommandLotto::DisposeEvents() {
    m_OnCheckPathComplete.Clear();
    m_OnCheckPathFailure.Clear();
}

void CheckPathCommandLotto::DisposeSelf() {
    DisposeEvents();
    DisposeService();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
