#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class RectTransform;
}
namespace Vexlo::Lotto::Data {
class GreatJobDataVO;
}

namespace Vexlo::Lotto::UI {

// Moves the great-job modal in and out: the message box rises from 1600 below, the logo drops from
// 500 above and the layout's icon grows; out, box and logo go back where they came from. The token
// particles burst each way.
class GreatJobTransitionManager : public BaseTransitionManager {
public:
    static constexpr float MESSAGE_BOX_OFFSET = -1600.0f;
    static constexpr float LOGO_OFFSET = 500.0f;

    std::shared_ptr<Engine::UI::RectTransform> MessageBox;
    std::shared_ptr<Engine::UI::RectTransform> Logo;
    std::shared_ptr<Engine::UI::RectTransform> IconVIP;
    std::shared_ptr<Engine::UI::RectTransform> Icon2X;
    std::shared_ptr<Engine::ParticleSystem> TokenParticles;

    // Keeps the laid-out places and puts the parts where the intro starts from.
    void Init(const std::shared_ptr<Data::GreatJobDataVO>& vo);
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();
    // Kills the tweens of the moving parts and forgets the record.
    void Clear();

    // The icon of the layout (VIP before 2X), or none.
    std::shared_ptr<Engine::UI::RectTransform> Icon() const;
    Engine::Vector2 MessageBoxStartPos() const { return m_MessageBoxStartPos; }
    Engine::Vector2 MessageBoxEndPos() const { return m_MessageBoxEndPos; }
    Engine::Vector2 LogoStartPos() const { return m_LogoStartPos; }
    Engine::Vector2 LogoEndPos() const { return m_LogoEndPos; }

protected:
    void DisposeSelf() override;

private:
    void PlayParticles(float delay);

    Engine::Vector2 m_MessageBoxStartPos;
    Engine::Vector2 m_MessageBoxEndPos;
    Engine::Vector2 m_LogoStartPos;
    Engine::Vector2 m_LogoEndPos;
    std::shared_ptr<Data::GreatJobDataVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI
