/*
 * Checks the connection once per run and, when there is none, schedules ExecuteActual itself. The
 * derived command makes this check again there, so the retries go on until a run finds a
 * connection or the disposal cancels the pending call.
 */
#include "shell/app/OfflineRetryCommand.h"

#include "framework/core/UpdateHandle.h"
#include "server/net/InternetConnectionManager.h"

namespace Vexlo::Lotto::Command {

bool OfflineRetryCommand::RetryLaterWhenOffline() {
    // A retry arrives here through the call this id named, which has fired by then, so the id is
    // dropped.
    m_RetryCallID = 0;
    auto monitor = Net::InternetConnectionManager::Instance();
    if (monitor->IsConnectedToInternet()) return false;
    m_Monitor = monitor;
    m_RetryCallID = monitor->UpdateHandle()->CallLaterSeconds(
        RETRY_SECONDS, Engine::Bound(this, [this] { ExecuteActual(); }));
    return true;
}

void OfflineRetryCommand::DisposeSelf() {
    if (auto monitor = m_Monitor.lock(); monitor && monitor->UpdateHandle())
        monitor->UpdateHandle()->CancelCall(m_RetryCallID);
    m_RetryCallID = 0;
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
