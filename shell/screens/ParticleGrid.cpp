/*
 * Lays a particle system's live particles out as a grid and renders them through a camera into a
 * texture. OnCreate sets the particle limit, OnBegin uses it to size the buffer and works out the
 * columns, and OnLateFrame rewrites the positions each frame.
 */
#include "shell/screens/ParticleGrid.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ParticleGrid>("Vexlo.Lotto.UI.ParticleGrid");
}  // namespace

void ParticleGrid::DescribeFields(Engine::FieldTable<ParticleGrid>& f) {
    f.Field("m_ParticleSystem", &ParticleGrid::m_ParticleSystem);
    f.Field("m_ParticleCamera", &ParticleGrid::m_ParticleCamera);
    f.Field("m_RenderTextureBG", &ParticleGrid::m_RenderTextureBG);
}

void ParticleGrid::OnCreate() {
    // Must come before InitRenderTexture, which reads this limit to size the buffer.
    if (m_ParticleSystem) m_ParticleSystem->main().maxParticles = MAX_PARTICLES;
}

void ParticleGrid::OnBegin() {
    InitRenderTexture();
    // A screen narrower than one column still gets one, so every particle has a row.
    m_ParticleGridColumns = std::max(1, Engine::Screen::width() / GRID_RATIO);
}

void ParticleGrid::InitRenderTexture() {
    // Without a camera there is no texture, but the particles are still arranged.
    if (m_ParticleCamera) {
        m_ParticleRenderTexture =
            Make<Engine::RenderTexture>(m_ParticleCamera->pixelWidth(), m_ParticleCamera->pixelHeight(), 24,
                                        Engine::RenderTextureFormat::ARGB32);
        m_ParticleRenderTexture->Create();
        m_ParticleCamera->SetTargetTexture(m_ParticleRenderTexture);
        if (m_RenderTextureBG) m_RenderTextureBG->SetTexture(m_ParticleRenderTexture);
    }
    // Sized once: the per-frame arrangement allocates nothing.
    m_Particles.assign(
        m_ParticleSystem ? static_cast<size_t>(std::max(0, m_ParticleSystem->main().maxParticles)) : 0, {});
}

void ParticleGrid::OnLateFrame() {
    if (!m_ParticleSystem) return;
    const int32_t n = m_ParticleSystem->GetParticles(m_Particles);
    float x = 0;
    float y = 0;
    for (int32_t i = 0; i < n; ++i) {
        // A screen 1080 pixels wide gives 1080 / 30 = 36 columns, so particle 0 opens a row at y
        // 0.15 and particle 36 the next at 0.30.
        if (i % m_ParticleGridColumns == 0) {
            x = 0;
            y += GRID_SPACING;
        }
        // The last live particle is put at y 0 but keeps its column: with 40 particles in 36
        // columns, particle 39 lands at x 0.45, y 0.
        m_Particles[static_cast<size_t>(i)].position = Engine::Vector3(x, i == n - 1 ? 0.0f : y, 0);
        x += GRID_SPACING;
    }
    // Only the first n entries are live; the buffer is sized for the maximum.
    m_ParticleSystem->SetParticles(m_Particles, n);
}

void ParticleGrid::DisposeSelf() {
    if (m_ParticleRenderTexture) m_ParticleRenderTexture->Release();
    m_ParticleRenderTexture.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
