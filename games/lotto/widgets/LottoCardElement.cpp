/*
 * Fills the lotto cards: an ordinary card for one drawing, and a power prize card with day, night
 * and two bonus entries. Init puts a card into a neutral state with its optional parts hidden. On
 * the power prize card, InitCardEntry then marks and counts the matches of one entry, and
 * InitAwards turns that stored count into an amount or a cash button, so the three must run in
 * that order. Cash buttons on both cards lead to the same information dialog.
 */
#include "games/lotto/widgets/LottoCardElement.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/records/CardDataVO.h"
#include "games/lotto/records/CardEntryDataVO.h"
#include "games/lotto/widgets/LottoCardNumberElements.h"
#include "platform/device/ExternalURL.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;

namespace {

const bool s_Card = Engine::ComponentRegistry::Register<LottoCardElement>("Vexlo.Lotto.UI.LottoCardElement");
const bool s_PowerCard = Engine::ComponentRegistry::Register<LottoCardVevazEdedeElement>(
    "Vexlo.Lotto.UI.LottoCardVevazEdedeElement");

// Missing parts are ignored, so a layout may leave some out. A scene object is switched directly,
// while a component is switched through the object it belongs to.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->SceneObject()->SetActive(shown);
}
// Labels need their own overload because their accessor is spelt sceneObject; as a non-template it
// is preferred for a label pointer.
void SetShown(const std::shared_ptr<Engine::UI::Label>& part, bool shown) {
    if (part) part->sceneObject()->SetActive(shown);
}

std::string ShortDate(int64_t ticks) {
    // Ticks outside the range DateTime can represent give an empty date instead of being passed to
    // its constructor.
    if (ticks < Tarsil::System::DateTime::MinTicks || ticks > Tarsil::System::DateTime::MaxTicks)
        return std::string();
    return Tarsil::System::DateTime(ticks, Tarsil::System::DateTimeKind::Utc).ToShortDateString();
}

}  // namespace

// ---- Cash-prize information --------------------------------------------------------------------

void LottoCardCashInfo::ShowDialog() {
    // Only the OK button carries an action, which opens the page; the cancel button is given none.
    auto vo = Data::GenericErrorDataVO::Create();
    using Ext = Data::GenericErrorDataVOExtensions;
    Ext::AddHeader(vo, CopyConstants::CP_CASH_INFO_HEADER, true);
    Ext::AddMessage(vo, CopyConstants::CP_CASH_INFO_BODY, true);
    Ext::AddButton(
        vo, CopyConstants::CP_CASH_INFO_BTN_OK, [] { OpenCashInfoPage(); }, true, true);
    Ext::AddButton(vo, CopyConstants::CP_CASH_INFO_BTN_CANCEL, nullptr, true, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void LottoCardCashInfo::OpenCashInfoPage() {
    const auto& data = AppContent::Instance()->AppData;
    // The app data or its config may be absent; the address is then empty and goes through the
    // same check as one from the server.
    const std::string url = data && data->Config ? data->Config->CashInfoUrl : std::string();
    // The address comes from the server: only a web page leaves the app.
    if (!Tarsil::Util::URLUtil::IsWebAddress(url)) {
        Engine::Log::Error("[LOTTO CARD] The cash information page is not a web address: '" + url + "'");
        return;
    }
    Platform::ExternalURL::Open(url);
}

// ---- Ordinary card -----------------------------------------------------------------------------

#define VEXLO_CARD_FIELD(name) f.Field(#name, &LottoCardElement::name)

// The macro turns the member's name into the field's name, so the two cannot drift apart, but
// renaming a member also renames its field.
void LottoCardElement::DescribeFields(Engine::FieldTable<LottoCardElement>& f) {
    VEXLO_CARD_FIELD(HeaderLbl);
    VEXLO_CARD_FIELD(DrawingDateLbl);
    VEXLO_CARD_FIELD(DrawingHeaderLbl);
    VEXLO_CARD_FIELD(DayTimeAwardLbl);
    VEXLO_CARD_FIELD(DayTimeDidNotPlay);
    VEXLO_CARD_FIELD(DayTimeIcon);
    VEXLO_CARD_FIELD(NightTimeIcon);
    VEXLO_CARD_FIELD(AwardContainer);
    VEXLO_CARD_FIELD(DayTimeCashAwardBtn);
    VEXLO_CARD_FIELD(DrawingNumbersParent);
    VEXLO_CARD_FIELD(DayTimeNumbersParent);
    VEXLO_CARD_FIELD(NumbersDataElements);
    VEXLO_CARD_FIELD(DayPickedNumbersElement);
}

#undef VEXLO_CARD_FIELD

// Can be called again on the same card: the optional parts are hidden anew, and the texts are
// overwritten. Null data gives an empty header and date.
void LottoCardElement::Init(const std::shared_ptr<Data::CardDataVO>& dataVO,
                            const std::shared_ptr<Engine::Transform>& parent, bool isDayTime) {
    m_DataVO = dataVO;
    m_IsDayTime = isDayTime;
    PlaceUnder(transform(), parent);
    SetShown(NumbersDataElements, false);
    SetShown(DayPickedNumbersElement, false);
    SetShown(DayTimeCashAwardBtn, false);
    SetShown(DayTimeDidNotPlay, false);
    SetShown(AwardContainer, false);
    // Exactly one of the two icons is wanted, so they take opposite values of the same flag.
    SetShown(DayTimeIcon, isDayTime);
    SetShown(NightTimeIcon, !isDayTime);
    if (HeaderLbl) HeaderLbl->SetText(dataVO ? dataVO->VanityName.value_or(std::string()) : std::string());
    if (DrawingDateLbl) DrawingDateLbl->SetText(dataVO ? ShortDate(dataVO->CardDate) : std::string());
    if (DayTimeCashAwardBtn) {
        // Removing before adding keeps a repeated Init from opening the dialog more than once per
        // tap.
        DayTimeCashAwardBtn->OnClick.Remove(this, &LottoCardElement::HandleCashAwardBtnOnClick);
        DayTimeCashAwardBtn->OnClick.Add(this, &LottoCardElement::HandleCashAwardBtnOnClick);
    }
}

void LottoCardElement::HandleCashAwardBtnOnClick() {
    LottoCardCashInfo::ShowDialog();
}

void LottoCardElement::DisposeSelf() {
    // The button reference may outlive this card, so the handler is detached before the card is
    // torn down.
    if (DayTimeCashAwardBtn)
        DayTimeCashAwardBtn->OnClick.Remove(this, &LottoCardElement::HandleCashAwardBtnOnClick);
    m_DataVO.reset();
    AbstractLottoCardElement::DisposeSelf();
}

// ---- Power prize card --------------------------------------------------------------------------

#define VEXLO_POWER_FIELD(name) f.Field(#name, &LottoCardVevazEdedeElement::name)
// Registers the six layout parts of one entry by pasting its prefix onto shared suffixes: DayTime
// gives DayTimeNumbersParent, DayTimeDidNotPlay and so on. Members of every entry must therefore
// keep the same suffixes.
#define VEXLO_POWER_ENTRY(prefix)              \
    VEXLO_POWER_FIELD(prefix##NumbersParent);  \
    VEXLO_POWER_FIELD(prefix##DidNotPlay);     \
    VEXLO_POWER_FIELD(prefix##AwardLbl);       \
    VEXLO_POWER_FIELD(prefix##AwardContainer); \
    VEXLO_POWER_FIELD(prefix##PowerNumber);    \
    VEXLO_POWER_FIELD(prefix##CashAwardBtn)

void LottoCardVevazEdedeElement::DescribeFields(Engine::FieldTable<LottoCardVevazEdedeElement>& f) {
    VEXLO_POWER_FIELD(HeaderLbl);
    VEXLO_POWER_FIELD(DrawingDateLbl);
    VEXLO_POWER_FIELD(TimeOfDayChangeLbl);
    VEXLO_POWER_ENTRY(DayTime);
    VEXLO_POWER_ENTRY(BonusDayTime);
    VEXLO_POWER_ENTRY(NightTime);
    VEXLO_POWER_ENTRY(BonusNightTime);
    VEXLO_POWER_FIELD(DrawingNumbersParent);
    VEXLO_POWER_FIELD(PickedNumbersElement);
}

#undef VEXLO_POWER_ENTRY
#undef VEXLO_POWER_FIELD

// Gathers the parts of one entry as pointers to this card's members, so shared code can handle all
// four and write counts and flags back. The pointers are valid only while the card lives. The
// values fill Entry by position, so each case must list them in the same order. An unknown index
// falls back to the daytime entry.
LottoCardVevazEdedeElement::Entry LottoCardVevazEdedeElement::EntryAt(EntryIndex index) {
    switch (index) {
        case BonusDayTime:
            return {&BonusDayTimeNumbersParent,     &BonusDayTimeDidNotPlay,
                    &BonusDayTimeAwardLbl,          &BonusDayTimeAwardContainer,
                    &BonusDayTimePowerNumber,       &BonusDayTimeCashAwardBtn,
                    &m_BonusDayTimeMatchingNumbers, &m_IsBonusDayTimePowerNumberMatch};
        case NightTime:
            return {&NightTimeNumbersParent,     &NightTimeDidNotPlay,          &NightTimeAwardLbl,
                    &NightTimeAwardContainer,    &NightTimePowerNumber,         &NightTimeCashAwardBtn,
                    &m_NightTimeMatchingNumbers, &m_IsNightTimePowerNumberMatch};
        case BonusNightTime:
            return {&BonusNightTimeNumbersParent,     &BonusNightTimeDidNotPlay,
                    &BonusNightTimeAwardLbl,          &BonusNightTimeAwardContainer,
                    &BonusNightTimePowerNumber,       &BonusNightTimeCashAwardBtn,
                    &m_BonusNightTimeMatchingNumbers, &m_IsBonusNightTimePowerNumberMatch};
        case DayTime:
        default:
            return {&DayTimeNumbersParent,     &DayTimeDidNotPlay,          &DayTimeAwardLbl,
                    &DayTimeAwardContainer,    &DayTimePowerNumber,         &DayTimeCashAwardBtn,
                    &m_DayTimeMatchingNumbers, &m_IsDayTimePowerNumberMatch};
    }
}

void LottoCardVevazEdedeElement::Init(const std::shared_ptr<Data::CardDataVO>& dayTimeDataVO,
                                      const std::shared_ptr<Data::CardDataVO>& nightTimeDataVO,
                                      const std::shared_ptr<Engine::Transform>& parent) {
    m_DayTimeDataVO = dayTimeDataVO;
    m_NightTimeDataVO = nightTimeDataVO;
    // The power number is the first secondary winning number of the daytime record, or 0 when
    // there is none. Every entry is compared with this one value.
    const bool hasPowerNumber = dayTimeDataVO && !dayTimeDataVO->SecondaryWinningNumbers.empty();
    m_PowerNumber = hasPowerNumber ? dayTimeDataVO->SecondaryWinningNumbers.front() : 0;
    PlaceUnder(transform(), parent);
    if (HeaderLbl)
        HeaderLbl->SetText(dayTimeDataVO ? dayTimeDataVO->VanityName.value_or(std::string()) : std::string());
    if (DrawingDateLbl)
        DrawingDateLbl->SetText(dayTimeDataVO ? ShortDate(dayTimeDataVO->CardDate) : std::string());
    SetShown(PickedNumbersElement, false);
    // The counts and flags are cleared along with the visible parts, so a reused card does not
    // carry old matches into InitAwards.
    for (auto index : {DayTime, BonusDayTime, NightTime, BonusNightTime}) {
        const auto entry = EntryAt(index);
        SetShown(*entry.CashAwardBtn, false);
        SetShown(*entry.DidNotPlay, false);
        SetShown(*entry.AwardContainer, false);
        SetShown(*entry.PowerNumber, false);
        *entry.MatchingNumbers = 0;
        *entry.IsPowerNumberMatch = false;
        if (const auto& button = *entry.CashAwardBtn) {
            button->OnClick.Remove(this, &LottoCardVevazEdedeElement::HandleCashAwardBtnOnClick);
            button->OnClick.Add(this, &LottoCardVevazEdedeElement::HandleCashAwardBtnOnClick);
        }
    }
}

void LottoCardVevazEdedeElement::InitCardEntry(
    EntryIndex index, const std::shared_ptr<Data::CardEntryDataVO>& entry,
    const std::function<std::shared_ptr<LottoCardPickedNumberElement>()>& makeCell) {
    const auto parts = EntryAt(index);
    // An entry without numbers shows the did-not-play part and returns early, leaving the match
    // count at the 0 set by Init.
    if (!entry || entry->YourNumbers.empty()) {
        SetShown(*parts.DidNotPlay, true);
        return;
    }
    // The winning numbers come from the daytime record for every entry. Because one branch is a
    // temporary, the expression yields a copy, which the const reference keeps alive until the
    // method ends.
    const auto& winning = m_DayTimeDataVO ? m_DayTimeDataVO->WinningNumbers : std::vector<int32_t>{};
    int32_t matches = 0;
    for (int32_t number : entry->YourNumbers) {
        // With winning numbers 3, 9 and 12 and picks 3, 5 and 12, the cells for 3 and 12 are
        // marked and the count ends at 2. A pick listed twice would count twice.
        const bool picked = std::find(winning.begin(), winning.end(), number) != winning.end();
        matches += picked ? 1 : 0;
        // Counting comes before the cell is made, so a missing factory or a null cell costs only
        // the display, not the match.
        auto cell = makeCell ? makeCell() : nullptr;
        if (!cell) continue;
        cell->SceneObject()->SetActive(true);
        cell->Init(std::to_string(number),
                   *parts.NumbersParent ? (*parts.NumbersParent)->transform() : nullptr, picked);
    }
    *parts.MatchingNumbers = matches;
    // Only the first secondary number counts. Without one, the power cell stays hidden and the
    // flag stays false.
    if (!entry->YourSecondaryNumbers.empty()) {
        const int32_t power = entry->YourSecondaryNumbers.front();
        *parts.IsPowerNumberMatch = power == m_PowerNumber;
        // The match flag is stored whether or not the layout has a power cell, because InitAwards
        // needs it. This cell already belongs to the layout, so it is given no parent.
        if (const auto& cell = *parts.PowerNumber) {
            cell->SceneObject()->SetActive(true);
            cell->Init(std::to_string(power), nullptr, *parts.IsPowerNumberMatch);
        }
    }
}

// Needs InitCardEntry to have run for the same index, since the match count and power flag are
// read from the card and not passed in. The payout lists are indexed by the number of matches.
void LottoCardVevazEdedeElement::InitAwards(const std::map<std::string, std::vector<int32_t>>& winPayouts,
                                            EntryIndex index) {
    const auto parts = EntryAt(index);
    // Returns a reference without copying the list. The empty fallback is static so that the
    // reference stays valid after the lambda returns.
    const auto list = [&](const char* key) -> const std::vector<int32_t>& {
        static const std::vector<int32_t> none;
        const auto it = winPayouts.find(key);
        return it == winPayouts.end() ? none : it->second;
    };
    // A match count beyond the end of a list pays 0, so short or missing lists are allowed.
    const auto at = [](const std::vector<int32_t>& values, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0;
    };
    const auto& cash = list("Pick8PowerCash");
    // The threshold is the lowest match count with a positive cash entry. If the first positive
    // value is at index 7, six matches show an amount and seven show the cash button. With no
    // positive value it stays 8, so only eight or more matches lead to the button.
    int32_t threshold = 8;
    for (size_t i = 0; i < cash.size(); ++i)
        if (cash[i] > 0) {
            threshold = static_cast<int32_t>(i);
            break;
        }
    const int32_t matches = *parts.MatchingNumbers;
    if (matches < threshold) {
        SetShown(*parts.AwardContainer, true);
        // The power list adds to the base award: with 100 and 50 listed for four matches, the
        // label shows 150 if the power number matched and 100 if not. The sum is 64-bit, so two
        // large 32-bit amounts cannot overflow it.
        int64_t award = at(list("Pick8"), matches);
        if (*parts.IsPowerNumberMatch) award += at(list("Pick8Power"), matches);
        if (const auto& label = *parts.AwardLbl)
            label->SetText(Tarsil::System::Culture::FormatNumber(award, "N0"));
    } else {
        SetShown(*parts.CashAwardBtn, true);
    }
}

void LottoCardVevazEdedeElement::HandleCashAwardBtnOnClick() {
    LottoCardCashInfo::ShowDialog();
}

void LottoCardVevazEdedeElement::DisposeSelf() {
    // The handler is detached from all four buttons before the base teardown, mirroring the loop
    // in Init; entries without a button are skipped.
    for (auto index : {DayTime, BonusDayTime, NightTime, BonusNightTime})
        if (const auto& button = *EntryAt(index).CashAwardBtn)
            button->OnClick.Remove(this, &LottoCardVevazEdedeElement::HandleCashAwardBtnOnClick);
    m_DayTimeDataVO.reset();
    m_NightTimeDataVO.reset();
    AbstractLottoCardElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
