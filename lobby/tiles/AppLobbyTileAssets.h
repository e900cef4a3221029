#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/management/AssetManager.h"
#include "assets/management/RuntimePathConstants.h"
#include "engine/core/SceneObject.h"

namespace Vexlo::Lotto::AppLobby {

// Where the lobby's tiles get the layout assets of their overlays (named without the layout file
// ending): the asset manager's layouts in memory, unless a source is set (tests read the layout
// files of gamedata/ themselves).
class AppLobbyTileAssets {
public:
    using Source = std::function<std::shared_ptr<Engine::SceneObject>(const std::string& assetKey)>;

    AppLobbyTileAssets() = delete;

    // Back to the asset manager at the engine's reset.
    static void SetSource(Source source);
    static const Source& CurrentSource();

    // A new scene object of the layout asset and its component T; none when it cannot be made.
    template <typename T>
    static std::shared_ptr<T> Create(const std::string& assetKey) {
        if (const auto& source = CurrentSource()) {
            auto object = source(assetKey);
            return object ? object->GetComponent<T>() : nullptr;
        }
        return Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<T>(
            assetKey + Tarsil::AssetManagement::RuntimePathConstants::EXTENSION_Prefab);
    }
};

}  // namespace Vexlo::Lotto::AppLobby
