#pragma once

#include <memory>
#include <string>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class InvisibleButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

class LottoNumberButton;
class PickedNumberElement;
class ViewLottoCardsTransitionManagerNew;

// The lotto card's layout: bars, buttons and labels, the theme's images, the two number grids and
// their templates, the row of picks with the power-number cell, the power-prize parts, the
// tutorial's hints and the references of the card's animations.
class ViewLottoCardDSContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewLottoCardDSContent>& fields);

    // Containers.
    std::shared_ptr<Engine::SceneObject> IntroContainer, TutorialContainer, ContestContainer, ContestBlocker,
        NotchBlocker;
    std::shared_ptr<Engine::UI::RectTransform> TopBar, BottomBar;
    // Buttons.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn, ClearBtn, QuickPlayBtn, SubmitBtn, RulesBtn,
        FactsBtn, HelpBtn, ContestBannerCloseBtn;
    std::shared_ptr<Tarsil::UGUI::InvisibleButton> SkipIntroButton, TutorialBlocker;
    // Labels.
    std::shared_ptr<Engine::UI::Label> ClearBtnLbl, QuickPickBtnLbl, SubmitBtnEnabledLbl,
        SubmitBtnDisabledLbl, VevazEdedeJackpotAmountLbl, VevazEdedeSelectedNumber1Lbl,
        VevazEdedeSelectedNumber2Lbl, RulesBtnLbl, FactsBtnLbl;
    // Submit look.
    std::shared_ptr<Engine::UI::Image> SubmitBtnEnabled, SubmitBtnDisabled;
    // Theme.
    std::shared_ptr<Engine::UI::Image> Background1, Background2;
    std::shared_ptr<Engine::UI::RawImage> Splash, Banner1, Banner2, ContestBannerImage;
    std::shared_ptr<Engine::UI::RectTransform> ContestBannerImageRect;
    // Grids.
    std::shared_ptr<Engine::UI::GridLayoutGroup> LottoNumberContainer, VevazEdedeNumberContainer;
    std::shared_ptr<LottoNumberButton> LottoNumberButtonTemplate, LottoNumberButtonVevazEdedeTemplate;
    // Picked row.
    std::shared_ptr<PickedNumberElement> PickedNumberCell;
    std::shared_ptr<Engine::UI::RectTransform> SelectedPicksContainer, VevazEdedeNumberTemplate;
    // Power prize.
    std::shared_ptr<Engine::SceneObject> PowerBallSelection, PowerBallUnselected, PowerNumberBallBG,
        VevazEdedeHeaderDefault;
    std::shared_ptr<Engine::UI::CanvasGroup> VevazEdedeHeaderStep1, VevazEdedeHeaderStep2;
    // Tutorial.
    std::shared_ptr<Engine::SceneObject> WelcomeContainer, JackpotContainer, QuickPickContainer,
        ContinueContainer, PowerNumberContainer, SubmitContainer;
    std::shared_ptr<Engine::UI::Label> WelcomeMessageLbl, JackpotMessageLbl, QuickPickMessageLbl,
        ContinueMessageLbl, PowerNumberMessageLbl, SubmitMessageLbl, WelcomeBeginBtnLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> WelcomeBeginBtn;
    // Animations; made from the layout's references (the "TransitionManager." fields) when the
    // content is created.
    std::shared_ptr<ViewLottoCardsTransitionManagerNew> TransitionManager;
    std::shared_ptr<Engine::UI::CanvasGroup> TransitionIntroContainer;
    std::shared_ptr<Engine::UI::RectTransform> TransitionLottoCard, TransitionLottoCardStep2,
        TransitionBanner2, TransitionContestBannerContainer, TransitionVevazEdedeBall,
        TransitionPickNumberMessage;

    void InitContainers();
    // Writes the label into both submit labels and the submit hint.
    void SetSubmitButtonLabel(const std::string& label);
    // 1: the step-one header; 2: fades from the step-one to the step-two header; other: the default.
    void ShowVevazEdedeHeader(int step);
    // The layout for a screen with a notch; nothing calls it.
    void AdjustLayoutForIphoneX();

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Cards
