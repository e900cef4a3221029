/*
 * Routes a particle camera into a UI image through a render texture that this component creates.
 * OnBegin settles the size, creates the texture and only then links it to camera and image;
 * DisposeSelf undoes this in reverse.
 */
#include "framework/ui/UIParticleRenderTexture.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<UIParticleRenderTexture>(
    "Tarsil.UGUI.UIParticleRenderTexture", [](Engine::FieldTable<UIParticleRenderTexture>& f) {
        f.Field("m_ParticleCamera", &UIParticleRenderTexture::m_ParticleCamera);
        f.Field("m_RenderTextureBG", &UIParticleRenderTexture::m_RenderTextureBG);
        f.Field("m_RenderTextureSize", &UIParticleRenderTexture::m_RenderTextureSize);
    });

}  // namespace

void UIParticleRenderTexture::OnBegin() {
    Engine::Vector2 size = m_RenderTextureSize;
    // Only an exact (0, 0) means the camera's size; a size with one axis set is used as given.
    if (size == Engine::Vector2{} && m_ParticleCamera)
        size = {static_cast<float>(m_ParticleCamera->pixelWidth()),
                static_cast<float>(m_ParticleCamera->pixelHeight())};
    CreateRenderTexture(24, Engine::RenderTextureFormat::ARGB32, size);
    LinkComponenets();
}

void UIParticleRenderTexture::CreateRenderTexture(int32_t depth, Engine::RenderTextureFormat format,
                                                  Engine::Vector2 size) {
    // The sign is dropped and the fraction cut off: (-300.7, 200.2) gives 300 by 200 pixels.
    m_ParticleRenderTexture = Make<Engine::RenderTexture>(
        static_cast<int32_t>(std::abs(size.x)), static_cast<int32_t>(std::abs(size.y)), depth, format);
    m_ParticleRenderTexture->Create();
}

void UIParticleRenderTexture::LinkComponenets() {
    if (m_ParticleCamera) m_ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
    if (m_RenderTextureBG) m_RenderTextureBG->SetTexture(m_ParticleRenderTexture);
}

void UIParticleRenderTexture::DisposeSelf() {
    if (m_ParticleRenderTexture) {
        // The camera is unlinked before the release, and only if it still renders into this
        // texture, so a target set by other code stays.
        if (m_ParticleCamera && m_ParticleCamera->targetTexture() == m_ParticleRenderTexture)
            m_ParticleCamera->SetTargetTexture(nullptr);
        // Frees the texture's memory even while others, such as the raw image, still hold the
        // object.
        m_ParticleRenderTexture->Release();
    }
    m_ParticleRenderTexture.reset();
    m_ParticleCamera.reset();
    m_RenderTextureBG.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::UGUI
