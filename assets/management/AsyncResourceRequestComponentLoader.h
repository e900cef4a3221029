#pragma once

#include <functional>
#include <memory>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/AssetVO.h"
#include "assets/management/IAsyncAssetLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::AssetManagement {

// Loads a built-in layout asset, makes a new scene object of it (named without "_TProc" and "(Clone)")
// and hands its component T to the callback (none when it has none).
// Progress is reported every frame while the request runs; the completion callback runs once, at
// a later frame's check, and then the loader disposes itself. It keeps itself alive meanwhile.
template <typename T>
class AsyncResourceRequestComponentLoader : public Core::TAbstractDisposable, public IAsyncAssetLoader {
public:
    AsyncResourceRequestComponentLoader(std::shared_ptr<AssetVO> assetVO,
                                        std::function<void(std::shared_ptr<T>)> completeCallback,
                                        std::function<void(float)> progressCallback)
        : m_AssetVO(std::move(assetVO)),
          m_CompleteCallback(std::move(completeCallback)),
          m_ProgressCallback(std::move(progressCallback)),
          m_AssetManager(AssetManager::Instance()) {}

    void Load() override {
        if (m_Started || IsDisposed()) return;
        m_Started = true;
        Core::HoldWhileRunning(shared_from_this());
        m_ResourceRequest =
            m_AssetVO ? Engine::Resources::template LoadAsync<Engine::Prefab>(m_AssetVO->RelativePath)
                      : nullptr;
        auto handle = m_AssetManager ? m_AssetManager->UpdateHandle() : nullptr;
        if (!Engine::IsAlive(handle) || handle->IsDisposed()) {
            Finish();
            return;
        }
        m_UpdateHandle = handle;
        m_UpdateToken = handle->OnUpdate.Add(this, &AsyncResourceRequestComponentLoader::HandleOnUpdate);
    }

    // The result, once finished (until the loader is disposed, right after the callback).
    const std::shared_ptr<T>& Component() const { return m_Component; }

protected:
    void DisposeSelf() override {
        Unhook();
        m_AssetVO.reset();
        m_ResourceRequest.reset();
        m_CompleteCallback = nullptr;
        m_ProgressCallback = nullptr;
        m_AssetManager.reset();
        Core::ReleaseRunning(this);
        TAbstractDisposable::DisposeSelf();
    }

private:
    void HandleOnUpdate() {
        if (m_ProgressCallback) m_ProgressCallback(m_ResourceRequest ? m_ResourceRequest->progress() : 1.0f);
        if (!m_ResourceRequest || m_ResourceRequest->isDone()) Finish();
    }

    void Unhook() {
        if (m_UpdateToken) {
            if (auto h = m_UpdateHandle.lock()) h->OnUpdate.Remove(m_UpdateToken);
        }
        m_UpdateToken = 0;
    }

    void Finish() {
        Unhook();
        auto prefab = m_ResourceRequest
                          ? std::dynamic_pointer_cast<Engine::Prefab>(m_ResourceRequest->asset())
                          : nullptr;
        if (prefab) {
            try {
                auto instance = prefab->Instantiate();
                instance->SetName(AssetManagerUtil::SanitizeLoadedSceneObjectName(instance->name()));
                m_Component = instance->template GetComponent<T>();
            } catch (const std::exception& e) {
                Engine::Log::Error(e.what());
            }
        }
        if (m_CompleteCallback) {
            auto callback = m_CompleteCallback;
            callback(m_Component);
        }
        Dispose();
    }

    std::shared_ptr<AssetVO> m_AssetVO;
    std::function<void(std::shared_ptr<T>)> m_CompleteCallback;
    std::function<void(float)> m_ProgressCallback;
    std::shared_ptr<AssetManager> m_AssetManager;
    std::shared_ptr<Engine::ResourceRequest> m_ResourceRequest;
    std::shared_ptr<T> m_Component;
    std::weak_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    Engine::ListenerToken m_UpdateToken = 0;
    bool m_Started = false;
};

}  // namespace Tarsil::AssetManagement
