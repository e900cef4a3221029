#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class Camera;
class ParticleSystem;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class GreatJobTransitionManager;

// The great-job modal's layout: three layout groups (doubled tokens, VIP, tokens) in a message
// box, a logo, the VIP and 2X icons, the token particles drawn through a camera into two raw
// images, a disclaimer and the Continue button. Its transition manager is made from the layout's
// "TransitionManager." references.
class GreatJobModalContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<GreatJobModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> BottomEffectsFront;
    std::shared_ptr<Engine::UI::RectTransform> BottomEffectsBack;
    std::shared_ptr<Engine::UI::RectTransform> DisclaimerContainer;
    std::shared_ptr<Engine::UI::RectTransform> Container2X;
    std::shared_ptr<Engine::UI::RectTransform> ContainerVIP;
    std::shared_ptr<Engine::UI::RectTransform> ContainerTokens;
    std::shared_ptr<Engine::UI::Label> DisclaimerLbl;
    std::shared_ptr<Engine::UI::Label> Header2XLbl;
    std::shared_ptr<Engine::UI::Label> Name2XLbl;
    std::shared_ptr<Engine::UI::Label> Message2XLbl;
    std::shared_ptr<Engine::UI::Label> HeaderVIPLbl;
    std::shared_ptr<Engine::UI::Label> SubHeaderVIPLbl;
    std::shared_ptr<Engine::UI::Label> TokensAmountVIPLbl;
    std::shared_ptr<Engine::UI::Label> MessageVIPLbl;
    std::shared_ptr<Engine::UI::Label> HeaderTokensLbl;
    std::shared_ptr<Engine::UI::Label> TokensAmountLbl;
    std::shared_ptr<Engine::UI::Label> MessageTokensLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Engine::UI::Label> ContinueBtnLbl;
    std::shared_ptr<Engine::UI::RectTransform> ParticleContainer;
    std::shared_ptr<Engine::Camera> ParticleCamera;
    std::shared_ptr<Engine::UI::RawImage> ParticleRawImageBack;
    std::shared_ptr<Engine::UI::RawImage> ParticleRawImageFront;

    // The layout's references for the transition manager.
    std::shared_ptr<Engine::UI::RectTransform> TransitionMessageBox;
    std::shared_ptr<Engine::UI::RectTransform> TransitionLogo;
    std::shared_ptr<Engine::UI::RectTransform> TransitionIconVIP;
    std::shared_ptr<Engine::UI::RectTransform> TransitionIcon2X;
    std::shared_ptr<Engine::ParticleSystem> TransitionTokenParticles;

    const std::shared_ptr<GreatJobTransitionManager>& TransitionManager() const {
        return m_TransitionManager;
    }

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<GreatJobTransitionManager> m_TransitionManager;
};

}  // namespace Vexlo::Lotto::UI
