/*
 * Declares a prompt controller that holds the state of three card tabs, with the hooks, press
 * handlers and helpers that act on it. The power prize has its own day, result object, card list
 * and drawn numbers; a second day and result object stand beside the separate lotto and VIP lists.
 * Callers read this state through const accessors that return plain values or references to the
 * live members. One command pointer doubles as the busy flag for loading.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/system/DateTime.h"
#include "shell/screens/AbstractPromptController.h"

namespace Tarsil::UGUI {
// The types declared ahead here are used below just through shared_ptr, which accepts an
// incomplete type. A source file that calls into one of them has to include its full header.
class LottoImageEnableUGUIButton;
}
namespace Engine::UI {
class RectTransform;
}
namespace Vexlo::Lotto::Command {
class CheckLottoResultsCommand;
}
namespace Vexlo::Lotto::Data {
class LottoCardDataVO;
class LottoPathCardsDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

class AbstractLottoCardElement;
class DidIWinPromptContent;
class LottoCardNumberElement;

// The lotto "Did I Win?" prompt: the player's power-prize cards of a draw week and the lotto and VIP
// cards of a day, against the drawn numbers, in three tabs. The date button opens the week list on
// the power-prize tab and the calendar on the others; every new date fetches both result sets
// again behind the loader. Dates are the device's local time.
class DidIWinPromptController : public AbstractPromptController {
public:
    // The values run from 0 to 2 and m_TabListening has three slots, so a fourth tab needs a
    // larger array as well.
    enum class CardType : int32_t { POWER_PRIZE = 0, LOTTO_CARD = 1, VIP = 2 };

    static constexpr float POWER_PRIZE_CARD_HEIGHT = 655.0f;
    static constexpr float LOTTO_CARD_HEIGHT = 412.0f;
    static constexpr float BASE_CONTENT_LAYOUT = 266.0f;
    static constexpr float POWER_PRIZE_CONTENT_LAYOUT = 426.0f;
    // The full and lower height ranges differ in width, 1152 - 800 = 352 against 955.25 - 605 =
    // 350.25, so one cannot be derived from the other by a fixed offset.
    static constexpr float FULL_HEIGHT_MAX = 1152.0f;
    static constexpr float FULL_HEIGHT_MIN = 800.0f;
    static constexpr float LOWER_PROMPT_HEIGHT_MAX = 955.25f;
    static constexpr float LOWER_PROMPT_HEIGHT_MIN = 605.0f;
    static constexpr char LAYOUT[] = "DidIWinPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL22LottoPathAssets";
    static constexpr char DATE_FORMAT[] = "yyyy MMMMM dd";
    // The layouts the copies of the prompt's templates are made from.
    static constexpr char POWER_PRIZE_CARD_LAYOUT[] = "LottoCardVevazEdedeElement_TProc.prefab";
    static constexpr char LOTTO_CARD_LAYOUT[] = "LottoCardElement_TProc.prefab";
    static constexpr char NUMBER_LAYOUT[] = "LottoCardNumberElement_TProc.prefab";
    static constexpr char MATCH_KEY_COLUMN_LAYOUT[] = "MatchKeyColumnElement_TProc.prefab";

    using CardList = std::vector<std::shared_ptr<AbstractLottoCardElement>>;

    DidIWinPromptController();

    void InitAfterPrefabLoadComplete() override;

    // Calls of the calendar and the week list.
    void HideCalendar();
    void HideDropdown();
    void UpdateNonVevazEdedeSelectedDate(const Tarsil::System::DateTime& date);
    void UpdateVevazEdedeSelectedDate(const Tarsil::System::DateTime& date);

    // Not called by the prompt's own flows.
    void UpdateSelectedTab(const std::shared_ptr<Tarsil::UGUI::LottoImageEnableUGUIButton>& tabButton);
    void GenerateMatchKeyColumns() {}
    void InitMatchKeyColumn(std::vector<int32_t> tokenList, std::vector<int32_t> cashList,
                            const std::string& tokenHeader, const std::string& cashHeader,
                            bool isFinalColumn);

    // Returns a reference to the member pointer, so a reset of the member shows through it. Copy
    // the shared_ptr to keep the content alive for longer.
    const std::shared_ptr<DidIWinPromptContent>& Content() const { return m_Content; }
    CardType CurrentCardType() const { return m_CurrentCardType; }
    const Tarsil::System::DateTime& SelectedVevazEdedeDay() const { return m_SelectedVevazEdedeDay; }
    const Tarsil::System::DateTime& SelectedNonVevazEdedeDay() const { return m_SelectedNonVevazEdedeDay; }
    // The list accessors expose the live vectors. Adding or clearing cards can invalidate
    // iterators into them, so a loop that may trigger a reload needs its own copy.
    const CardList& VevazEdedeLottoCards() const { return m_VevazEdedeLottoCards; }
    const CardList& LottoCards() const { return m_LottoCards; }
    const CardList& VIPLottoCards() const { return m_VIPLottoCards; }
    const std::vector<std::shared_ptr<LottoCardNumberElement>>& DrawingNumbers() const {
        return m_VevazEdedeDrawingNumbers;
    }
    bool IsHowItWorksPromptOpen() const { return m_IsHowItWorksPromptOpen; }
    bool IsMatchKeyPromptOpen() const { return m_IsMatchKeyPromptOpen; }
    // A non-null command means busy, so the pointer has to be reset once a fetch ends or is
    // dropped, or this keeps reporting true.
    bool IsFetching() const { return m_CheckLottoResultsCommand != nullptr; }

    // The tab handlers and buttons, as a press runs them.
    void HandleVevazEdedeCardsBtnOnClick();
    void HandleLottoCardsBtnOnClick();
    void HandleVIPLottoCardsBtnOnClick();
    void HandleDateDropdownBtnOnClick();
    void HandleCloseCalendarBtnOnClick();
    void HandleCloseDropdownBtnOnClick();
    void HandleMatchKeyBtnOnClick();
    void HandleInfoBtnOnClick();
    void HandleCloseBtnOnClick();

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleNewCardDataOnComplete();
    void TakeRecords();
    void StartReload();
    void InitCopyText();
    void InitAllCards();
    // The power prize's winning numbers and power number, from its first daytime card.
    void InitVevazEdedeDrawing(const std::shared_ptr<Data::LottoCardDataVO>& dayTime);
    // The container and the target list are parameters, so one builder can fill any of the three
    // CardList members.
    void InitCards(const std::shared_ptr<Engine::UI::RectTransform>& cardContainer,
                   const std::shared_ptr<Data::LottoCardDataVO>& dayTimeDataVO,
                   const std::shared_ptr<Data::LottoCardDataVO>& nightTimeDataVO, CardList& elementList,
                   bool isVevazEdede);
    void ClearCards(CardList& list);
    // Separate from ClearCards because the drawn numbers are a vector of another element type,
    // which does not convert to CardList.
    void ClearDrawingNumbers(std::vector<std::shared_ptr<LottoCardNumberElement>>& list);
    void ResetAllCardLayouts();
    void CheckActiveCards(bool hasCards, const std::shared_ptr<Engine::UI::RectTransform>& cardElementParent);
    void SetCardType(CardType cardType);
    void ShowTab(CardType cardType);
    void InitialSelection(bool isCalendarSelection);
    void ShowHowItWorksPrompt(bool shouldShow);
    void ShowMatchKeyPrompt(bool shouldShow);
    void SetTabListening(CardType tab, bool listening);
    void AddListeners();
    void RemoveListeners();

    // Both start on the same tab, so current and previous compare equal until the first change.
    CardType m_CurrentCardType = CardType::LOTTO_CARD;
    CardType m_PreviousCardType = CardType::LOTTO_CARD;
    // The implicit destructor compiles with these types still incomplete because shared_ptr stores
    // its deleter when the object is created. A unique_ptr would need a destructor defined where
    // the type is complete.
    std::shared_ptr<DidIWinPromptContent> m_Content;
    std::shared_ptr<Data::LottoPathCardsDataVO> m_VevazEdedeDataVO;
    std::shared_ptr<Data::LottoPathCardsDataVO> m_NonVevazEdedeDataVO;
    std::shared_ptr<Command::CheckLottoResultsCommand> m_CheckLottoResultsCommand;
    Tarsil::System::DateTime m_SelectedVevazEdedeDay;
    Tarsil::System::DateTime m_SelectedNonVevazEdedeDay;
    CardList m_VevazEdedeLottoCards;
    CardList m_LottoCards;
    CardList m_VIPLottoCards;
    std::vector<std::shared_ptr<LottoCardNumberElement>> m_VevazEdedeDrawingNumbers;
    bool m_IsHowItWorksPromptOpen = false;
    bool m_IsMatchKeyPromptOpen = false;
    // SetTabListening works on one tab at a time, so the state is kept per tab, and all three
    // start as not listening.
    bool m_TabListening[3] = {false, false, false};
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
