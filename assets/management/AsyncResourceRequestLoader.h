#pragma once

#include <functional>
#include <memory>

#include "assets/management/AsyncRequestLoader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"

namespace Tarsil::AssetManagement {

// Loads one built-in resource as T, by the asset record's relative path, and hands it to the callback
// with its name cleaned of "_TProc" and "(Clone)".
template <typename T>
class AsyncResourceRequestLoader : public AsyncRequestLoader<T, Engine::ResourceRequest> {
public:
    AsyncResourceRequestLoader(std::shared_ptr<AssetVO> assetVO,
                               std::function<void(std::shared_ptr<T>)> completeCallback,
                               std::function<void(float)> progressCallback)
        : AsyncRequestLoader<T, Engine::ResourceRequest>(std::move(assetVO), std::move(completeCallback),
                                                         std::move(progressCallback)) {}

protected:
    std::shared_ptr<Engine::ResourceRequest> StartRequest(const AssetVO& assetVO) override {
        return Engine::Resources::template LoadAsync<T>(assetVO.RelativePath);
    }
    std::shared_ptr<T> MakeResult(const std::shared_ptr<Engine::Object>& asset) override {
        return Detail::LoadedAssetAs<T>(asset);
    }
    std::shared_ptr<Engine::ResourceRequest>& RequestField() override { return m_ResourceRequest; }
    std::shared_ptr<T>& ResultField() override { return m_Asset; }

private:
    std::shared_ptr<Engine::ResourceRequest> m_ResourceRequest;
    std::shared_ptr<T> m_Asset;
};

}  // namespace Tarsil::AssetManagement
