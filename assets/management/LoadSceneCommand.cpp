/*
 * Starts an additive, asynchronous scene load and watches it through the asset manager's per-frame
 * update event. Each update either passes progress on or, once the operation is done, drops the
 * subscription and completes the command.
 */
#include "assets/management/LoadSceneCommand.h"

#include "assets/management/AssetManager.h"

namespace Tarsil::AssetManagement {

LoadSceneCommand::LoadSceneCommand(std::string sceneName, std::function<void(float)> progressCallback)
    : m_SceneName(std::move(sceneName)),
      m_ProgressCallback(std::move(progressCallback)),
      m_AssetManager(AssetManager::Instance()) {}

void LoadSceneCommand::ExecuteActual() {
    m_SceneLoader = Engine::SceneManager::LoadSceneAsync(m_SceneName, Engine::LoadSceneMode::Additive);
    auto handle = m_AssetManager ? m_AssetManager->UpdateHandle() : nullptr;
    if (Engine::IsAlive(handle) && !handle->IsDisposed())
        m_CheckToken = handle->OnUpdate.Add(this, &LoadSceneCommand::HandleOnUpdate);
}

void LoadSceneCommand::HandleOnUpdate() {
    if (!m_CheckToken) return;
    // A null operation counts as finished, so the command still ends.
    if (!m_SceneLoader || m_SceneLoader->isDone()) {
        StopCheck();
        CompleteCommand();
        return;
    }
    // Not reached in the finishing frame, so the callback gets no last call on completion.
    if (m_ProgressCallback) m_ProgressCallback(m_SceneLoader->progress());
}

void LoadSceneCommand::StopCheck() {
    if (m_CheckToken && m_AssetManager) {
        if (auto handle = m_AssetManager->UpdateHandle()) handle->OnUpdate.Remove(m_CheckToken);
    }
    m_CheckToken = 0;
}

void LoadSceneCommand::DisposeSelf() {
    StopCheck();
    m_AssetManager.reset();
    m_SceneLoader.reset();
    m_ProgressCallback = nullptr;
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::AssetManagement
