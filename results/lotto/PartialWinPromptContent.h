#pragma once

#include <cstdint>
#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SceneObject;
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

namespace Vexlo::Lotto::UI {

class PartialWinElement;
class PartialWinPromptTransitionManager;

// The partial-win prompt's layout: the processing, matched and today layouts, the banked total
// with its token particles, the five result rows, the buttons and the info bubble, and the
// choreography's parts.
class PartialWinPromptContent : public BaseLottoUGUIContent {
public:
    static constexpr float TOTAL_ROLL_SECONDS = 2.0f;

    static void DescribeFields(Engine::FieldTable<PartialWinPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> ParticleContainer;
    std::shared_ptr<Engine::UI::RectTransform> ParticleBankedTokenContainer;
    std::shared_ptr<Engine::UI::RectTransform> AlternateBackground;
    std::shared_ptr<Engine::UI::RectTransform> BottomMonetContainer;
    std::shared_ptr<Engine::Camera> TokenParticlesCamera;
    std::shared_ptr<Engine::UI::RawImage> TokenParticlesLeftRawImage;
    std::shared_ptr<Engine::UI::RawImage> TokenParticlesRightRawImage;
    std::shared_ptr<Engine::ParticleSystem> TokenFountainParticles;

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> DidIWinBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayNowBtn;
    std::shared_ptr<Engine::UI::Label> PlayNowBtnLbl;

    std::shared_ptr<Engine::SceneObject> BankedTokens;
    std::shared_ptr<Engine::SceneObject> ProcessingLayout;
    std::shared_ptr<Engine::SceneObject> MatchedLayout;
    std::shared_ptr<Engine::SceneObject> TodayLayout;

    std::shared_ptr<Engine::UI::Label> ProcessingDescriptionLbl;
    std::shared_ptr<Engine::UI::Label> ProcessingDidIWinLbl;
    std::shared_ptr<Engine::UI::Label> TodayDescriptionLbl;
    std::shared_ptr<Engine::UI::Label> TodayHeaderLbl;
    std::shared_ptr<Engine::UI::Label> TodayuserNameLbl;
    std::shared_ptr<Engine::UI::Label> AwardedTokens;
    std::shared_ptr<Engine::UI::Label> CongratulationsLabel;
    std::shared_ptr<Engine::UI::Label> UserNameLabel;

    std::shared_ptr<UI::PartialWinElement> PartialWinJackpot;
    std::shared_ptr<UI::PartialWinElement> PartialWinCash;
    std::shared_ptr<UI::PartialWinElement> PartialWinVevazEdede;
    std::shared_ptr<UI::PartialWinElement> PartialWinElement;
    std::shared_ptr<UI::PartialWinElement> PartialWinMegaprize;

    std::shared_ptr<PartialWinPromptTransitionManager> TransitionManager;

    std::shared_ptr<Engine::UI::RectTransform> InfoPanel;
    std::shared_ptr<Engine::UI::Label> InfoPanelMessage;
    std::shared_ptr<Engine::UI::Label> InfoPanelHelpCopy;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoPanelCloseBtn;

    // The greeting: the copy's "Great Job," and the player's name.
    void DisplayUserName();
    // Rolls the banked total up from where it stands to the deposit over two seconds.
    void DisplayTotal(uint64_t depositTotal);
    // The processing and today layouts' look: the alternate background, without the bottom money,
    // the particles, the banked tokens, the matched layout and the close button.
    void UseAlternateLayout(bool flag);

    uint64_t TokenCurrentTotal() const { return m_TokenCurrentTotal; }

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;

private:
    uint64_t m_TokenCurrentTotal = 0;

    // The choreography's parts, as the layout names them.
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionBankedTokens;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionBankedTokenBalls;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionMatchedLayout;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionTodayLayout;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionProcessingLayout;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionBottomMoney;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionBottomRightBall;
    std::shared_ptr<Engine::UI::RectTransform> m_TransitionBottomLeftBall;
    std::shared_ptr<Engine::UI::Image> m_TransitionCloseButton;
};

}  // namespace Vexlo::Lotto::UI
