#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::AssetManagement {

// Base of the layout components that adapt their object to the current asset mode when the engine
// creates them. Shaders they use are looked up once by name and shared.
class AbstractAssetPlatformSwapper : public Core::TBehaviour {
public:
    // Shader name to shader, none included: a name the engine does not know is asked for once.
    static std::map<std::string, std::shared_ptr<Engine::Shader>> sz_ShaderLookup;

    static std::shared_ptr<Engine::Shader> GetCachedShader(const std::string& shaderName);

    virtual void UpdateShaders() {}
    virtual void SwapShader(const std::shared_ptr<Engine::SceneObject>& sceneObject) {}

protected:
    AbstractAssetPlatformSwapper() = default;
};

}  // namespace Tarsil::AssetManagement
