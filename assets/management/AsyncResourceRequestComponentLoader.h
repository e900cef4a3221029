#pragma once

#include <functional>
#include <memory>

#include "assets/management/AsyncRequestLoader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"

namespace Tarsil::AssetManagement {

// Loads a built-in layout asset, makes a new scene object of it (named without "_TProc" and "(Clone)")
// and hands its component T to the callback (none when it has none).
template <typename T>
class AsyncResourceRequestComponentLoader : public AsyncRequestLoader<T, Engine::ResourceRequest> {
public:
    AsyncResourceRequestComponentLoader(std::shared_ptr<AssetVO> assetVO,
                                        std::function<void(std::shared_ptr<T>)> completeCallback,
                                        std::function<void(float)> progressCallback)
        : AsyncRequestLoader<T, Engine::ResourceRequest>(std::move(assetVO), std::move(completeCallback),
                                                         std::move(progressCallback)) {}

protected:
    std::shared_ptr<Engine::ResourceRequest> StartRequest(const AssetVO& assetVO) override {
        return Engine::Resources::template LoadAsync<Engine::Prefab>(assetVO.RelativePath);
    }
    std::shared_ptr<T> MakeResult(const std::shared_ptr<Engine::Object>& asset) override {
        return Detail::InstantiatedComponent<T>(asset);
    }
    std::shared_ptr<Engine::ResourceRequest>& RequestField() override { return m_ResourceRequest; }
    std::shared_ptr<T>& ResultField() override { return m_Component; }

private:
    std::shared_ptr<Engine::ResourceRequest> m_ResourceRequest;
    std::shared_ptr<T> m_Component;
};

}  // namespace Tarsil::AssetManagement
