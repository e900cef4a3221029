#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::UGUI {

// Shows what a particle camera sees inside the UI: before its first frame it makes a render texture
// (the given size, or the camera's pixel size for (0, 0)), renders the camera into it and draws it
// with the raw image. The texture is released when the component goes.
class UIParticleRenderTexture : public Core::TBehaviour {
public:
    std::shared_ptr<Engine::Camera> m_ParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> m_RenderTextureBG;
    Engine::Vector2 m_RenderTextureSize;

    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void CreateRenderTexture(int32_t depth, Engine::RenderTextureFormat format, Engine::Vector2 size);
    void LinkComponenets();

    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
};

}  // namespace Tarsil::UGUI
