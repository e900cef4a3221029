/*
 * Loads the next element of the configured path through the lotto service and keeps its node.
 * ExecuteActual serves both the lotto and the keno command; they differ in the DispatchOutcome
 * hook it calls and in how they dispose themselves.
 */
#include "path/load/LoadPathCommandLotto.h"

#include "framework/core/EventHandlerExtensions.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/LoadLottoPathService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

namespace {

std::optional<std::string> PlayerGMT() {
    const auto& user = AppContent::Instance()->UserData();
    return user ? std::optional<std::string>(user->GMT()) : std::nullopt;
}

// Gives 0 when the app data or its config is not there.
int32_t ConfiguredPathId() {
    const auto& data = AppContent::Instance()->AppData;
    return data && data->Config ? data->Config->LottoDestinationOnboardingPathId : 0;
}

}  // namespace

void LoadPathCommandLotto::ExecuteActual() {
    // The player's GMT and the path id are read when the command executes, not when it is made, so
    // values that change in between are picked up.
    m_Service = Make<Net::LoadLottoPathService>(PlayerGMT(), ConfiguredPathId());
    m_Service->Call(Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      // Set before the outcome is dispatched, so a completion
                                      // listener finds the node in place.
                                      m_Node = m_Service->LottoResponseVO->Node;
                                      DispatchOutcome(true);
                                      CompleteCommand();
                                  }),
                    Engine::Bound(this,
                                  [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                                      DispatchOutcome(false);
                                      CompleteCommand();
                                  }),
                    nullptr, true);
}

// Only the event is left to this hook. CompleteCommand stays in the callbacks, so a subclass that
// raises nothing still completes.
void LoadPathCommandLotto::DispatchOutcome(bool succeeded) {
    Dispatch(succeeded ? m_OnLoadPathComplete : m_OnLoadPathFailure, this);
}

void LoadPathCommandLotto::DisposeService() {
    if (m_Service) m_Service->Dispose();
    // m_Node holds its own shared pointer, so dropping the service does not take the node with it.
    m_Service.reset();
}

void LoadPathCommandLotto::DisposeEvents() {
    m_OnLoadPathComplete.Clear();
    m_OnLoadPathFailure.Clear();
}

void LoadPathCommandLotto::DisposeSelf() {
    DisposeService();
    DisposeEvents();
    AbstractCommand::DisposeSelf();
}

void LoadPathCommandKeno::DisposeSelf() {
    // The keno load leaves its event lists alone.
    DisposeService();
    // Calls the command base directly, because going through LoadPathCommandLotto::DisposeSelf
    // would clear the event lists.
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
