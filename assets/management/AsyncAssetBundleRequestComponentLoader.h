/*
 * Supplies the bundle-specific steps for AsyncRequestLoader, which drives them: Load calls
 * StartRequest, and once the request is done MakeResult builds the object and the callback gets
 * its component. The base reaches the request and result through the two field accessors. The
 * bundle reference is held from construction until disposal.
 */
#pragma once

#include <functional>
#include <memory>

#include "assets/management/AsyncRequestLoader.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"

namespace Tarsil::AssetManagement {

// Loads a layout asset of an open bundle, makes a new scene object of it (named without "_TProc" and
// "(Clone)") and hands its component T to the callback (none when it has none).
template <typename T>
class AsyncAssetBundleRequestComponentLoader : public AsyncRequestLoader<T, Engine::AssetBundleRequest> {
public:
    AsyncAssetBundleRequestComponentLoader(std::shared_ptr<AssetVO> assetVO,
                                           std::shared_ptr<Engine::AssetBundle> assetBundle,
                                           std::function<void(std::shared_ptr<T>)> completeCallback,
                                           std::function<void(float)> progressCallback)
        : AsyncRequestLoader<T, Engine::AssetBundleRequest>(std::move(assetVO), std::move(completeCallback),
                                                            std::move(progressCallback)),
          m_AssetBundle(std::move(assetBundle)) {}

protected:
    // Asks for a Prefab rather than T, since the component exists only on an object made from the
    // layout. Without a bundle there is no request, and the callback receives null.
    std::shared_ptr<Engine::AssetBundleRequest> StartRequest(const AssetVO& assetVO) override {
        return m_AssetBundle ? m_AssetBundle->template LoadAssetAsync<Engine::Prefab>(assetVO.RelativePath)
                             : nullptr;
    }
    std::shared_ptr<T> MakeResult(const std::shared_ptr<Engine::Object>& asset) override {
        return Detail::InstantiatedComponent<T>(asset);
    }

    // Returned by reference because the base assigns and resets the field through it.
    std::shared_ptr<Engine::AssetBundleRequest>& RequestField() override { return m_AssetBundleRequest; }
    std::shared_ptr<T>& ResultField() override { return m_Component; }

    // The base call comes last because it ends the hold that keeps a running loader alive.
    void DisposeSelf() override {
        m_AssetBundle.reset();
        AsyncRequestLoader<T, Engine::AssetBundleRequest>::DisposeSelf();
    }

private:
    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    std::shared_ptr<Engine::AssetBundleRequest> m_AssetBundleRequest;
    // Disposal doesn't clear this, so a loader that is still referenced keeps its component
    // referenced too.
    std::shared_ptr<T> m_Component;
};

}  // namespace Tarsil::AssetManagement
