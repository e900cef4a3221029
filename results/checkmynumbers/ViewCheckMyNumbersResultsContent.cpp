/*
 * Shows one drawing of a game at a time and lets the player pick another by date. SetData loads
 * the logo, fills the date drop-down and requests the entries of the latest drawing; when the
 * request completes, HandleRetrieveTileData lifts the overlay and LayoutDrawing spawns the number
 * balls and result rows for the game's template. Choosing a date destroys what was spawned and
 * starts the next request through the same path. The spawned objects are tracked in
 * m_SpawnedObjectLookup, while the cell members keep just the latest row of their kind.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersResultsContent.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "assets/caching/CachingConstants.h"
#include "assets/caching/ImageGrabberUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "path/engine/PathNodeCacheVO.h"
#include "results/checkmynumbers/CheckMyNumbersLogo.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "results/checkmynumbers/CheckMyNumbersPowerNumberBallObject.h"
#include "results/checkmynumbers/CheckMyNumbersResultsBar.h"
#include "results/checkmynumbers/CheckMyNumbersResultsCellContainer.h"
#include "results/checkmynumbers/CheckMyNumbersSpawn.h"
#include "results/checkmynumbers/CheckMyNumbersTileEntryData.h"
#include "results/checkmynumbers/MultiplierResultsCashCell.h"
#include "results/checkmynumbers/MultiplierResultsHeaderCell.h"
#include "results/checkmynumbers/PowerNumberResultsCashAndTokensCell.h"
#include "results/checkmynumbers/PowerNumberResultsHeaderCell.h"
#include "results/checkmynumbers/ShowCheckMyNumbersEntriesCommand.h"
#include "results/checkmynumbers/StandardResultsCashAndTokensCell.h"
#include "results/checkmynumbers/StandardResultsHeaderCell.h"
#include "results/checkmynumbers/StandardResultsNoEntryCell.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::CheckMyNumbers {

using Data::CopyConstants;
using Tarsil::System::DateTime;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCheckMyNumbersResultsContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersResultsContent");

// These strings are asset names used exactly as written, so a change of spelling here needs the
// same change in the asset's name.
constexpr char BALL_ASSET[] = "CheckMyNumbersPowerNumberBallObject_TProc.prefab";
constexpr char NO_ENTRY_ASSET[] = "StardardResultsNoEntryCell_TProc.prefab";
constexpr char POWER_HEADER_ASSET[] = "PowerNumberResultsHeaderCell_TProc.prefab";
constexpr char POWER_CASH_ASSET[] = "PowerNumberResultsCashAndTokensCell_TProc.prefab";
constexpr char POWER_TOKENS_ASSET[] = "PowerNumberResultsTokensCell_TProc.prefab";
constexpr char MULTIPLIER_HEADER_ASSET[] = "MultiplierResultsHeaderCell_TProc.prefab";
constexpr char MULTIPLIER_CASH_ASSET[] = "MultiplierResultsCashCell_TProc.prefab";
constexpr char STANDARD_HEADER_ASSET[] = "StandardResultsHeaderCell_TProc.prefab";
constexpr char STANDARD_CASH_ASSET[] = "StandardResultsCashAndTokensCell_TProc.prefab";
constexpr char STANDARD_TOKENS_ASSET[] = "StardardResultsTokensCell_TProc.prefab";

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void ViewCheckMyNumbersResultsContent::DescribeFields(
    Engine::FieldTable<ViewCheckMyNumbersResultsContent>& f) {
    using C = ViewCheckMyNumbersResultsContent;
    f.Field("m_ResultsBar", &C::m_ResultsBar);
    f.Field("m_CellContainer", &C::m_CellContainer);
    f.Field("m_LoadingOverlay", &C::m_LoadingOverlay);
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_MatchKeyButton", &C::m_MatchKeyButton);
    f.Field("m_HelpButton", &C::m_HelpButton);
    f.Field("m_BackButtonLabel", &C::m_BackButtonLabel);
    f.Field("m_TitleLabel", &C::m_TitleLabel);
    f.Field("m_NoDrawing", &C::m_NoDrawing);
    f.Field("m_DrawDateDropDown", &C::m_DrawDateDropDown);
    f.Field("m_Logo", &C::m_Logo);
    f.Field("m_LogoBoundsContainer", &C::m_LogoBoundsContainer);
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_ParticleGrid", &C::m_ParticleGrid);
}

// Four described fields are not asserted: m_BackButtonLabel, m_TitleLabel, m_Visuals and
// m_ParticleGrid. A layout may therefore leave them out without failing this check.
void ViewCheckMyNumbersResultsContent::AssertEditorAssignments() {
    AssertAssigned(m_ResultsBar, "m_ResultsBar");
    AssertAssigned(m_CellContainer, "m_CellContainer");
    AssertAssigned(m_LoadingOverlay, "m_LoadingOverlay");
    AssertAssigned(m_BackButton, "m_BackButton");
    AssertAssigned(m_MatchKeyButton, "m_MatchKeyButton");
    AssertAssigned(m_HelpButton, "m_HelpButton");
    AssertAssigned(m_NoDrawing, "m_NoDrawing");
    AssertAssigned(m_DrawDateDropDown, "m_DrawDateDropDown");
    AssertAssigned(m_Logo, "m_Logo");
    AssertAssigned(m_LogoBoundsContainer, "m_LogoBoundsContainer");
}

void ViewCheckMyNumbersResultsContent::InitView() {
    // Without a locale manager both labels keep the text they came with; unlike in the menu, the
    // key is not shown in its place.
    if (m_LocaleManager) {
        if (m_BackButtonLabel)
            m_BackButtonLabel->SetText(m_LocaleManager->GetCopy(
                CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_BACK_BUTTON_LABEL));
        if (m_TitleLabel)
            m_TitleLabel->SetText(
                m_LocaleManager->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_RESULTS_SUBHEADER));
    }
    if (m_NoDrawing) m_NoDrawing->sceneObject()->SetActive(false);
    if (m_ParticleGrid) m_ParticleGrid->SetActive(true);
    // No date can be chosen before the first drawing is laid out.
    if (m_DrawDateDropDown) m_DrawDateDropDown->SetEnabled(false);
    // The overlay covers the screen from the start and is lifted when the first request completes.
    FadeOverlay(1);
    // A fade to 0 with a duration of 0 hides the logo without a visible transition, so the image
    // does not show before SetData has its picture loaded.
    if (m_Logo) Engine::Tweening::Fade(m_Logo, 0, 0)->SetId(TWEEN_ID);
}

// A target of 1 covers the screen while a request runs and 0 uncovers it. The sequence carries
// TWEEN_ID so that DisposeSelf can stop it along with the logo's tweens.
void ViewCheckMyNumbersResultsContent::FadeOverlay(float to) {
    if (!m_LoadingOverlay) return;
    m_LoadingOverlaySequence = Engine::Tweening::Tweens::NewSequence();
    m_LoadingOverlaySequence->Append(Engine::Tweening::Fade(m_LoadingOverlay, to, m_FadeTime));
    m_LoadingOverlaySequence->SetId(TWEEN_ID);
}

void ViewCheckMyNumbersResultsContent::Enable() {
    // A second Enable without a Disable in between would add each listener twice, and one tap
    // would then be dispatched twice.
    if (m_Enabled) return;
    m_Enabled = true;
    if (m_BackButton) m_BackButton->OnClick.Add(this, &ViewCheckMyNumbersResultsContent::DispatchOnExit);
    if (m_MatchKeyButton)
        m_MatchKeyButton->OnClick.Add(this, &ViewCheckMyNumbersResultsContent::DispatchOnMatchKey);
    if (m_HelpButton) m_HelpButton->OnClick.Add(this, &ViewCheckMyNumbersResultsContent::DispatchOnHelp);
    if (m_DrawDateDropDown)
        m_DropDownToken = m_DrawDateDropDown->onValueChanged.Add(this, [this] { HandleDropDownChange(); });
}

void ViewCheckMyNumbersResultsContent::Disable() {
    m_Enabled = false;
    if (m_BackButton) m_BackButton->OnClick.Remove(this, &ViewCheckMyNumbersResultsContent::DispatchOnExit);
    if (m_MatchKeyButton)
        m_MatchKeyButton->OnClick.Remove(this, &ViewCheckMyNumbersResultsContent::DispatchOnMatchKey);
    if (m_HelpButton) m_HelpButton->OnClick.Remove(this, &ViewCheckMyNumbersResultsContent::DispatchOnHelp);
    // The pending request loses its listener here, so an answer that arrives while the screen is
    // disabled is not laid out.
    UnhookRequest();
    // This removes all listeners of the drop-down, not just the one behind m_DropDownToken, which
    // is why the token is simply zeroed afterwards.
    if (m_DrawDateDropDown) m_DrawDateDropDown->onValueChanged.Clear();
    m_DropDownToken = 0;
}

void ViewCheckMyNumbersResultsContent::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

void ViewCheckMyNumbersResultsContent::DispatchOnMatchKey() {
    ::Dispatch(OnMatchKey, this);
}

void ViewCheckMyNumbersResultsContent::DispatchOnHelp() {
    ::Dispatch(OnHelp, this);
}

// Walks back from the latest drawing in steps of one or seven days and returns the dates newest
// first. A weekly game with its latest drawing on 29 March and its earliest on 10 March gives 29,
// 22 and 15 March; the next step, 8 March, falls before the limit.
std::vector<DateTime> ViewCheckMyNumbersResultsContent::DrawingDates(const CheckMyNumbersMenuItemData& item) {
    // The comparison ignores case, so "Daily" and "DAILY" both count as daily.
    const std::string frequency = Lower(item.DrawingFrequency);
    double interval = 0;
    if (frequency == "daily")
        interval = 1;
    else if (frequency == "weekly")
        interval = 7;
    else {
        // An unknown frequency leaves the drop-down without options, yet SetData still requests
        // the latest drawing, because that request does not depend on this list.
        Engine::Log::Error("Unsupported Drawing Frequency: " + item.DrawingFrequency);
        return {};
    }
    std::vector<DateTime> dates;
    DateTime current = item.DrawingDate;
    // The earliest date itself is included, and MAX_DRAWING_DATES caps a long history. If the
    // latest date lies before the earliest, the result is empty.
    while (current.Ticks() >= item.EarliestDrawingDate.Ticks() &&
           static_cast<int32_t>(dates.size()) < MAX_DRAWING_DATES) {
        dates.push_back(current);
        // The oldest representable date ends the walk rather than stepping below it.
        if (current.Ticks() < static_cast<int64_t>(interval) * Tarsil::System::TimeSpan::TicksPerDay) break;
        current = current.AddDays(-interval);
    }
    return dates;
}

void ViewCheckMyNumbersResultsContent::SetData(const std::shared_ptr<CheckMyNumbersMenuItemData>& data) {
    m_MenuData = data;
    if (!data) return;
    m_LogoLoader.Load(this, m_Logo, m_LogoBoundsContainer, data->LogoImagePath, TWEEN_ID);
    // This first answer comes from the menu's data; once the request completes, the response's own
    // winning numbers decide instead.
    if (m_NoDrawing) m_NoDrawing->sceneObject()->SetActive(data->WinningNumbers.empty());
    // Options and lookup must keep the same order and length, since HandleDropDownChange uses the
    // selected option's index to find its date here.
    m_DrawDateLookup = DrawingDates(*data);
    if (m_DrawDateDropDown) {
        m_DrawDateDropDown->ClearOptions();
        std::vector<std::string> options;
        for (const auto& date : m_DrawDateLookup)
            options.push_back(date.ToString("MMMM d, yyyy"));
        m_DrawDateDropDown->AddOptions(options);
    }
    // The latest drawing is requested directly, without going through the drop-down. When the list
    // is not empty, this is the date of its first option.
    GetTileData(data->TileId, data->DrawingDate);
}

void ViewCheckMyNumbersResultsContent::GetTileData(int32_t tileID, DateTime selectedDate) {
    // The earlier request loses its listener first. Otherwise a late answer for the old date could
    // be laid out on top of the newly chosen one.
    UnhookRequest();
    m_GetEntriesCommand = Make<ShowCheckMyNumbersEntriesCommand>(tileID, selectedDate);
    // The listener goes on before Execute, because a command that completes while starting would
    // otherwise finish unheard.
    m_GetEntriesToken = m_GetEntriesCommand->OnComplete().Add(this, [this] { HandleRetrieveTileData(); });
    // A copy: the command may complete and be let go of while it starts.
    auto command = m_GetEntriesCommand;
    command->Execute();
}

void ViewCheckMyNumbersResultsContent::UnhookRequest() {
    if (m_GetEntriesCommand) m_GetEntriesCommand->OnComplete().Remove(m_GetEntriesToken);
    // Only the listener and its token go; the command is still held, so calling this twice is
    // harmless to the token bookkeeping.
    m_GetEntriesToken = 0;
}

void ViewCheckMyNumbersResultsContent::HandleRetrieveTileData() {
    // The overlay is lifted before the response is examined, so it also goes away when the request
    // brought no data.
    FadeOverlay(0);
    m_ResponseData = m_GetEntriesCommand ? m_GetEntriesCommand->ResponseData : nullptr;
    if (!m_ResponseData) {
        Engine::Log::Error("Winning Numbers list is null");
        return;
    }
    if (m_NoDrawing) m_NoDrawing->sceneObject()->SetActive(m_ResponseData->WinningNumbers.empty());
    LayoutDrawing();
}

// Spawns a row under the scroll area and records its scene object, which is how
// HandleDropDownChange later finds it to destroy it. The result is null when spawning fails, so
// callers check it before Init.
template <typename T>
std::shared_ptr<T> ViewCheckMyNumbersResultsContent::SpawnRow(const char* asset) {
    const auto area = m_CellContainer ? m_CellContainer->ScrollArea : nullptr;
    auto row = SpawnUnder<T>(asset, area);
    if (row) m_SpawnedObjectLookup.push_back(row->SceneObject());
    return row;
}

void ViewCheckMyNumbersResultsContent::LayoutDrawing() {
    // This only forgets the old objects and does not destroy them. When the date changes,
    // HandleDropDownChange has already destroyed them before the new request begins.
    m_SpawnedObjectLookup.clear();
    m_HasSpawnedList = true;
    const auto& response = *m_ResponseData;
    const bool hasPower = !response.SecondaryWinningNumbers.empty();
    // Only the first secondary number is used. The 0 is a filler for games without one, and
    // hasPower tells the bar which case it has.
    const int32_t power = hasPower ? response.SecondaryWinningNumbers.front() : 0;
    if (m_ResultsBar) {
        for (int32_t number : response.WinningNumbers) {
            auto ball = SpawnUnder<CheckMyNumbersPowerNumberBallObject>(
                BALL_ASSET, m_ResultsBar->StandardNumberBallContainer);
            if (!ball) continue;
            ball->ShowBall();
            ball->SetNumber(number);
            // The balls sit in the results bar rather than the scroll area but share the rows'
            // list, so a date change removes both together.
            m_SpawnedObjectLookup.push_back(ball->SceneObject());
        }
        m_ResultsBar->Init(
            std::make_shared<CheckMyNumbersResultsBarInitData>(power, hasPower, response.DrawingDate));
    }
    // A drawing without entries gets a single no-entry row whatever its template. The drop-down is
    // enabled before returning so that another date can still be chosen.
    if (response.Entries.empty()) {
        m_EmptyEntryCell = SpawnRow<StandardResultsNoEntryCell>(NO_ENTRY_ASSET);
        if (m_EmptyEntryCell) m_EmptyEntryCell->Init();
        if (m_DrawDateDropDown) m_DrawDateDropDown->SetEnabled(true);
        return;
    }
    if (response.Template == CARD_TYPE_POWER_PRIZE)
        LayoutPowerPrize();
    else if (response.Template == CARD_TYPE_MULTIPLIER)
        LayoutMultiplier();
    else if (response.Template == CARD_TYPE_STANDARD)
        LayoutStandard();
    else
        return;
    if (m_DrawDateDropDown) m_DrawDateDropDown->SetEnabled(true);
}

// Groups the entries by the day they were played, with a header before each group. Entries from 3
// May 09:00, 3 May 18:00 and 2 May give a header, two rows, a second header and one row. Only
// neighbouring entries are compared, so the grouping relies on the response listing entries of the
// same day together.
void ViewCheckMyNumbersResultsContent::LayoutPowerPrize() {
    DateTime lastPlayDate;
    int32_t powerNumber = 0;
    for (const auto& entry : m_ResponseData->Entries) {
        if (!entry) continue;
        // Date() drops the time of day, so two plays on one day share a header. The
        // default-constructed start value makes the first entry open a group.
        if (entry->DatePlayed.Date() != lastPlayDate.Date()) {
            m_PowerNumberHeaderCell = SpawnRow<PowerNumberResultsHeaderCell>(POWER_HEADER_ASSET);
            if (m_PowerNumberHeaderCell) m_PowerNumberHeaderCell->Init(entry->DatePlayed);
            lastPlayDate = entry->DatePlayed;
        }
        if (!entry->UserSecondaryNumbers.empty()) powerNumber = entry->UserSecondaryNumbers.front();
        // A cash reward of at least 1 selects the row with cash and tokens; anything lower gets
        // the tokens row.
        if (entry->CashReward >= 1) {
            m_PowerNumberCashAndTokenCell = SpawnRow<PowerNumberResultsCashAndTokensCell>(POWER_CASH_ASSET);
            if (m_PowerNumberCashAndTokenCell)
                m_PowerNumberCashAndTokenCell->Init(entry->TokenAward, entry->CashReward, entry->UserNumbers,
                                                    powerNumber, false);
        } else {
            m_PowerNumberTokensCell = SpawnRow<PowerNumberResultsTokensCell>(POWER_TOKENS_ASSET);
            if (m_PowerNumberTokensCell)
                m_PowerNumberTokensCell->Init(entry->TokenAward, entry->UserNumbers, powerNumber);
        }
    }
}

void ViewCheckMyNumbersResultsContent::LayoutMultiplier() {
    // There is one header for the whole drawing, carrying the drawing's date, whereas the power
    // layout repeats its header for each day of play.
    m_MultiplierResultsHeaderCell = SpawnRow<MultiplierResultsHeaderCell>(MULTIPLIER_HEADER_ASSET);
    if (m_MultiplierResultsHeaderCell) m_MultiplierResultsHeaderCell->Init(m_ResponseData->DrawingDate);
    for (const auto& entry : m_ResponseData->Entries) {
        if (!entry) continue;
        // The member is overwritten on every pass and ends up with the last row; the earlier ones
        // stay reachable through m_SpawnedObjectLookup. A multiplier of "3" is shown as "3X".
        m_MultiplierResultsCashCell = SpawnRow<MultiplierResultsCashCell>(MULTIPLIER_CASH_ASSET);
        if (m_MultiplierResultsCashCell)
            m_MultiplierResultsCashCell->Init(entry->CashReward, entry->UserNumbers, entry->Multiplier + "X");
    }
}

void ViewCheckMyNumbersResultsContent::LayoutStandard() {
    m_HeaderCell = SpawnRow<StandardResultsHeaderCell>(STANDARD_HEADER_ASSET);
    if (m_HeaderCell) m_HeaderCell->Init(m_ResponseData->DrawingDate);
    // Decided once for the whole drawing: it pays cash only if it has cash payout keys and no
    // token payout keys. With both lists empty the rows fall back to showing tokens.
    const bool cashOnly = m_ResponseData->TokenPayoutKeys.empty() && !m_ResponseData->CashPayoutKeys.empty();
    for (const auto& entry : m_ResponseData->Entries) {
        if (!entry) continue;
        // Entries with a cash reward of at least 1 are finished here, so the cases below deal only
        // with lower values.
        if (entry->CashReward >= 1) {
            m_StandardCashAndTokensCell = SpawnRow<StandardResultsCashAndTokensCell>(STANDARD_CASH_ASSET);
            if (m_StandardCashAndTokensCell)
                m_StandardCashAndTokensCell->Init(entry->TokenAward, entry->CashReward, entry->UserNumbers,
                                                  false);
            continue;
        }
        m_StandardTokensCell = SpawnRow<StandardResultsTokensCell>(STANDARD_TOKENS_ASSET);
        if (!m_StandardTokensCell) continue;
        // The jackpot marker is tested before cashOnly, since in a cash-only drawing the marker
        // would otherwise be passed to the row as an ordinary amount.
        if (entry->CashReward == CheckMyNumbersEntryData::CASH_JACKPOT)
            m_StandardTokensCell->Init(entry->TokenAward, entry->UserNumbers,
                                       StandardResultsTokensCell::AWARD_CASH, true);
        else if (cashOnly)
            m_StandardTokensCell->Init(entry->CashReward, entry->UserNumbers,
                                       StandardResultsTokensCell::AWARD_CASH, false);
        else
            m_StandardTokensCell->Init(entry->TokenAward, entry->UserNumbers,
                                       StandardResultsTokensCell::AWARD_TOKENS, false);
    }
}

void ViewCheckMyNumbersResultsContent::HandleDropDownChange() {
    // The overlay goes up before the old rows are destroyed, and it is lifted again when the new
    // request completes.
    FadeOverlay(1);
    if (m_HasSpawnedList) {
        // An object may already have been destroyed elsewhere while its pointer is still held
        // here, so both the pointer and its state are checked.
        for (const auto& object : m_SpawnedObjectLookup)
            if (object && !object->IsDestroyed()) object->Destroy();
        m_SpawnedObjectLookup.clear();
    }
    if (!m_MenuData || !m_DrawDateDropDown) return;
    const int32_t index = m_DrawDateDropDown->value();
    // The index is checked against the lookup because the list of dates can be empty, as it is for
    // an unsupported frequency.
    if (index < 0 || index >= static_cast<int32_t>(m_DrawDateLookup.size())) return;
    GetTileData(m_MenuData->TileId, m_DrawDateLookup[static_cast<size_t>(index)]);
}

void ViewCheckMyNumbersResultsContent::DisposeSelf() {
    if (m_DrawDateDropDown) m_DrawDateDropDown->onValueChanged.Clear();
    if (m_GetEntriesCommand) {
        // The listener is removed before the command is disposed, so nothing the command raises
        // while shutting down can call back into this content.
        UnhookRequest();
        m_GetEntriesCommand->Dispose();
        m_GetEntriesCommand.reset();
    }
    m_LogoLoader.Dispose();
    // The overlay and logo tweens share this id and are stopped before the base class is disposed,
    // so none goes on working on parts of a disposed screen.
    Engine::Tweening::Tweens::Kill(TWEEN_ID, false);
    OnExit.Clear();
    OnMatchKey.Clear();
    OnHelp.Clear();
    m_MenuData.reset();
    m_ResponseData.reset();
    // From here on only references are given up; the spawned objects are not destroyed by this
    // method itself.
    m_SpawnedObjectLookup.clear();
    m_HeaderCell.reset();
    m_StandardTokensCell.reset();
    m_StandardCashAndTokensCell.reset();
    m_PowerNumberHeaderCell.reset();
    m_PowerNumberTokensCell.reset();
    m_PowerNumberCashAndTokenCell.reset();
    m_MultiplierResultsHeaderCell.reset();
    m_MultiplierResultsCashCell.reset();
    m_EmptyEntryCell.reset();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
