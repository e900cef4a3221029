#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// An asset loading from an open bundle in the background; asset is none until it is done, and
// stays none when the bundle has no such asset (or was closed meanwhile).
class AssetBundleRequest : public AsyncOperation {
public:
    const std::shared_ptr<Object>& asset() const { return m_Asset; }

private:
    friend class AssetBundle;
    std::shared_ptr<Object> m_Asset;
};

}  // namespace Engine
