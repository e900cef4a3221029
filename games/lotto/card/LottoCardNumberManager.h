#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "framework/core/TBehaviour.h"
#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/LottoNumberManager.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class GridLayoutGroup;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
struct UGUIInteractionEventArgs;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

class LottoCardNumberButton;
class PickedNumberElement;

// What the pick panel is built from: the layout's three buttons, the grid with its template button,
// the row of picks with its template cell, and the pool's size and pick count. The clones are made
// from the layout assets named here and take the templates' looks.
struct LottoCardNumberManagerInitData {
    LottoCardNumberManagerInitData() = default;
    LottoCardNumberManagerInitData(std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> clearBtn,
                                   std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> quickPickBtn,
                                   std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> submitBtn,
                                   std::shared_ptr<Engine::UI::GridLayoutGroup> numberContainer,
                                   std::shared_ptr<LottoCardNumberButton> numberButton,
                                   std::shared_ptr<PickedNumberElement> pickedNumberCell,
                                   std::shared_ptr<Engine::SceneObject> selectedPicksContainer)
        : ClearBtn(std::move(clearBtn)),
          QuickPickBtn(std::move(quickPickBtn)),
          SubmitBtn(std::move(submitBtn)),
          NumberContainer(std::move(numberContainer)),
          NumberButton(std::move(numberButton)),
          PickedNumberCell(std::move(pickedNumberCell)),
          SelectedPicksContainer(std::move(selectedPicksContainer)) {}

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ClearBtn, QuickPickBtn, SubmitBtn;
    std::shared_ptr<Engine::UI::GridLayoutGroup> NumberContainer;
    std::shared_ptr<LottoCardNumberButton> NumberButton;
    std::shared_ptr<PickedNumberElement> PickedNumberCell;
    std::shared_ptr<Engine::SceneObject> SelectedPicksContainer;
    int32_t TotalNumbersToPickFrom = 0;
    int32_t NumbersToPick = 0;
    // The layout assets the number buttons and the picked cells are cloned from.
    std::string NumberButtonAsset;
    std::string PickedNumberCellAsset;
};

// The multiplier card's self-contained pick panel: it builds the grid and the row of picks, runs
// picking, quick pick, clear and submit on the buttons it is given, and raises OnSubmit with the
// picks, ascending, once the pick is complete.
class LottoCardNumberManager : public Tarsil::Core::TBehaviour {
public:
    static constexpr int32_t PICKED_CELL_COUNT = 8;
    static constexpr float BUTTON_INTERVAL = 0.1f;
    static constexpr char BUTTON_SOUND[] = "ZMBTN2.wav";
    static constexpr char SUBMIT_SOUND[] = "ZMBTN3.wav";

    Engine::Event<LottoCardSubmitGameEventArgs> OnSubmit;

    void Init(const LottoCardNumberManagerInitData& initData);

    const LottoNumberManager::NumberList& PendingSubmissionNumbers() const {
        return m_PendingSubmissionNumbers;
    }
    const std::shared_ptr<LottoNumberManager>& NumberManager() const { return m_NumberManager; }
    // The grid's buttons in number order.
    const std::vector<std::shared_ptr<LottoCardNumberButton>>& NumberButtons() const {
        return m_NumberButtons;
    }
    // The picked row in display order.
    const std::vector<std::shared_ptr<PickedNumberElement>>& PickedNumberList() const {
        return m_PickedNumberList;
    }
    Engine::Vector2 CellSize() const { return m_CellSize; }

    void HandleLottoNumberOnClick(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void HandleQuickPlayBtnOnClick();
    void HandleClearBtnOnClick();
    void HandleSubmitBtnOnClick();

protected:
    void DisposeSelf() override;

private:
    using Number = LottoNumberManager::Number;
    using NumberList = LottoNumberManager::NumberList;

    std::shared_ptr<LottoCardNumberButton> CloneButton();
    std::shared_ptr<PickedNumberElement> AppendCell();
    void AddListeners();
    void RemoveListeners();
    void RemoveNumberListeners();
    void SetButtonState(const std::shared_ptr<LottoCardNumberButton>& button, const Number& record);
    std::shared_ptr<Engine::Tweening::Sequence> SetButtonStates(const NumberList& records, float interval,
                                                                bool onlyQuickPicks);
    void FillNextCell(int32_t number, int state);

    LottoCardNumberManagerInitData m_InitData;
    // The layout's parts, from the init data.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_ClearBtn, m_QuickPickBtn, m_SubmitBtn;
    std::shared_ptr<Engine::UI::GridLayoutGroup> m_NumberContainer;
    std::shared_ptr<LottoCardNumberButton> m_NumberButton;
    std::shared_ptr<PickedNumberElement> m_PickedNumberCell;
    std::shared_ptr<Engine::SceneObject> m_SelectedPicksContainer;
    std::shared_ptr<LottoNumberManager> m_NumberManager;
    NumberList m_PendingSubmissionNumbers;
    std::map<const LottoCardNumberButton*, Number> m_ButtonDataLookup;
    std::map<const Data::LottoNumberVO*, std::shared_ptr<LottoCardNumberButton>> m_DataButtonLookup;
    std::vector<std::shared_ptr<LottoCardNumberButton>> m_NumberButtons;
    std::vector<std::shared_ptr<PickedNumberElement>> m_PickedNumberList;
    std::shared_ptr<Engine::Tweening::Sequence> m_ButtonSequence;
    int32_t m_TotalNumbers = 0;
    int32_t m_TotalNumbersToPick = 0;
    Engine::Vector2 m_CellSizeMax{65, 65};
    Engine::Vector2 m_CellSizeMin{80, 80};
    Engine::Vector2 m_CellSize;
    float m_AspectRatio = 0;
    float m_AspectRatioMin = 0.555f;
    float m_AspectRatioMax = 0.8f;
};

}  // namespace Vexlo::Lotto::Cards
