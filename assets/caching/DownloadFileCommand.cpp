/*
 * Runs one HTTP download as a command: executing it creates the service and starts the call, and
 * the call's success or failure event stores the outcome in the members. Only then does the
 * command complete, so a completion listener can read the flag, the bytes and the error text at
 * once. Both outcomes and disposal detach the service's events through the same helper.
 */
#include "assets/caching/DownloadFileCommand.h"

#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::AssetManagement {

DownloadFileCommand::DownloadFileCommand(std::string url) : m_URL(std::move(url)) {}

float DownloadFileCommand::Progress() const {
    return m_Service ? m_Service->DownloadProgress() : 0.0f;
}

// The command's own reference is preferred because it outlasts the service's; until the success
// handler has set it, the service is asked instead.
SharedBytes DownloadFileCommand::DownloadedBytes() const {
    if (m_DownloadedBytes) return m_DownloadedBytes;
    return m_Service ? m_Service->DownloadedBytes() : nullptr;
}

void DownloadFileCommand::ExecuteActual() {
    m_Service = Make<DownloadFileRESTService>(m_URL);
    m_Service->Call(
        Engine::Bound(this, [this](Engine::Object*, const Net::RESTServiceEventArgs&) { HandleSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Net::RESTServiceEventArgs&) { HandleFailure(); }),
        Engine::Bound(this, [this](Engine::Object*,
                                   const Net::RESTServiceEventArgs&) { ::Dispatch(OnProgress, this); }),
        false);
}

void DownloadFileCommand::Unhook() {
    if (!m_Service) return;
    m_Service->OnSuccess.Clear();
    m_Service->OnFailure.Clear();
    m_Service->OnProgress.Clear();
}

void DownloadFileCommand::HandleSuccess() {
    m_ErrorReason.clear();
    m_WasDownloadedSuccessfully = true;
    // Kept here too: the call drops its copy when it disposes itself after this event.
    m_DownloadedBytes = m_Service ? m_Service->DownloadedBytes() : nullptr;
    // The result members are set and the service's events cleared before completing, because
    // listeners run from CompleteCommand read those members.
    Unhook();
    CompleteCommand();
}

void DownloadFileCommand::HandleFailure() {
    m_ErrorReason = m_Service ? m_Service->DebugLog() : std::string();
    m_WasDownloadedSuccessfully = false;
    Unhook();
    CompleteCommand();
}

void DownloadFileCommand::DisposeSelf() {
    OnProgress.Clear();
    if (m_Service) {
        // Events are cleared before the service is disposed, so nothing raised during its disposal
        // can re-enter the handlers here.
        Unhook();
        m_Service->Dispose();
        m_Service.reset();
    }
    m_DownloadedBytes.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
