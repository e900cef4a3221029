#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "assets/management/AssetManagerUtil.h"
#include "assets/management/AssetVO.h"
#include "assets/management/IAsyncAssetLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::AssetManagement {

class AssetManager;

namespace Detail {
// The asset manager, made on first use. Defined apart: the asset manager's header includes the loaders.
std::shared_ptr<AssetManager> LoaderAssetManager();
std::shared_ptr<DelayedExecution::UpdateHandle> LoaderUpdateHandle(
    const std::shared_ptr<AssetManager>& manager);
}  // namespace Detail

// What the four asynchronous loaders share: start an engine request (a bundle's or the built-in
// resources') for the asset record, report its progress every frame while it runs, then turn its
// asset into the result and hand that to the callback once, at a later frame's check; the loader
// then disposes itself. It keeps itself alive meanwhile.
template <typename TResult, typename TRequest>
class AsyncRequestLoader : public Core::TAbstractDisposable, public IAsyncAssetLoader {
public:
    void Load() override {
        if (m_Started || IsDisposed()) return;
        m_Started = true;
        Core::HoldWhileRunning(shared_from_this());
        RequestField() = m_AssetVO ? StartRequest(*m_AssetVO) : nullptr;
        auto handle = Detail::LoaderUpdateHandle(m_AssetManager);
        if (!Engine::IsAlive(handle) || handle->IsDisposed()) {
            Finish();
            return;
        }
        m_UpdateHandle = handle;
        m_UpdateToken = handle->OnUpdate.Add(this, &AsyncRequestLoader::HandleOnUpdate);
    }

protected:
    AsyncRequestLoader(std::shared_ptr<AssetVO> assetVO,
                       std::function<void(std::shared_ptr<TResult>)> completeCallback,
                       std::function<void(float)> progressCallback)
        : m_AssetVO(std::move(assetVO)),
          m_CompleteCallback(std::move(completeCallback)),
          m_ProgressCallback(std::move(progressCallback)),
          m_AssetManager(Detail::LoaderAssetManager()) {}

    // The engine request for the record's asset; none when it cannot start.
    virtual std::shared_ptr<TRequest> StartRequest(const AssetVO& assetVO) = 0;
    // The result made of the finished request's asset (none when the request had none).
    virtual std::shared_ptr<TResult> MakeResult(const std::shared_ptr<Engine::Object>& asset) = 0;
    // Where each loader keeps the engine's pending request and the result, under its own names.
    virtual std::shared_ptr<TRequest>& RequestField() = 0;
    virtual std::shared_ptr<TResult>& ResultField() = 0;

    void DisposeSelf() override {
        Unhook();
        m_AssetVO.reset();
        RequestField().reset();
        m_CompleteCallback = nullptr;
        m_ProgressCallback = nullptr;
        m_AssetManager.reset();
        Core::ReleaseRunning(this);
        TAbstractDisposable::DisposeSelf();
    }

private:
    void HandleOnUpdate() {
        const auto& request = RequestField();
        if (m_ProgressCallback) m_ProgressCallback(request ? request->progress() : 1.0f);
        if (!request || request->isDone()) Finish();
    }

    void Unhook() {
        if (m_UpdateToken) {
            if (auto h = m_UpdateHandle.lock()) h->OnUpdate.Remove(m_UpdateToken);
        }
        m_UpdateToken = 0;
    }

    void Finish() {
        Unhook();
        if (const auto& request = RequestField()) ResultField() = MakeResult(request->asset());
        if (m_CompleteCallback) {
            auto callback = m_CompleteCallback;
            callback(ResultField());
        }
        Dispose();
    }

    std::shared_ptr<AssetVO> m_AssetVO;
    std::function<void(std::shared_ptr<TResult>)> m_CompleteCallback;
    std::function<void(float)> m_ProgressCallback;
    std::shared_ptr<AssetManager> m_AssetManager;
    std::weak_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    Engine::ListenerToken m_UpdateToken = 0;
    bool m_Started = false;
};

namespace Detail {

// A loaded asset as T, its name cleaned of "_TProc" and "(Clone)" where it has one.
template <typename T>
std::shared_ptr<T> LoadedAssetAs(const std::shared_ptr<Engine::Object>& asset) {
    auto result = std::dynamic_pointer_cast<T>(asset);
    if constexpr (requires(T & t) { t.SetName(t.name()); }) {
        if (result) result->SetName(AssetManagerUtil::SanitizeLoadedSceneObjectName(result->name()));
    }
    return result;
}

// A new scene object made of a loaded layout (named without "_TProc" and "(Clone)"), and its
// component T; none when the asset is no layout, the layout fails to build or has no T.
template <typename T>
std::shared_ptr<T> InstantiatedComponent(const std::shared_ptr<Engine::Object>& asset) {
    auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(asset);
    if (!prefab) return nullptr;
    try {
        auto instance = prefab->Instantiate();
        instance->SetName(AssetManagerUtil::SanitizeLoadedSceneObjectName(instance->name()));
        return instance->template GetComponent<T>();
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace Detail

}  // namespace Tarsil::AssetManagement
