/*
 * Answers shader requests by name from a static map that fills on first use.
 */
#include "assets/management/AbstractAssetPlatformSwapper.h"

#include "engine/core/EngineReset.h"

namespace Tarsil::AssetManagement {

std::map<std::string, std::shared_ptr<Engine::Shader>> AbstractAssetPlatformSwapper::sz_ShaderLookup;

namespace {
// The map outlives a run of the engine, so without this the next run would be handed shaders of
// the ended one.
const Engine::OnEngineReset s_Reset{[] { AbstractAssetPlatformSwapper::sz_ShaderLookup.clear(); }};
}  // namespace

std::shared_ptr<Engine::Shader> AbstractAssetPlatformSwapper::GetCachedShader(const std::string& shaderName) {
    if (auto it = sz_ShaderLookup.find(shaderName); it != sz_ShaderLookup.end()) return it->second;
    auto shader = Engine::Shader::Find(shaderName);
    sz_ShaderLookup.emplace(shaderName, shader);
    return shader;
}

}  // namespace Tarsil::AssetManagement
