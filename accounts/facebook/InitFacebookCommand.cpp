/*
 * Runs the boot step: waits for a connection, then subscribes to the manager and starts it, and
 * completes when the manager reports success.
 */
#include "accounts/facebook/InitFacebookCommand.h"

#include "accounts/facebook/FacebookManager.h"
#include "framework/core/UpdateHandle.h"
#include "server/net/InternetConnectionManager.h"

namespace Vexlo::Lotto::Facebook {

InitFacebookCommand::InitFacebookCommand(std::function<void(float)> progressCallback)
    : m_ProgressCallback(std::move(progressCallback)) {}

void InitFacebookCommand::ExecuteActual() {
    auto connection = Net::InternetConnectionManager::Instance();
    if (!connection->IsConnectedToInternet()) {
        // Each offline check schedules the next, so a connection that returns may go unnoticed for
        // up to 5 seconds.
        connection->UpdateHandle()->CallLaterSeconds(5.0f, Engine::Bound(this, [this] { ExecuteActual(); }));
        return;
    }
    Initialize();
}

void InitFacebookCommand::Initialize() {
    // Subscribe before Init: with an SDK that is already initialised the event is raised inside
    // Init, and a later subscriber would miss it.
    FacebookManager::Instance()->OnInitSuccess.Add(this, &InitFacebookCommand::HandleFacebookInitSuccess);
    FacebookManager::Instance()->Init();
}

void InitFacebookCommand::HandleFacebookInitSuccess() {
    FacebookManager::Instance()->OnInitSuccess.Remove(this, &InitFacebookCommand::HandleFacebookInitSuccess);
    if (m_ProgressCallback) m_ProgressCallback(1.0f);
    CompleteCommand();
}

void InitFacebookCommand::DisposeSelf() {
    // Covers a command disposed before success arrived, and reaches for the manager only if one
    // exists.
    if (FacebookManager::InstanceExists())
        FacebookManager::Instance()->OnInitSuccess.Remove(this,
                                                          &InitFacebookCommand::HandleFacebookInitSuccess);
    m_ProgressCallback = nullptr;
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Facebook
