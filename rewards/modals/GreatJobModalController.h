#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/AbstractModalController.h"

namespace Engine {
class RenderTexture;
}
namespace Engine::UI {
class Label;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::UI {

class GreatJobModalContent;
class GreatJobModalInitData;

// The celebration a path's message step shows between games: it credits the step's reward tokens
// as its layout loads, shows them in the tokens, VIP or doubled layout and waits for Continue.
// Shown from a path step, Continue raises OnMessageComplete and the step closes the modal later;
// otherwise Continue closes it.
class GreatJobModalController : public AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "GreatJobModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22GreatJobAssets";
    static constexpr char AUDIO_LIBRARY[] = "LibraryAudioExternalCommon";
    static constexpr int32_t ROLLUP_SPEED = 300;
    static constexpr float MAX_ROLLUP_LENGTH = 2.0f;
    static constexpr char SOUND_PLAY_IN[] = "ZMWOOSH2.wav";
    static constexpr char SOUND_PLAY_OUT[] = "ZMWOOSH3.wav";
    static constexpr char SOUND_CONTINUE[] = "ZMBTN3.wav";

    explicit GreatJobModalController(std::shared_ptr<GreatJobModalInitData> initData);

    Engine::Event<> OnMessageComplete;

    void InitAfterPrefabLoadComplete() override;

    // Counts the label up from current to target: 300 a second, or half the gap a second when 300
    // a second would take longer than two seconds; shown with thousands separators.
    void StartTokenRollup(const std::shared_ptr<Engine::UI::Label>& label, uint64_t current, uint64_t target);
    bool IsRollingUp() const { return m_RollupLabel != nullptr; }

    const std::shared_ptr<GreatJobModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<GreatJobModalInitData>& InitData() const { return m_InitData; }
    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void SetLayout();
    void HandleContinue();
    void HandleRollupUpdate();
    void StopRollup();

    std::shared_ptr<GreatJobModalInitData> m_InitData;
    std::shared_ptr<GreatJobModalContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
    std::shared_ptr<Engine::UI::Label> m_RollupLabel;
    uint64_t m_RollupCurrent = 0;
    uint64_t m_RollupTarget = 0;
    uint64_t m_RollupSpeed = 0;
};

}  // namespace Vexlo::Lotto::UI
