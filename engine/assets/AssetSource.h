#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/core/Object.h"

namespace Engine {

// Where a document's asset references are looked up: the bundle it came from, or the built-in
// resources.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The asset of that name as the kind asks; none when there is no such asset.
    virtual std::shared_ptr<Object> LoadAssetObject(const std::string& name, AssetKind kind) = 0;
    // For messages: "bundle <name>" or "built-in resources".
    virtual std::string SourceName() const = 0;
};

}  // namespace Engine
