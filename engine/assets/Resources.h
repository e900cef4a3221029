#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/Object.h"

namespace Engine {

// The engine's built-in resources: the files of the folder "Resources" beside the executable (a
// setting: SetRootPath). A resource is found by its path under that folder, with or without its
// extension ("InitialAssetLibraries/ANDROID/TIAssetManagerVO" finds TIAssetManagerVO.txt), and
// loaded as the kind asks, once: later loads return the same object until UnloadUnusedAssets
// releases what nothing else holds.
class Resources {
public:
    // The folder; by default "Resources" beside the executable. The engine's reset restores it.
    static const std::string& RootPath();
    static void SetRootPath(const std::string& path);

    // None when there is no such resource or its bytes are no such asset; a broken prefab document
    // throws PrefabLoadError.
    static std::shared_ptr<Object> Load(const std::string& path, AssetKind kind = AssetKind::Any);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, AssetKindOf<T>()));
    }
    // The same over frames; a broken prefab document is logged and gives none.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path,
                                                      AssetKind kind = AssetKind::Any);
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        return LoadAsync(path, AssetKindOf<T>());
    }
    // The file a path names, or "" when there is none.
    static std::string FindFile(const std::string& path, AssetKind kind = AssetKind::Any);

    // Releases the loaded resources that nothing outside the engine holds.
    static void UnloadUnusedAssets();
    // Releases asked for since the engine's last reset.
    static uint64_t UnloadUnusedAssetsCount();
};

}  // namespace Engine
