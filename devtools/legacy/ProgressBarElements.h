#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class Camera;
class ParticleSystem;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class ProgressBarElementVO;
}

namespace Vexlo::Lotto::UI {

// One element along the older progress bar: it plays its reached animation once.
class AbstractProgressBarElement : public Tarsil::Core::TBehaviour {
public:
    bool IsComplete() const;
    void SetDataVO(std::shared_ptr<Data::ProgressBarElementVO> data) { m_DataVO = std::move(data); }
    bool HasAnimatedToComplete() const { return m_HasAnimatedToComplete; }

    virtual void OnComplete() {}
    // Draws attention to the element as the next reward, then calls onComplete (at once here).
    virtual void OnShowNextReward(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }

protected:
    void Place(const std::shared_ptr<Engine::Transform>& parent, float scale);
    // True the first time only.
    bool FirstCompletion();

    std::shared_ptr<Data::ProgressBarElementVO> m_DataVO;
    bool m_HasAnimatedToComplete = false;
};

class ProgressBarBlankElement : public AbstractProgressBarElement {
public:
    std::shared_ptr<Engine::UI::Image> Divider;
    void Init(std::shared_ptr<Data::ProgressBarElementVO> data,
              const std::shared_ptr<Engine::Transform>& parent, bool hasDivider);
    void OnComplete() override;
};

class ProgressBarBonusElement : public AbstractProgressBarElement {
public:
    std::shared_ptr<Engine::UI::Image> CompleteIcon;
    std::shared_ptr<Engine::UI::Label> BonusAmountLbl;
    void Init(std::shared_ptr<Data::ProgressBarElementVO> data,
              const std::shared_ptr<Engine::Transform>& parent,
              std::shared_ptr<ProgressBarBlankElement> parentBlankElement, float aspectRatio);
    void OnComplete() override;
    void OnShowNextReward(std::function<void()> onComplete) override;

private:
    std::shared_ptr<ProgressBarBlankElement> m_ParentBlankElement;
};

class ProgressBarVIPElement : public AbstractProgressBarElement {
public:
    std::shared_ptr<Engine::SceneObject> MainBG;
    std::shared_ptr<Engine::UI::Image> CompleteBG;
    std::shared_ptr<Engine::UI::Label> VIPLbl;
    void Init(std::shared_ptr<Data::ProgressBarElementVO> data,
              const std::shared_ptr<Engine::Transform>& parent);
    void OnComplete() override;
};

// The older bar's filler: animates the bar from its last level to the share of complete elements,
// with a particle trail at the leading edge, and lets the elements it passes play their reached
// animation. Nothing in the app places it.
class ProgressBarFiller : public Tarsil::Core::TBehaviour {
public:
    static constexpr float CAP_SECONDS = 0.125f;
    static constexpr float FILL_SECONDS = 1.5f;

    std::shared_ptr<Engine::UI::Image> LeftCap, RightCap, Filler;
    std::shared_ptr<Engine::Camera> ParticleCamera;
    std::shared_ptr<Engine::ParticleSystem> FillParticles;
    std::shared_ptr<Engine::UI::RawImage> FillRenderRawImage;

    // An elementCount below 1 is logged and completes at once.
    void Fill(std::vector<std::shared_ptr<AbstractProgressBarElement>> completeElements, int elementCount,
              std::shared_ptr<AbstractProgressBarElement> nextElement, std::function<void()> onComplete);
    void StopParticles();
    void HandleOnComplete();

    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }
    float TotalPercent() const { return m_TotalPercent; }

    void OnCreate() override;

protected:
    void DisposeSelf() override;

private:
    void SetupParticles();
    void SetEmission(bool on);

    struct FillState {
        float fillAmount = 0;
        float fillDuration = 0;
        float filler = 0;
        std::vector<std::shared_ptr<AbstractProgressBarElement>> completeElements;
        int32_t completeElementIndex = 0;
        std::shared_ptr<AbstractProgressBarElement> nextElement;
        bool hasFilleAmount = false;
    };

    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
    // The emission module of FillParticles, which this filler holds.
    Engine::ParticleSystem::EmissionModule* m_ParticleEmissions = nullptr;
    std::function<void()> m_OnComplete;
    Engine::Vector2 m_FillerSize;
    float m_TotalPercent = 0;
};

}  // namespace Vexlo::Lotto::UI
