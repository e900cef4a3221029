#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Camera;
class RenderTexture;
template <typename T>
class FieldTable;
namespace UI {
class RawImage;
}
}  // namespace Engine

namespace Vexlo::Lotto::UI {

// A background effect: the particles of a particle system set out in rows every frame, as many to
// a row as the screen is wide in 30-pixel columns, shown through the particle camera's texture.
class ParticleGrid : public Tarsil::Core::TBehaviour {
public:
    static constexpr float GRID_SPACING = 0.15f;
    static constexpr int32_t GRID_RATIO = 30;
    static constexpr int32_t MAX_PARTICLES = 3000;

    static void DescribeFields(Engine::FieldTable<ParticleGrid>& fields);

    std::shared_ptr<Engine::ParticleSystem> m_ParticleSystem;
    std::shared_ptr<Engine::Camera> m_ParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> m_RenderTextureBG;

    int32_t ParticleGridColumns() const { return m_ParticleGridColumns; }
    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }

    void OnCreate() override;
    void OnBegin() override;
    void OnLateFrame() override;

protected:
    void DisposeSelf() override;

private:
    void InitRenderTexture();

    std::vector<Engine::ParticleSystem::Particle> m_Particles;
    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
    int32_t m_ParticleGridColumns = 1;
};

}  // namespace Vexlo::Lotto::UI
