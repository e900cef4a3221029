#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
template <typename T>
class FieldTable;
class Camera;
class ParticleSystem;
class RenderTexture;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class VideoAdBookendVO;
}

namespace Vexlo::Lotto::UI {

// The bookend's layout: the sliding panel with its message, the bar with its ball and the trail.
class ViewVideoAdBookendContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewVideoAdBookendContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> SliderContainer;
    std::shared_ptr<Engine::UI::RectTransform> Slider;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Image> BallTint;
    std::shared_ptr<Engine::UI::Image> BarFiller;
    std::shared_ptr<Engine::Camera> ParticleCamera;
    std::shared_ptr<Engine::ParticleSystem> FillParticles;
    std::shared_ptr<Engine::UI::RawImage> FillRenderRawImage;

protected:
    void AssertEditorAssignments() override;
};

// Frames a video ad: the panel slides in and the bar fills to the middle, then the screen asks its
// owner for the ad (OnRequiresAdToBeShown); once the owner calls HandleAdShown the bar fills to the
// end and the screen closes itself.
class ViewVideoAdBookendController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewVideoAdBookendContent_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30ViewVideoAdBookendAssets";
    static constexpr float FILL_START_DURATION = 0.0f;
    static constexpr float FILL_END_DURATION = 0.0f;
    static constexpr float BALL_ANCHOR_LEFT = 0.05f;
    static constexpr float BALL_ANCHOR_HALF = 0.5f;
    static constexpr float BALL_ANCHOR_RIGHT = 0.95f;
    static constexpr float FILL_MAX = 1225.0f;
    static constexpr float FILL_HALF = 612.5f;
    static constexpr float SLIDE_OFFSET = 800.0f;

    explicit ViewVideoAdBookendController(std::shared_ptr<Data::VideoAdBookendVO> dataVO);

    Engine::Event<> OnRequiresAdToBeShown;

    void HandleAdShown();
    std::shared_ptr<Engine::Tweening::Sequence> FillSequence(bool isFull);
    void KillTransitionSequence();
    void KillFillSequence();

    void InitAfterPrefabLoadComplete() override;
    const std::shared_ptr<ViewVideoAdBookendContent>& Content() const { return m_Content; }
    const std::shared_ptr<Engine::RenderTexture>& ParticleRenderTexture() const {
        return m_ParticleRenderTexture;
    }

protected:
    void DisposeSelf() override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;

private:
    void SetupParticles();
    void SetEmission(bool on);
    void SetBall(float anchor);

    std::shared_ptr<ViewVideoAdBookendContent> m_Content;
    std::shared_ptr<Data::VideoAdBookendVO> m_DataVO;
    std::shared_ptr<Engine::Tweening::Sequence> m_TransitionSequence;
    std::shared_ptr<Engine::Tweening::Sequence> m_FillSequence;
    std::shared_ptr<Engine::RenderTexture> m_ParticleRenderTexture;
    // The emission module of the content's particle system, which the content holds.
    Engine::ParticleSystem::EmissionModule* m_ParticleEmissions = nullptr;
    Engine::Vector2 m_SliderEndPos;
};

}  // namespace Vexlo::Lotto::UI
