#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/AbstractLottoCardElement.h"

namespace Engine {
class SceneObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Label;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class CardDataVO;
class CardEntryDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::UI {

class LottoCardNumberElement;
class LottoCardPickedNumberElement;

// The cash-prize information dialog of a results card's cash-award button: its OK opens the app
// configuration's CashInfoUrl in the system browser, when that is a web address.
class LottoCardCashInfo {
public:
    LottoCardCashInfo() = delete;
    static void ShowDialog();
    // The OK button's action.
    static void OpenCashInfoPage();
};

// An ordinary lotto card of a drawing day on the "Did I Win?" prompt: its name, date and day or
// night icon; the prompt fills in the numbers and awards.
class LottoCardElement : public AbstractLottoCardElement {
public:
    std::shared_ptr<Engine::UI::Label> HeaderLbl, DrawingDateLbl, DrawingHeaderLbl, DayTimeAwardLbl,
        DayTimeDidNotPlay;
    std::shared_ptr<Engine::SceneObject> DayTimeIcon, NightTimeIcon, AwardContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> DayTimeCashAwardBtn;
    std::shared_ptr<Engine::SceneObject> DrawingNumbersParent, DayTimeNumbersParent;
    std::shared_ptr<LottoCardNumberElement> NumbersDataElements;
    std::shared_ptr<LottoCardPickedNumberElement> DayPickedNumbersElement;

    static void DescribeFields(Engine::FieldTable<LottoCardElement>& fields);

    void Init(const std::shared_ptr<Data::CardDataVO>& dataVO,
              const std::shared_ptr<Engine::Transform>& parent, bool isDayTime);

    const std::shared_ptr<Data::CardDataVO>& DataVO() const { return m_DataVO; }
    bool IsDayTime() const { return m_IsDayTime; }

protected:
    void DisposeSelf() override;

private:
    void HandleCashAwardBtnOnClick();

    std::shared_ptr<Data::CardDataVO> m_DataVO;
    bool m_IsDayTime = false;
    int32_t m_MatchingNumbers = 0;
};

// A power prize card of a drawing day: the day-time and the night-time records of one index side by
// side, each with a main entry and a bonus entry and their power-number cells.
class LottoCardVevazEdedeElement : public AbstractLottoCardElement {
public:
    enum EntryIndex { DayTime = 0, BonusDayTime = 1, NightTime = 2, BonusNightTime = 3 };
    // The parts of one of the card's four entries.
    struct Entry {
        std::shared_ptr<Engine::SceneObject>* NumbersParent;
        std::shared_ptr<Engine::UI::Label>* DidNotPlay;
        std::shared_ptr<Engine::UI::Label>* AwardLbl;
        std::shared_ptr<Engine::SceneObject>* AwardContainer;
        std::shared_ptr<LottoCardPickedNumberElement>* PowerNumber;
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>* CashAwardBtn;
        int32_t* MatchingNumbers;
        bool* IsPowerNumberMatch;
    };

#define VEXLO_LOTTO_CARD_ENTRY(prefix)                                       \
    std::shared_ptr<Engine::SceneObject> prefix##NumbersParent;              \
    std::shared_ptr<Engine::UI::Label> prefix##DidNotPlay, prefix##AwardLbl; \
    std::shared_ptr<Engine::SceneObject> prefix##AwardContainer;             \
    std::shared_ptr<LottoCardPickedNumberElement> prefix##PowerNumber;       \
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> prefix##CashAwardBtn;
    VEXLO_LOTTO_CARD_ENTRY(DayTime)
    VEXLO_LOTTO_CARD_ENTRY(BonusDayTime)
    VEXLO_LOTTO_CARD_ENTRY(NightTime)
    VEXLO_LOTTO_CARD_ENTRY(BonusNightTime)
#undef VEXLO_LOTTO_CARD_ENTRY

    static void DescribeFields(Engine::FieldTable<LottoCardVevazEdedeElement>& fields);
    Entry EntryAt(EntryIndex index);
    int32_t MatchingNumbers(EntryIndex index) {
        return *EntryAt(index).MatchingNumbers;
    }
    bool IsPowerNumberMatch(EntryIndex index) {
        return *EntryAt(index).IsPowerNumberMatch;
    }

    std::shared_ptr<Engine::UI::Label> HeaderLbl, DrawingDateLbl, TimeOfDayChangeLbl;
    std::shared_ptr<Engine::SceneObject> DrawingNumbersParent;
    std::shared_ptr<LottoCardPickedNumberElement> PickedNumbersElement;

    void Init(const std::shared_ptr<Data::CardDataVO>& dayTimeDataVO,
              const std::shared_ptr<Data::CardDataVO>& nightTimeDataVO,
              const std::shared_ptr<Engine::Transform>& parent);

    // Fills one entry from a player's card entry: a did-not-play label without numbers, else a cell
    // per number, marked when it is among the day-time winning numbers, and the power-number cell.
    // The picked cells are made by the factory (a copy of the template, in the prompt).
    void InitCardEntry(EntryIndex index, const std::shared_ptr<Data::CardEntryDataVO>& entry,
                       const std::function<std::shared_ptr<LottoCardPickedNumberElement>()>& makeCell);
    // The entry's award: the token award for its matches while below the cash threshold (the first
    // match count with a cash payout, else 8), otherwise the cash-award button.
    void InitAwards(const std::map<std::string, std::vector<int32_t>>& winPayouts, EntryIndex index);

    int32_t PowerNumber() const {
        return m_PowerNumber;
    }
    const std::shared_ptr<Data::CardDataVO>& DayTimeDataVO() const {
        return m_DayTimeDataVO;
    }
    const std::shared_ptr<Data::CardDataVO>& NightTimeDataVO() const {
        return m_NightTimeDataVO;
    }

protected:
    void DisposeSelf() override;

private:
    void HandleCashAwardBtnOnClick();

    std::shared_ptr<Data::CardDataVO> m_DayTimeDataVO, m_NightTimeDataVO;
    int32_t m_PowerNumber = 0;
    // Each entry's count of matched numbers and whether its power number matched.
    int32_t m_DayTimeMatchingNumbers = 0, m_BonusDayTimeMatchingNumbers = 0, m_NightTimeMatchingNumbers = 0,
            m_BonusNightTimeMatchingNumbers = 0;
    bool m_IsDayTimePowerNumberMatch = false, m_IsBonusDayTimePowerNumberMatch = false,
         m_IsNightTimePowerNumberMatch = false, m_IsBonusNightTimePowerNumberMatch = false;
};

}  // namespace Vexlo::Lotto::UI
