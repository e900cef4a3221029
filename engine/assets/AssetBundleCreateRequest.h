#pragma once

#include <memory>

#include "engine/core/SceneManager.h"

namespace Engine {

class AssetBundle;

// An asset bundle opening in the background; assetBundle is none until it is done, and stays none
// when the file is missing or no bundle.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_Bundle; }

private:
    friend class AssetBundle;
    std::shared_ptr<AssetBundle> m_Bundle;
};

}  // namespace Engine
