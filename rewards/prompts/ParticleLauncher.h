#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
class Camera;
class ParticleSystem;
class RenderTexture;
class Transform;
template <typename T>
class FieldTable;
namespace UI {
class RawImage;
}
}  // namespace Engine
namespace Vexlo::Lotto::Data {
class ParticleLauncherDataVO;
}

namespace Vexlo::Lotto::UI {

// A burst of token particles for a celebration: its own camera draws the chosen one of four
// particle systems into a screen-sized target, which the launcher's picture (and, when asked, a
// tinted flipped copy) shows inside the screen that made it.
class ParticleLauncher : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<ParticleLauncher>& fields);

    std::shared_ptr<Engine::Camera> ParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> ParticleRawImage;
    std::shared_ptr<Engine::UI::RawImage> ParticleRawImageFlipped;
    std::shared_ptr<Engine::ParticleSystem> TokenBottomFountain;
    std::shared_ptr<Engine::ParticleSystem> TokenBottomDoubleFountain;
    std::shared_ptr<Engine::ParticleSystem> TokenExplosion;
    std::shared_ptr<Engine::ParticleSystem> TokenShower;

    // Fills the parent, keeps the record, makes the render target and picks the effect.
    void Init(const std::shared_ptr<Engine::Transform>& parent,
              std::shared_ptr<Data::ParticleLauncherDataVO> data);
    void PlayParticles();
    void StopParticles();

    const std::shared_ptr<Engine::ParticleSystem>& ActiveParticleSystem() const {
        return m_ActiveParticleSystem;
    }
    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::ParticleLauncherDataVO> m_DataVO;
    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
    std::shared_ptr<Engine::ParticleSystem> m_ActiveParticleSystem;
};

}  // namespace Vexlo::Lotto::UI
