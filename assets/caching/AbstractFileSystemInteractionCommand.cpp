#include "assets/caching/AbstractFileSystemInteractionCommand.h"

#include <stdexcept>

namespace Tarsil::AssetManagement {

AbstractFileSystemInteractionCommand::AbstractFileSystemInteractionCommand()
    : m_AssetManager(AssetManager::Instance()) {}

std::string AbstractFileSystemInteractionCommand::ExceptionMessage() const {
    if (!Exception) return {};
    try {
        std::rethrow_exception(Exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

void AbstractFileSystemInteractionCommand::ExecuteActual() {
    // The manager of construction time may have gone since (an in-app restart): the live one ticks now.
    if (!m_AssetManager || m_AssetManager->IsDisposed() || !Engine::IsAlive(m_AssetManager->UpdateHandle()))
        m_AssetManager = AssetManager::Instance();
    m_AsyncResult = StartJob();
    // Bound to the command itself, so that a frame's checks skip it once its last owner has let go.
    m_UpdateToken = m_AssetManager->UpdateHandle()->OnUpdate.Add(
        this, &AbstractFileSystemInteractionCommand::HandleFileInteractionUpdate);
}

void AbstractFileSystemInteractionCommand::HandleFileInteractionUpdate() {
    if (!m_AsyncResult || !m_AsyncResult->IsCompleted()) return;
    if (m_AssetManager && m_AssetManager->UpdateHandle())
        m_AssetManager->UpdateHandle()->OnUpdate.Remove(m_UpdateToken);
    m_UpdateToken = 0;
    auto job = m_AsyncResult;
    OnFileInteractionComplete(*job);
}

void AbstractFileSystemInteractionCommand::OnFileInteractionComplete(const Engine::Job<FileJobResult>& job) {
    if (job.Failure()) {
        WasSuccessful = false;
        Exception = job.Failure();
    } else {
        WasSuccessful = job.Result().success;
        Exception = job.Result().failure;
        EntriesCompleted = job.Result().completed;
    }
    CompleteCommand();
}

void AbstractFileSystemInteractionCommand::DisposeSelf() {
    // A running job is not stopped: it ends on its own under the lock, holding its own inputs.
    m_AsyncResult.reset();
    if (m_UpdateToken != 0 && m_AssetManager && m_AssetManager->UpdateHandle())
        m_AssetManager->UpdateHandle()->OnUpdate.Remove(m_UpdateToken);
    m_UpdateToken = 0;
    m_AssetManager.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
