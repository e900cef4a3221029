#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "games/powerball/ViewPowerBallTransitionManager.h"
#include "path/load/ViewPathGameContent.h"

namespace Engine {
class Camera;
class Material;
class ParticleSystem;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Game::PowerBall {

class BallTarget;
class BallTargetDS;

// The ball-launch board as its layout gives it: copy labels, the trail's particles, camera and raw
// image, the themed pictures, the blinking glows, the label materials, the three buttons, the 11
// cups in cup order, the ball and spring, and the parts of the entry animation. TImage is the
// themed pictures' kind, TTarget the cups', TTransition the animation's.
template <typename TImage, typename TTarget, typename TTransition>
class BasicViewPowerBallContent : public Path::ViewPathGameContent {
public:
    using Labels = std::vector<std::shared_ptr<Engine::UI::Label>>;
    using Rect = std::shared_ptr<Engine::UI::RectTransform>;

    Labels dollars500Lbl, dollars100Lbl, dollarsLbl, tokens2000Lbl, tokens10000Lbl, tokens20000Lbl, tokensLbl;

    std::shared_ptr<Engine::ParticleSystem> BallParticles;
    std::shared_ptr<Engine::Camera> BallParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> BallParticleRenderRawImage;
    std::shared_ptr<Engine::ParticleSystem> WinParticles;

    std::shared_ptr<TImage> BallImage, BackgroundImage, TubeForegroundImage, TubeBackgroundImage,
        LaunchButtonImage, SpringImage, LogoImage, BigPrizeImage, BigPrizeStarburstImage,
        BigPrizeCupOutlineImage;
    std::shared_ptr<TImage> BumperImage_0, BumperImage_1, BumperImage_2, BumperImage_3, BumperImage_4,
        BumperImage_5, BumperImage_6, BumperImage_7, BumperImage_8;
    std::shared_ptr<Engine::UI::Image> BumperGlow_0, BumperGlow_1, BumperGlow_2, BumperGlow_3, BumperGlow_4,
        BumperGlow_5, BumperGlow_6, BumperGlow_7, BumperGlow_8;
    std::vector<std::shared_ptr<TImage>> StarImages;
    std::vector<std::shared_ptr<Engine::UI::Image>> StarGlows;

    std::vector<std::shared_ptr<Engine::UI::Image>> GlowElements;
    std::vector<std::shared_ptr<Engine::UI::Image>> BallTargetGlowElements;

    std::shared_ptr<Engine::Material> PrizeValueLabelMaterial, PrizeValueLabelOutlineMaterial,
        BallLabelMaterial;

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RulesBtn, FactsBtn, LaunchBtn;

    std::vector<std::shared_ptr<TTarget>> BallTargets;

    Rect Ball, Spring, PrizeLabelContainer, ScaleContainer, BallContainer, BallPointStart, BallPointStop,
        Stars, StarsContainer;
    std::vector<Rect> Colliders;

    std::shared_ptr<Engine::UI::Label> BallNumber;

    std::shared_ptr<TTransition> TransitionManager;

    // The local positions of the rest and launch-end points.
    Engine::Vector2 BallStart() const;
    Engine::Vector2 BallStop() const;

    // For the concrete content's own table.
    template <typename T>
    static void DescribeFields(Engine::FieldTable<T>& fields);

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    PowerBallTransitionParts m_TransitionParts;
};

class ViewPowerBallContent
    : public BasicViewPowerBallContent<Engine::UI::Image, BallTarget, ViewPowerBallTransitionManager> {};
class ViewPowerBallDSContent
    : public BasicViewPowerBallContent<Engine::UI::RawImage, BallTargetDS, ViewPowerBallDSTransitionManager> {
};

}  // namespace Vexlo::Lotto::Game::PowerBall
