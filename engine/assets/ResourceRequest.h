#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// A built-in resource loading in the background; asset is none until it is done, and stays none
// when there is no such resource.
class ResourceRequest : public AsyncOperation {
public:
    const std::shared_ptr<Object>& asset() const { return m_Asset; }

private:
    friend class Resources;
    std::shared_ptr<Object> m_Asset;
};

}  // namespace Engine
