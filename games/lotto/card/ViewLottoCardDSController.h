#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/LottoCardGridSizing.h"
#include "games/lotto/LottoCardSelection.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"
#include "games/lotto/card/ViewLottoCardsInitData.h"
#include "path/load/ViewPathGameController.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class GridLayoutGroup;
}
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
struct UGUIInteractionEventArgs;
}

namespace Vexlo::Lotto::Cards {

class LottoNumberButton;
class PickedNumberElement;
class ViewCoachingBubbleController;
class ViewLottoCardDSContent;

// The lotto card of a tile path: the player picks the card's numbers by tapping them or with a
// quick pick, on a power-prize card also the power number (in a second step when it was not chosen
// earlier today), and submits. The path node shows it in "UGUI VIEW", listens to OnSubmit and to
// the base's OnPathGameExitToMainMenu, sends the picks in the play-tile call and disposes the
// screen; the screen itself never talks to the server.
class ViewLottoCardDSController : public Path::ViewPathGameController, public ILottoCardTutorialEvent {
public:
    static constexpr char LANDSCAPE_LAYOUT[] = "ViewLottoCardDS_TProc";
    static constexpr char PORTRAIT_LAYOUT[] = "ViewLottoCardDSPortrait_TProc";
    static constexpr char LIBRARY[] = "LibraryViewLottoCardsDefaultAssets";
    // The clones of the grids' buttons and of the picked row's cell.
    static constexpr char NUMBER_BUTTON_ASSET[] = "LottoNumberButton_TProc.prefab";
    static constexpr char VEVAZEDEDE_BUTTON_ASSET[] = "LottoNumberButtonVevazEdede_TProc.prefab";
    static constexpr char PICKED_NUMBER_CELL_ASSET[] = "PickedNumberCell_TProc.prefab";
    static constexpr char UPDATE_HANDLE_NAME[] = "ViewLottoCardsContent";
    static constexpr char BUTTON_SOUND[] = "ZMBTN2.wav";
    static constexpr char SUBMIT_SOUND[] = "ZMBTN3.wav";
    static constexpr char TUTORIAL_FLAG[] = "TUTORIAL_LOTTO_CARD_COACHING";
    static constexpr float QUICK_PICK_INTERVAL = 0.2f;
    static constexpr float CLEAR_INTERVAL = 0.1f;
    static constexpr float POWER_CELL_DELAY = 1.0f;
    static constexpr float INTRO_DELAY = 0.5f;

    // The layout the node opens the card with: portrait for a "portrait" path, else landscape.
    static std::string LayoutFor(const std::string& orientation);

    ViewLottoCardDSController(std::shared_ptr<ViewLottoCardsInitData> initData, std::string layoutId);

    // The card's picks, raised once.
    Engine::Event<LottoCardSubmitGameEventArgs> OnSubmit;

    Engine::Event<>& Tutorial_OnNumberPicked() override { return m_Tutorial_OnNumberPicked; }
    Engine::Event<>& Tutorial_OnPowerNumberPicked() override { return m_Tutorial_OnPowerNumberPicked; }
    Engine::Event<>& Tutorial_OnQuickPickClicked() override { return m_Tutorial_OnQuickPickClicked; }
    Engine::Event<>& Tutorial_OnContinueClicked() override { return m_Tutorial_OnContinueClicked; }
    Engine::Event<>& Tutorial_OnSubmitClicked() override { return m_Tutorial_OnSubmitClicked; }

    const std::shared_ptr<ViewLottoCardDSContent>& Content() const { return m_Content; }
    const std::shared_ptr<ViewLottoCardsInitData>& InitData() const { return m_LottoInitData; }
    const std::string& Orientation() const { return m_Orientation; }
    const std::shared_ptr<LottoCardSelection>& Selection() const { return m_Selection; }
    bool IsOnStepOne() const { return !m_Selection || m_Selection->IsOnStepOne(); }
    bool IsMainStarted() const { return m_IsMainStarted; }
    // The main grid's buttons in number order, and the power grid's.
    const std::vector<std::shared_ptr<LottoNumberButton>>& NumberButtons() const { return m_NumberButtons; }
    const std::vector<std::shared_ptr<LottoNumberButton>>& VevazEdedeButtons() const {
        return m_VevazEdedeButtons;
    }
    // The picked row in display order.
    const std::vector<std::shared_ptr<PickedNumberElement>>& PickedNumberList() const {
        return m_PickedNumberList;
    }
    // The pick-4 tip shown last, until it has played out.
    const std::shared_ptr<ViewCoachingBubbleController>& Pick4CoachingBubble() const {
        return m_Pick4CoachingBubbleController;
    }
    const LottoCardGridSizing::Grid& GridLayout() const { return m_Grid; }
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& TutorialSequence() const {
        return m_TutorialSequence;
    }

    void InitAfterPrefabLoadComplete() override;
    void ClosePick4Bubble();

    // The card never asks for a registration itself; a failed one gives the player the card back.
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override { AddListeners(); }
    void ProgressShowComplete() override { DispatchOnPathGameContinuePathAfterProgress(); }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    using Number = LottoCardSelection::Number;
    using NumberList = LottoCardSelection::NumberList;

    // Set-up.
    void ApplyTheme();
    void CreatePickedRow();
    void CreateNumberButtons();
    std::shared_ptr<LottoNumberButton> CloneButton(const std::shared_ptr<LottoNumberButton>& templateButton,
                                                   const std::string& assetKey,
                                                   const std::shared_ptr<Engine::UI::GridLayoutGroup>& grid);
    std::shared_ptr<PickedNumberElement> AppendCell();
    void MovePowerCellLast();

    // Hooks.
    void AddListeners();
    void RemoveListeners();
    void AddBottomListeners();
    void RemoveBottomListeners();
    void AddNumberListeners();
    void RemoveNumberListeners();
    void AddVevazEdedeNumberListeners();

    // Looks.
    void RefreshSubmitLook();
    void SetButtonState(const std::shared_ptr<LottoNumberButton>& button, const Number& record);
    std::shared_ptr<Engine::Tweening::Sequence> SetButtonStates(const NumberList& records, float interval,
                                                                bool onlyQuickPicks);
    std::shared_ptr<LottoNumberButton> ButtonOf(const Number& record) const;
    std::shared_ptr<Engine::Tweening::Sequence> ShowPowerBallSelected();
    std::shared_ptr<Engine::Tweening::Sequence> ResetVevazEdedeSelection();
    void SetSubmitLabel(const char* key);
    std::string Copy(const std::string& key) const;

    // The player.
    void HandleNumberClick(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleVevazEdedeNumberClick(Engine::Object* sender,
                                     const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void PickVevazEdedeNumber(const Number& record);
    void HandleQuickPickClick();
    void HandleClearClick();
    void HandleSubmitClick();
    void HandleCloseClick();
    void HandleHelpClick();
    void HandleRulesClick();
    void HandleFactsClick();
    void HandleSkipIntroClick();
    void HandleContestBannerCloseClick();
    void ShowPick4Tip();
    void MoveToStepTwo();
    void ShowEncouragementPrompt();
    void Submitting(const LottoCardSubmitGameEventArgs& args);
    void PlaySound(const char* clip) const;

    // Main phase.
    void HandleRequestMainStart();
    void ShowContestBannerImage();
    void InitializeTutorial();
    void HandleTutorialComplete();
    void DisposeTutorial();

    // The base's init data, typed.
    std::shared_ptr<ViewLottoCardsInitData> m_LottoInitData;
    std::shared_ptr<Data::LottoCardDSConfigVO> m_ConfigVO;
    std::string m_Orientation;
    std::shared_ptr<ViewLottoCardDSContent> m_Content;
    std::shared_ptr<LottoCardSelection> m_Selection;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    // The delayed move of the power-number cell to the end of the picked row.
    uint32_t m_SetVevazEdedeNumberCall = 0;
    LottoCardGridSizing::Grid m_Grid;

    std::vector<std::shared_ptr<LottoNumberButton>> m_NumberButtons;
    std::vector<std::shared_ptr<LottoNumberButton>> m_VevazEdedeButtons;
    std::map<const LottoNumberButton*, Number> m_ButtonDataLookup;
    std::map<const Data::LottoNumberVO*, std::shared_ptr<LottoNumberButton>> m_DataButtonLookup;
    std::map<const LottoNumberButton*, Number> m_SecondaryButtonDataLookup;
    std::map<const Data::LottoNumberVO*, std::shared_ptr<LottoNumberButton>> m_SecondaryDataButtonLookup;
    std::vector<std::shared_ptr<PickedNumberElement>> m_PickedNumberList;

    std::shared_ptr<ViewCoachingBubbleController> m_Pick4CoachingBubbleController;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_TutorialSequence;
    bool m_IsMainStarted = false;

    Engine::Event<> m_Tutorial_OnNumberPicked;
    Engine::Event<> m_Tutorial_OnPowerNumberPicked;
    Engine::Event<> m_Tutorial_OnQuickPickClicked;
    Engine::Event<> m_Tutorial_OnContinueClicked;
    Engine::Event<> m_Tutorial_OnSubmitClicked;
};

}  // namespace Vexlo::Lotto::Cards
