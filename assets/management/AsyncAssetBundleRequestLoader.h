/*
 * Fills in the steps of AsyncRequestLoader for an asset used directly, with no scene object made
 * from it. Load starts the bundle request, the base polls it on updates, and MakeResult converts
 * the finished asset before the callback runs. The loader shares ownership of the bundle until it
 * is disposed.
 */
#pragma once

#include <functional>
#include <memory>

#include "assets/management/AsyncRequestLoader.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"

namespace Tarsil::AssetManagement {

// Loads one asset of an open bundle as T, by the asset record's relative path, and hands it to the callback
// with its name cleaned of "_TProc" and "(Clone)".
template <typename T>
class AsyncAssetBundleRequestLoader : public AsyncRequestLoader<T, Engine::AssetBundleRequest> {
public:
    AsyncAssetBundleRequestLoader(std::shared_ptr<AssetVO> assetVO,
                                  std::shared_ptr<Engine::AssetBundle> assetBundle,
                                  std::function<void(std::shared_ptr<T>)> completeCallback,
                                  std::function<void(float)> progressCallback)
        : AsyncRequestLoader<T, Engine::AssetBundleRequest>(std::move(assetVO), std::move(completeCallback),
                                                            std::move(progressCallback)),
          m_AssetBundle(std::move(assetBundle)) {}

protected:
    // A null bundle gives no request; the base then reports progress 1 at its next update and
    // passes null to the callback.
    std::shared_ptr<Engine::AssetBundleRequest> StartRequest(const AssetVO& assetVO) override {
        return m_AssetBundle ? m_AssetBundle->template LoadAssetAsync<T>(assetVO.RelativePath) : nullptr;
    }
    // An asset of another type than T yields null. The cleaned name is set on the loaded asset
    // itself, not on a copy.
    std::shared_ptr<T> MakeResult(const std::shared_ptr<Engine::Object>& asset) override {
        return Detail::LoadedAssetAs<T>(asset);
    }

    std::shared_ptr<Engine::AssetBundleRequest>& RequestField() override { return m_AssetBundleRequest; }
    std::shared_ptr<T>& ResultField() override { return m_Asset; }

    // Drops the bundle before the base ends the loader's hold on itself.
    void DisposeSelf() override {
        m_AssetBundle.reset();
        AsyncRequestLoader<T, Engine::AssetBundleRequest>::DisposeSelf();
    }

private:
    std::shared_ptr<Engine::AssetBundle> m_AssetBundle;
    std::shared_ptr<Engine::AssetBundleRequest> m_AssetBundleRequest;
    // Stays set after disposal, unlike the request, which the base resets.
    std::shared_ptr<T> m_Asset;
};

}  // namespace Tarsil::AssetManagement
