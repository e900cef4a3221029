/*
 * Checks the connection, then either schedules itself again or copies the configuration's texts
 * into the locale manager and completes.
 */
#include "shell/app/InitCopyCommand.h"

#include "framework/core/UpdateHandle.h"
#include "server/data/AppDataVO.h"
#include "server/net/InternetConnectionManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

// Scans from left to right and consumes both characters of a match: "a", backslash, "n", "b" is
// four characters and comes out as three. A backslash at the very end, or before another
// character, is kept.
std::string InitCopyCommand::ReplaceLineBreaks(const std::string& copy) {
    std::string out;
    out.reserve(copy.size());
    for (size_t i = 0; i < copy.size(); ++i) {
        if (copy[i] == '\\' && i + 1 < copy.size() && copy[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += copy[i];
        }
    }
    return out;
}

void InitCopyCommand::ExecuteActual() {
    // The call that led here has already fired, so its id must not be kept for cancelling.
    m_RetryCallID = 0;
    auto monitor = Net::InternetConnectionManager::Instance();
    if (!monitor->IsConnectedToInternet()) {
        m_Monitor = monitor;
        m_RetryCallID =
            monitor->UpdateHandle()->CallLaterSeconds(5.0f, Engine::Bound(this, [this] { ExecuteActual(); }));
        return;
    }
    auto app = AppContent::Instance();
    // Without a configuration or a locale manager nothing is copied, yet the command still
    // completes.
    if (app->AppData && app->LocaleManager) {
        for (const auto& [key, text] : app->AppData->Copy)
            app->LocaleManager->SetCopy(key, ReplaceLineBreaks(text));
    }
    CompleteCommand();
}

void InitCopyCommand::DisposeSelf() {
    if (auto monitor = m_Monitor.lock(); monitor && monitor->UpdateHandle())
        monitor->UpdateHandle()->CancelCall(m_RetryCallID);
    m_RetryCallID = 0;
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
