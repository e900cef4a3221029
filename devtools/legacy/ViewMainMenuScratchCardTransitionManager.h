#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
class ParticleSystem;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The bonus scratch-card fan's parts, as the old main menu's layout names them.
struct ScratchCardTransitionParts {
    static void DescribeFields(Engine::FieldTable<ScratchCardTransitionParts>& fields);

    std::shared_ptr<Engine::UI::RectTransform> EnabledContainer;
    std::shared_ptr<Engine::UI::RectTransform> CardContainer;
    std::shared_ptr<Engine::UI::RectTransform> UnlockedContainer;
    std::shared_ptr<Engine::UI::RectTransform> DisabledContainer;
    std::shared_ptr<Engine::UI::Image> EnabledGlow;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> Cards;
    std::shared_ptr<Engine::ParticleSystem> CardParticles;
};

// The old main menu's fan of bonus scratch cards: it fans in and out, swings open when the cards
// unlock, and pulses every ten seconds while it is up.
class ViewMainMenuScratchCardTransitionManager : public BaseTransitionManager,
                                                 public ScratchCardTransitionParts {
public:
    static constexpr float FIRST_PULSE_DELAY = 5.0f;
    static constexpr float PULSE_INTERVAL = 10.0f;

    explicit ViewMainMenuScratchCardTransitionManager(const ScratchCardTransitionParts& parts)
        : ScratchCardTransitionParts(parts) {}

    void Init();
    void SetActive(bool active);
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();
    std::shared_ptr<Engine::Tweening::Sequence> EnabledFan();
    // Kills all three sequences: the fan's, the swing's and the pulse's.
    void KillAllSequences();

    const std::shared_ptr<Engine::Tweening::Sequence>& PulseSequence() const { return m_PulseSequence; }

protected:
    void DisposeSelf() override;

private:
    void StartPulse(float delay);

    std::shared_ptr<Engine::Tweening::Sequence> m_EnableSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_PulseSequence;
    std::vector<Engine::Vector3> m_CardStartRot;
    std::vector<Engine::Vector2> m_CardStartPos;
    std::vector<Engine::Vector2> m_CardEndPos;
    Engine::Vector2 m_UnlockedContainerStartPos;
};

}  // namespace Vexlo::Lotto::UI
