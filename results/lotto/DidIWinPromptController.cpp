/*
 * Runs the prompt from preload to disposal: it fetches results for two dates, builds the card
 * lists and switches between three tabs. The preload hook queues the fetch,
 * InitAfterPrefabLoadComplete takes its records and builds the cards, and AddListeners follows
 * once the play-in has ended. A date picked in the calendar or the week list comes back through
 * the two update methods, which start a new fetch; its completion rebuilds all the cards and shows
 * a tab. The fetch command, the two records and the card lists are shared state, so TakeRecords
 * has to run before InitAllCards.
 */
#include "results/lotto/DidIWinPromptController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/LottoImageEnableUGUIButton.h"
#include "games/keno/commands/CheckLottoResultsCommand.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"
#include "games/lotto/widgets/LottoCardElement.h"
#include "games/lotto/widgets/LottoCardNumberElements.h"
#include "results/checkmynumbers/MatchKeyColumnLayout.h"
#include "results/keno/KenoResultsLayout.h"
#include "results/lotto/DidIWinCalendarPrompt.h"
#include "results/lotto/DidIWinDropdownPrompt.h"
#include "results/lotto/DidIWinPromptContent.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Tarsil::System::DateTime;
using Tarsil::UGUI::LottoImageEnableUGUIButton;

namespace {

// Without a locale manager the key itself becomes the text, so a label is never left without a
// string to show.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Changes the height only; the width is read back and passed in again.
void SetHeight(const std::shared_ptr<Engine::UI::RectTransform>& rect, float height) {
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Counts a missing group as empty, so callers need no null test of their own before comparing
// counts.
size_t CardCount(const std::shared_ptr<Data::LottoCardDataVO>& group) {
    return group ? group->Cards.size() : 0;
}

}  // namespace

DidIWinPromptController::DidIWinPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT, {LIBRARY}) {}

// --- Opening ---------------------------------------------------------------------------------------

void DidIWinPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Position 0 puts the loader ahead of the steps already queued, while the fetch below is
    // appended behind them.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<DidIWinPromptController>()));
    // Yesterday for the lotto and VIP tabs; the next draw day on or after today for the power prize.
    m_SelectedNonVevazEdedeDay = DateTime::Now().AddDays(-1);
    // Adding the day back gives today from the same clock reading, so midnight passing between the
    // two lines cannot split the dates. With draw day 3, opening on a Monday gives the coming
    // Wednesday, and opening on a Wednesday gives that same day.
    m_SelectedVevazEdedeDay = DidIWinDropdownPrompt::NextDrawDay(m_SelectedNonVevazEdedeDay.AddDays(1));
    // The command is kept in a member because its results are read only later, in TakeRecords.
    m_CheckLottoResultsCommand =
        Make<Command::CheckLottoResultsCommand>(m_SelectedNonVevazEdedeDay, m_SelectedVevazEdedeDay);
    preload->AppendCommand(m_CheckLottoResultsCommand);
}

void DidIWinPromptController::TakeRecords() {
    // Emptying the member first means that each command is used once. A second call finds nothing
    // and leaves the current records as they are.
    auto command = std::exchange(m_CheckLottoResultsCommand, nullptr);
    if (!command) return;
    // The records are copied out before the command is disposed of. Either may be null, which
    // InitAllCards turns into empty card lists.
    m_VevazEdedeDataVO = command->VevazEdedeCardsDataVO;
    m_NonVevazEdedeDataVO = command->NonVevazEdedeCardsDataVO;
    command->Dispose();
}

void DidIWinPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<DidIWinPromptContent>();
    // Without the content component nothing more is set up; other methods test m_Content again or
    // rely on their caller having done so.
    if (!m_Content) return;
    const auto& c = *m_Content;
    SetText(c.HeaderLbl, Copy(CopyConstants::CP_DIW_HEADER));
    SetText(c.DescriptionLbl, Copy(CopyConstants::CP_DIW_DESC));
    SetText(c.VevazEdedeCardsLbl, Copy(CopyConstants::CP_DIW_POWER_PRIZE));
    SetText(c.LottoCardsLbl, Copy(CopyConstants::CP_DIW_LOTTO_CARDS));
    SetText(c.VIPLottoCardsLbl, Copy(CopyConstants::CP_DIW_VIP_LOTTO_CARDS));
    SetText(c.VevazEdedeHeaderDrawingNumbersLbl, Copy(CopyConstants::CP_DIW_DRAWING_NUMBERS));
    SetText(c.NumbersPendingLbl, Copy(CopyConstants::CP_DIW_DRAWING_NUMBERS_PENDING));
    SetText(c.VevazEdedeHeaderPowerNumberLbl, Copy(CopyConstants::CP_DIW_POWER_NUMBERS));

    ContentVisuals = c.Visuals;
    // ScreenHeight keeps its earlier value when the content's transform is not a RectTransform.
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;
    const auto scale = AspectRatioUtil::GetFullScale();
    if (c.Visuals) c.Visuals->SetLocalScale(scale);
    if (c.Prompts) c.Prompts->SetLocalScale(scale);
    // The main scroll view gets the full height range and the two info panels share the lower one.
    SetHeight(c.ScrollViewPort, AspectRatioUtil::GetScaledScreenHeight(FULL_HEIGHT_MAX, FULL_HEIGHT_MIN));
    const float lower =
        AspectRatioUtil::GetScaledScreenHeight(LOWER_PROMPT_HEIGHT_MAX, LOWER_PROMPT_HEIGHT_MIN);
    SetHeight(c.HIWScrollViewPort, lower);
    SetHeight(c.MatchKeyScrollViewPort, lower);

    // The records must be in place before InitAllCards below reads them.
    TakeRecords();
    SetText(c.DateLbl, m_SelectedNonVevazEdedeDay.ToString(DATE_FORMAT));

    const auto self = SharedAs<DidIWinPromptController>();
    if (c.CalendarPrompt) {
        // The calendar starts on the day before opening, which makes that the latest day to
        // choose. Init sets the selection to its start day as well, so both calls leave the same
        // date.
        c.CalendarPrompt->SelectDate(m_SelectedNonVevazEdedeDay);
        c.CalendarPrompt->Init(m_SelectedNonVevazEdedeDay, self);
        KenoResultsLayout::Show(c.CalendarPrompt, false);
    }
    if (c.DropdownPrompt) {
        c.DropdownPrompt->Init(m_SelectedVevazEdedeDay, self);
        KenoResultsLayout::Show(c.DropdownPrompt, false);
        // Comes after Init because the rows need their dates before one can be matched and marked.
        c.DropdownPrompt->CheckSelection(m_SelectedVevazEdedeDay);
    }
    if (c.InfoSelectedImg) c.InfoSelectedImg->SetEnabled(false);
    if (c.MatchKeySelectedImg) c.MatchKeySelectedImg->SetEnabled(false);
    // These elements belong to the layout and must not show beside the clones that InitCards and
    // InitVevazEdedeDrawing make.
    KenoResultsLayout::Show(c.VevazEdedeCardElement, false);
    KenoResultsLayout::Show(c.LottoCardElement, false);
    KenoResultsLayout::Show(c.VIPCardElement, false);
    KenoResultsLayout::Show(c.VevazEdedeNumberElement, false);
    KenoResultsLayout::Show(c.MatchKeyColumnElement, false);

    InitCopyText();
    // Cards are built before the first tab is shown, since ShowTab reads the card lists and the
    // container heights.
    InitAllCards();
    m_CurrentCardType = CardType::LOTTO_CARD;
    m_PreviousCardType = CardType::POWER_PRIZE;
    HandleLottoCardsBtnOnClick();
}

void DidIWinPromptController::InitCopyText() {
    // Dereferenced without a test: the caller has already returned if there is no content.
    const auto& c = *m_Content;
    SetText(c.HIWTitlelbl, Copy(CopyConstants::CP_DIW_HIW_TITLE));
    SetText(c.HIWParagraph1lbl, Copy(CopyConstants::CP_DIW_HIW_PARAGRAPH_1));
    SetText(c.HIWParagraph2lbl, Copy(CopyConstants::CP_DIW_HIW_PARAGRAPH_2));
    SetText(c.HIWParagraph3lbl, Copy(CopyConstants::CP_DIW_HIW_PARAGRAPH_3));
}

void DidIWinPromptController::PlayIn() {
    // The loader is hidden before the base class starts the play-in, so it does not cover the
    // prompt as it appears.
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void DidIWinPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // AddListeners reads m_Content without a test, so the test is made here. Waiting for the end
    // of the play-in keeps the date, info and close buttons from acting while the prompt is still
    // moving.
    if (m_Content) AddListeners();
}

// --- Cards -----------------------------------------------------------------------------------------

void DidIWinPromptController::InitAllCards() {
    const auto& c = *m_Content;
    const auto& power = m_VevazEdedeDataVO;
    // A missing record is passed on as two null groups. InitCards then still clears the old cards
    // and sets the container height to 0, so nothing is left over from an earlier date.
    InitCards(c.VevazEdedeCardContainer, power ? power->DayTimeVevazEdedeCards : nullptr,
              power ? power->NightTimeVevazEdedeCards : nullptr, m_VevazEdedeLottoCards, true);
    const auto& lotto = m_NonVevazEdedeDataVO;
    InitCards(c.LottoCardContainer, lotto ? lotto->DayTimeLottoCards : nullptr,
              lotto ? lotto->NightTimeLottoCards : nullptr, m_LottoCards, false);
    // The VIP tab has a twilight group where the lotto tab has a night one; InitCards treats both
    // as the second group.
    InitCards(c.VIPLottoCardContainer, lotto ? lotto->VIPDayTimeLottoCards : nullptr,
              lotto ? lotto->VIPTwilightLottoCards : nullptr, m_VIPLottoCards, false);
}

void DidIWinPromptController::InitVevazEdedeDrawing(const std::shared_ptr<Data::LottoCardDataVO>& dayTime) {
    const auto& c = *m_Content;
    // Runs again after each reload, so the balls, the pending text and the power number of the
    // last draw are cleared first.
    ClearDrawingNumbers(m_VevazEdedeDrawingNumbers);
    if (c.NumbersPendingLbl) c.NumbersPendingLbl->sceneObject()->SetActive(false);
    SetText(c.VevazEdedePowerNumberLbl, "");
    // The draw is read from the first daytime card alone. With winning numbers 5, 12 and 33 and a
    // secondary number 7 on it, three balls are made and the power number label reads 7.
    const auto first = CardCount(dayTime) > 0 ? dayTime->Cards.front() : nullptr;
    // No card, or a null first entry, means there is no draw to show: the ball image goes off and
    // the pending text stays hidden.
    if (!first) {
        if (c.VevazEdedeBallImg) c.VevazEdedeBallImg->SetEnabled(false);
        return;
    }
    const bool hasPower = !first->SecondaryWinningNumbers.empty();
    SetText(c.VevazEdedePowerNumberLbl,
            hasPower ? std::to_string(first->SecondaryWinningNumbers.front()) : "");
    if (c.VevazEdedeBallImg) c.VevazEdedeBallImg->SetEnabled(hasPower);
    // A card without winning numbers belongs to a draw with no result yet, so the pending text
    // takes the place of the balls. The power number is handled above and does not depend on this.
    if (first->WinningNumbers.empty()) {
        if (c.NumbersPendingLbl) c.NumbersPendingLbl->sceneObject()->SetActive(true);
        return;
    }
    for (int32_t number : first->WinningNumbers) {
        auto ball = KenoResultsLayout::Clone<LottoCardNumberElement>(NUMBER_LAYOUT);
        if (!ball) break;
        ball->Init(std::to_string(number), c.VevazEdedeNumbersContainer);
        m_VevazEdedeDrawingNumbers.push_back(ball);
    }
}

void DidIWinPromptController::InitCards(const std::shared_ptr<Engine::UI::RectTransform>& cardContainer,
                                        const std::shared_ptr<Data::LottoCardDataVO>& dayTimeDataVO,
                                        const std::shared_ptr<Data::LottoCardDataVO>& nightTimeDataVO,
                                        CardList& elementList, bool isVevazEdede) {
    // The drawn numbers belong to the power prize alone, and they are refreshed even when no card
    // can be built below.
    if (isVevazEdede) InitVevazEdedeDrawing(dayTimeDataVO);
    // The old cards go first; otherwise each reload would add its cards behind those of the last
    // date.
    ClearCards(elementList);
    size_t rows = 0;
    if (isVevazEdede) {
        // The power prize pairs each daytime card with the twilight card at its place; without a
        // daytime card, or with fewer twilight cards than daytime ones (a missing record too), it
        // builds no card.
        const size_t day = CardCount(dayTimeDataVO);
        if (day > 0 && CardCount(nightTimeDataVO) >= day) {
            for (size_t i = 0; i < day; ++i) {
                auto card = KenoResultsLayout::Clone<LottoCardVevazEdedeElement>(POWER_PRIZE_CARD_LAYOUT);
                if (!card) break;
                card->Init(dayTimeDataVO->Cards[i], nightTimeDataVO->Cards[i], cardContainer);
                elementList.push_back(card);
                ++rows;
            }
        }
        // The height counts only the cards that were really built: three pairs give three card
        // heights, and no pair gives 0.
        SetHeight(cardContainer, static_cast<float>(rows) * POWER_PRIZE_CARD_HEIGHT);
        return;
    }
    // The daytime group comes first, so its cards are handed to the container before those of the
    // second group. Two daytime and three night cards give five rows.
    for (const auto& [group, isDayTime] :
         {std::pair{dayTimeDataVO, true}, std::pair{nightTimeDataVO, false}}) {
        if (!group) continue;
        for (const auto& data : group->Cards) {
            auto card = KenoResultsLayout::Clone<LottoCardElement>(LOTTO_CARD_LAYOUT);
            // Ends only the current group; the other group is still tried.
            if (!card) break;
            card->Init(data, cardContainer, isDayTime);
            elementList.push_back(card);
            ++rows;
        }
    }
    SetHeight(cardContainer, static_cast<float>(rows) * LOTTO_CARD_HEIGHT);
}

void DidIWinPromptController::ClearCards(CardList& list) {
    // The scene objects are destroyed explicitly, from last to first, before the list drops its
    // references. Entries whose scene object is already gone are skipped.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->sceneObject()) (*it)->sceneObject()->Destroy();
    list.clear();
}

void DidIWinPromptController::ClearDrawingNumbers(
    std::vector<std::shared_ptr<LottoCardNumberElement>>& list) {
    // Works like ClearCards, for the balls of the power prize draw.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->sceneObject()) (*it)->sceneObject()->Destroy();
    list.clear();
}

// --- Tabs ------------------------------------------------------------------------------------------

void DidIWinPromptController::ResetAllCardLayouts() {
    const auto& c = *m_Content;
    // Everything that belongs to a tab is switched off here, and ShowTab then turns on what its
    // own tab needs. It must therefore run before those calls.
    for (const auto& rect :
         {c.NoCardDataContainer, c.VevazEdedeCardContainer, c.VevazEdedeDrawingNumbersContainer,
          c.LottoCardContainer, c.VIPLottoCardContainer})
        KenoResultsLayout::Show(rect, false);
    for (const auto& button : {c.VevazEdedeCardsBtn, c.LottoCardsBtn, c.VIPLottoCardsBtn})
        if (button) button->SetActive(false);
}

void DidIWinPromptController::CheckActiveCards(
    bool hasCards, const std::shared_ptr<Engine::UI::RectTransform>& cardElementParent) {
    // The two calls take opposite values, so either the empty notice or the card container is
    // shown, not both.
    KenoResultsLayout::Show(m_Content->NoCardDataContainer, !hasCards);
    KenoResultsLayout::Show(cardElementParent, hasCards);
}

void DidIWinPromptController::SetTabListening(CardType tab, bool listening) {
    const auto& c = *m_Content;
    // The tab's value indexes both tables below as well as m_TabListening, so the tables must keep
    // the order of CardType. A new tab needs an entry in each.
    const auto index = static_cast<size_t>(tab);
    const std::shared_ptr<LottoImageEnableUGUIButton> buttons[] = {c.VevazEdedeCardsBtn, c.LottoCardsBtn,
                                                                   c.VIPLottoCardsBtn};
    void (DidIWinPromptController::*handlers[])() = {
        &DidIWinPromptController::HandleVevazEdedeCardsBtnOnClick,
        &DidIWinPromptController::HandleLottoCardsBtnOnClick,
        &DidIWinPromptController::HandleVIPLottoCardsBtnOnClick};
    const auto& button = buttons[index];
    // A handler is attached at most once: a second attach would run the tab twice a press.
    if (!button || m_TabListening[index] == listening) return;
    m_TabListening[index] = listening;
    if (listening)
        button->OnClick.Add(this, handlers[index]);
    else
        button->OnClick.Remove(this, handlers[index]);
}

// The shown tab's button takes no press; the tab left before takes them again.
void DidIWinPromptController::SetCardType(CardType cardType) {
    m_PreviousCardType = m_CurrentCardType;
    m_CurrentCardType = cardType;
    SetTabListening(cardType, false);
    SetTabListening(m_PreviousCardType, true);
}

void DidIWinPromptController::ShowTab(CardType cardType) {
    if (!m_Content) return;
    const auto& c = *m_Content;
    SetCardType(cardType);
    ResetAllCardLayouts();
    const bool power = cardType == CardType::POWER_PRIZE;
    if (power) KenoResultsLayout::Show(c.VevazEdedeDrawingNumbersContainer, true);
    // The selected power prize day is already a draw day, set at opening or taken from a list row,
    // so the lookup returns it unchanged. The other two tabs share the day chosen in the calendar.
    SetText(c.DateLbl, (power ? DidIWinDropdownPrompt::GetVevazEdedeWeek(m_SelectedVevazEdedeDay)
                              : m_SelectedNonVevazEdedeDay)
                           .ToString(DATE_FORMAT));
    std::shared_ptr<Engine::UI::RectTransform> container;
    std::shared_ptr<LottoImageEnableUGUIButton> button;
    bool hasCards = false;
    switch (cardType) {
        case CardType::POWER_PRIZE:
            container = c.VevazEdedeCardContainer;
            button = c.VevazEdedeCardsBtn;
            // An empty list covers a missing record, missing groups and clones that failed alike;
            // each of them leads to the empty notice.
            hasCards = !m_VevazEdedeLottoCards.empty();
            break;
        case CardType::LOTTO_CARD:
            container = c.LottoCardContainer;
            button = c.LottoCardsBtn;
            hasCards = !m_LottoCards.empty();
            break;
        case CardType::VIP:
            container = c.VIPLottoCardContainer;
            button = c.VIPLottoCardsBtn;
            hasCards = !m_VIPLottoCards.empty();
            break;
    }
    if (button) button->SetActive(true);
    CheckActiveCards(hasCards, container);
    // Scrolling starts at the top again for each tab. The content is as high as the container,
    // sized earlier by InitCards, plus a fixed part that differs for the power prize, where the
    // drawn numbers are shown too.
    if (c.ScrollViewContent && container) {
        c.ScrollViewContent->SetAnchoredPosition({0, 0});
        SetHeight(c.ScrollViewContent,
                  container->sizeDelta().y + (power ? POWER_PRIZE_CONTENT_LAYOUT : BASE_CONTENT_LAYOUT));
    }
}

void DidIWinPromptController::HandleVevazEdedeCardsBtnOnClick() {
    ShowTab(CardType::POWER_PRIZE);
}

void DidIWinPromptController::HandleLottoCardsBtnOnClick() {
    ShowTab(CardType::LOTTO_CARD);
}

void DidIWinPromptController::HandleVIPLottoCardsBtnOnClick() {
    ShowTab(CardType::VIP);
}

void DidIWinPromptController::UpdateSelectedTab(
    const std::shared_ptr<LottoImageEnableUGUIButton>& tabButton) {
    if (tabButton) tabButton->SetActive(true);
}

void DidIWinPromptController::InitialSelection(bool isCalendarSelection) {
    if (!isCalendarSelection) {
        m_CurrentCardType = CardType::LOTTO_CARD;
        m_PreviousCardType = CardType::POWER_PRIZE;
        HandleLottoCardsBtnOnClick();
        return;
    }
    // After a reload the power prize tab is shown again if it was open; from either of the other
    // tabs the lotto tab is shown.
    if (m_CurrentCardType == CardType::POWER_PRIZE)
        HandleVevazEdedeCardsBtnOnClick();
    else
        HandleLottoCardsBtnOnClick();
}

// --- Dates -----------------------------------------------------------------------------------------

void DidIWinPromptController::UpdateNonVevazEdedeSelectedDate(const DateTime& date) {
    // The date is stored before the fetch starts because StartReload reads both dates from the
    // members.
    m_SelectedNonVevazEdedeDay = date;
    StartReload();
}

void DidIWinPromptController::UpdateVevazEdedeSelectedDate(const DateTime& date) {
    // Called by a row of the week list, so the date is a draw day.
    m_SelectedVevazEdedeDay = date;
    StartReload();
}

// Both result sets, always; one fetch at a time (a newer date replaces the fetch in flight).
void DidIWinPromptController::StartReload() {
    // The member is emptied before the old command is disposed of, so it does not point to a
    // disposed command in the meantime.
    if (auto previous = std::exchange(m_CheckLottoResultsCommand, nullptr)) previous->Dispose();
    m_CheckLottoResultsCommand =
        Make<Command::CheckLottoResultsCommand>(m_SelectedNonVevazEdedeDay, m_SelectedVevazEdedeDay);
    // Only a reload needs this handler; the opening fetch runs within the preload, and its records
    // are taken when the prefab has loaded.
    m_CheckLottoResultsCommand->OnComplete().Add(this, &DidIWinPromptController::HandleNewCardDataOnComplete);
    m_CheckLottoResultsCommand->Execute();
    AppContent::Instance()->ShowViewLottoLoader();
}

void DidIWinPromptController::HandleNewCardDataOnComplete() {
    // The handler comes off while the command is still held, as TakeRecords empties the member and
    // disposes of the command.
    if (m_CheckLottoResultsCommand)
        m_CheckLottoResultsCommand->OnComplete().Remove(
            this, &DidIWinPromptController::HandleNewCardDataOnComplete);
    AppContent::Instance()->HideViewLottoLoader();
    TakeRecords();
    if (!m_Content) return;
    const auto& c = *m_Content;
    // ShowTab, reached through InitialSelection below, writes this label again with the date of
    // its own tab.
    SetText(c.DateLbl, m_SelectedNonVevazEdedeDay.ToString(DATE_FORMAT));
    if (c.CalendarPrompt) {
        // The selection is stored before the repaint, since UpdateCalendar marks whichever day is
        // stored at that moment. The calendar also moves to the month of the chosen day.
        c.CalendarPrompt->SelectDate(m_SelectedNonVevazEdedeDay);
        c.CalendarPrompt->UpdateCalendar(m_SelectedNonVevazEdedeDay);
    }
    if (c.DropdownPrompt) c.DropdownPrompt->CheckSelection(m_SelectedVevazEdedeDay);
    HideCalendar();
    HideDropdown();
    // Both card sets are rebuilt whichever date was changed, and this has to come before the tab
    // is shown.
    InitAllCards();
    InitialSelection(true);
}

void DidIWinPromptController::HideCalendar() {
    // Reached from the close buttons, from a press on the day already selected, and at the end of
    // a reload.
    if (m_Content) KenoResultsLayout::Show(m_Content->CalendarPrompt, false);
}

void DidIWinPromptController::HideDropdown() {
    if (m_Content) KenoResultsLayout::Show(m_Content->DropdownPrompt, false);
}

void DidIWinPromptController::HandleDateDropdownBtnOnClick() {
    if (!m_Content) return;
    // The power prize is drawn on one weekday, so it offers the week list; the other tabs offer
    // the calendar.
    if (m_CurrentCardType == CardType::POWER_PRIZE)
        KenoResultsLayout::Show(m_Content->DropdownPrompt, true);
    else
        KenoResultsLayout::Show(m_Content->CalendarPrompt, true);
}

void DidIWinPromptController::HandleCloseCalendarBtnOnClick() {
    HideCalendar();
}

void DidIWinPromptController::HandleCloseDropdownBtnOnClick() {
    HideDropdown();
}

// --- Info panels -----------------------------------------------------------------------------------

void DidIWinPromptController::HandleInfoBtnOnClick() {
    // Works as a switch and closes the other panel: with the match key open, a press here opens
    // the how-it-works panel and shuts the match key, and a second press leaves both closed.
    m_IsHowItWorksPromptOpen = !m_IsHowItWorksPromptOpen;
    ShowHowItWorksPrompt(m_IsHowItWorksPromptOpen);
    if (m_IsMatchKeyPromptOpen) {
        m_IsMatchKeyPromptOpen = false;
        ShowMatchKeyPrompt(false);
    }
}

// Mirrors HandleInfoBtnOnClick with the two panels exchanged.
void DidIWinPromptController::HandleMatchKeyBtnOnClick() {
    m_IsMatchKeyPromptOpen = !m_IsMatchKeyPromptOpen;
    ShowMatchKeyPrompt(m_IsMatchKeyPromptOpen);
    if (m_IsHowItWorksPromptOpen) {
        m_IsHowItWorksPromptOpen = false;
        ShowHowItWorksPrompt(false);
    }
}

void DidIWinPromptController::ShowHowItWorksPrompt(bool shouldShow) {
    if (!m_Content) return;
    const auto& c = *m_Content;
    // The panel, the icon colour and the selected image change together, so the button shows
    // whether its panel is open. The open flag is kept by the callers, not here.
    KenoResultsLayout::Show(c.HowItWorksPrompt, shouldShow);
    if (c.InfoImg) c.InfoImg->SetColor(shouldShow ? c.SelectionColor : c.DeselectedColor);
    if (c.InfoSelectedImg) c.InfoSelectedImg->SetEnabled(shouldShow);
}

void DidIWinPromptController::ShowMatchKeyPrompt(bool shouldShow) {
    if (!m_Content) return;
    const auto& c = *m_Content;
    KenoResultsLayout::Show(c.MatchKeyPrompt, shouldShow);
    if (c.MatchKeyImg) c.MatchKeyImg->SetColor(shouldShow ? c.SelectionColor : c.DeselectedColor);
    if (c.MatchKeySelectedImg) c.MatchKeySelectedImg->SetEnabled(shouldShow);
}

void DidIWinPromptController::InitMatchKeyColumn(std::vector<int32_t> tokenList,
                                                 std::vector<int32_t> cashList,
                                                 const std::string& tokenHeader,
                                                 const std::string& cashHeader, bool isFinalColumn) {
    if (!m_Content) return;
    auto column = KenoResultsLayout::Clone<MatchKeyColumnLayout>(MATCH_KEY_COLUMN_LAYOUT);
    if (!column) return;
    column->Init(tokenList, cashList, m_Content->MatchKeyColumnsParent, tokenHeader, cashHeader,
                 isFinalColumn);
}

// --- Listeners and closing -------------------------------------------------------------------------

void DidIWinPromptController::AddListeners() {
    // The flag covers the buttons in the table below; the tab buttons keep their own flags in
    // m_TabListening.
    if (m_Listening) return;
    m_Listening = true;
    const auto& c = *m_Content;
    SetTabListening(CardType::POWER_PRIZE, m_CurrentCardType != CardType::POWER_PRIZE);
    SetTabListening(CardType::VIP, m_CurrentCardType != CardType::VIP);
    using P = DidIWinPromptController;
    // RemoveListeners repeats this table, so a button added here must be added there too, or its
    // handler would outlive the prompt.
    const std::pair<std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>, void (P::*)()> buttons[] = {
        {c.DateDropdownBtn, &P::HandleDateDropdownBtnOnClick},
        {c.MatchKeyBtn, &P::HandleMatchKeyBtnOnClick},
        {c.CloseCalendarBtn, &P::HandleCloseCalendarBtnOnClick},
        {c.CloseCalendarXBtn, &P::HandleCloseCalendarBtnOnClick},
        {c.CloseDropdownBtn, &P::HandleCloseDropdownBtnOnClick},
        {c.CloseDropdownXBtn, &P::HandleCloseDropdownBtnOnClick},
        {c.InfoBtn, &P::HandleInfoBtnOnClick},
        {c.CloseBtn, &P::HandleCloseBtnOnClick}};
    for (const auto& [button, handler] : buttons)
        if (button) button->OnClick.Add(this, handler);
}

void DidIWinPromptController::RemoveListeners() {
    if (!m_Content) return;
    // Tab handlers come off before m_Listening is tested, because ShowTab can attach one before
    // AddListeners has run, for instance when the prompt is disposed of during its play-in.
    for (auto tab : {CardType::POWER_PRIZE, CardType::LOTTO_CARD, CardType::VIP})
        SetTabListening(tab, false);
    if (!m_Listening) return;
    m_Listening = false;
    const auto& c = *m_Content;
    using P = DidIWinPromptController;
    const std::pair<std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>, void (P::*)()> buttons[] = {
        {c.DateDropdownBtn, &P::HandleDateDropdownBtnOnClick},
        {c.MatchKeyBtn, &P::HandleMatchKeyBtnOnClick},
        {c.CloseCalendarBtn, &P::HandleCloseCalendarBtnOnClick},
        {c.CloseCalendarXBtn, &P::HandleCloseCalendarBtnOnClick},
        {c.CloseDropdownBtn, &P::HandleCloseDropdownBtnOnClick},
        {c.CloseDropdownXBtn, &P::HandleCloseDropdownBtnOnClick},
        {c.InfoBtn, &P::HandleInfoBtnOnClick},
        {c.CloseBtn, &P::HandleCloseBtnOnClick}};
    for (const auto& [button, handler] : buttons)
        if (button) button->OnClick.Remove(this, handler);
}

void DidIWinPromptController::HandleCloseBtnOnClick() {
    // Handlers come off at once, so further presses do nothing while the prompt closes.
    // DisposeSelf calls RemoveListeners again, and the flags turn that second call into a no-op.
    RemoveListeners();
    ClearSelf();
}

void DidIWinPromptController::DisposeSelf() {
    // Must come before m_Content is reset, since the buttons are reached through it.
    RemoveListeners();
    // A fetch still under way is disposed of with the prompt.
    if (auto command = std::exchange(m_CheckLottoResultsCommand, nullptr)) command->Dispose();
    // Only the references are dropped here; unlike in ClearCards, no scene object is destroyed by
    // hand.
    m_VevazEdedeLottoCards.clear();
    m_LottoCards.clear();
    m_VIPLottoCards.clear();
    m_VevazEdedeDrawingNumbers.clear();
    m_Content.reset();
    m_VevazEdedeDataVO.reset();
    m_NonVevazEdedeDataVO.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
