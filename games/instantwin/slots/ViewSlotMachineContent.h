/*
 * Declares the screen's layout references and the manager that moves its panel in and out. The
 * content makes and disposes that manager: InitView hands it the two private Tm references, so
 * TransitionManager is null before InitView and again after disposal. The screen's controller
 * calls Init on it while setting up, and PlayIn and PlayOut later.
 */
#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
// Forward declarations are enough for the shared_ptr members; code that calls through them
// includes the full headers.
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Game::SlotMachine {

class SlotMachineReel;
class SlotMachinePayLine;

// The slot machine's entrance and exit: the machine panel rises from 1200 below while the
// background fades in, and drops away again.
class ViewSlotMachineTransitionManager : public UI::BaseTransitionManager {
public:
    static constexpr float DROP = 1200;

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::CanvasGroup> Background;

    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

    // Start is the resting position and end the lowered one, so PlayIn moves from end to start.
    Engine::Vector2 VisualsStartPos() const { return m_VisualsStartPos; }
    Engine::Vector2 VisualsEndPos() const { return m_VisualsEndPos; }

protected:
    void DisposeSelf() override;

private:
    Engine::Vector2 m_VisualsStartPos, m_VisualsEndPos;
};

// The slot machine's layout.
class ViewSlotMachineContent : public UI::BaseLottoUGUIContent {
public:
    // A reference member added below stays null until it is bound here as well.
    static void DescribeFields(Engine::FieldTable<ViewSlotMachineContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> ReelContainer, PayLineContainer, LineBetPanel, TournamentPanel,
        BalancePanel, TitleAndLinksContainer, SubmitHandle;
    std::shared_ptr<Engine::UI::HorizontalLayoutGroup> ReelLayoutGroup;
    std::shared_ptr<Engine::UI::Label> CoinBalanceLbl, LinesLbl, LineBetLbl, TotalBetLbl, WinLbl,
        LineBetWinAmountLbl, TournamentWinAmountLbl, GameScoreLbl, SpinsLbl;
    std::shared_ptr<Engine::UI::Image> SpinButtonImg, SpinButtonPressedImg;
    std::shared_ptr<Engine::UI::RawImage> Background, SlotTitleLogo;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LinesUpBtn, LinesDownBtn, LineBetUpBtn, LineBetDownBtn,
        MoreCoinsBtn, SubmitScoreBtn, SubmitBtn, SubmitHandleBtn, ViewPayTableBtn, HowToPlayBtn, RulesBtn,
        FactsBtn, VolumeBtn;
    // The controller hides these two; the reels and lines it shows are created from layouts of
    // their own.
    std::shared_ptr<SlotMachineReel> SlotMachineReelCopy;
    std::shared_ptr<SlotMachinePayLine> SlotMachinePayLineCopy;
    // Made from the layout's "TransitionManager." references when the content is created.
    std::shared_ptr<ViewSlotMachineTransitionManager> TransitionManager;

protected:
    void InitView() override;
    void DisposeSelf() override;

private:
    // Held here because the manager that uses them does not exist until InitView.
    std::shared_ptr<Engine::UI::RectTransform> TmVisuals;
    std::shared_ptr<Engine::UI::CanvasGroup> TmBackground;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
