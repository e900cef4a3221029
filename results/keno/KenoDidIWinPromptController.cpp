/*
 * Runs the keno did-I-win prompt, which shows one drawing at a time with its winning numbers and
 * the player's cards. The opening data is fetched during preload, so the first page can be built
 * as soon as the layout is ready. After that an arrow or a drag picks a neighbour in the list of
 * drawings, a command fetches it, and its reply replaces the active results and slides in a new
 * page. A swipe lock covers that whole path, from the gesture to the end of the slide. A
 * maintenance error closes the prompt instead of showing a page.
 */
#include "results/keno/KenoDidIWinPromptController.h"

#include <algorithm>

#include "assets/services/DateTimeUtil.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/command/SequentialCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/SwipeArea.h"
#include "games/keno/commands/GetKenoDidIWinCommand.h"
#include "games/keno/commands/GetKenoDidIWinDataCommand.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "results/keno/KenoDidIWinCalendarPrompt.h"
#include "results/keno/KenoDidIWinCardElement.h"
#include "results/keno/KenoDidIWinNumberElement.h"
#include "results/keno/KenoDidIWinPromptContent.h"
#include "results/keno/KenoPayTablePrompt.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "results/keno/KenoResultsLayout.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Without a locale manager the key itself becomes the text, so callers always have something to
// put in a label.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

// Changes x alone, so the container keeps its vertical position through a page change.
void MoveX(const std::shared_ptr<Engine::UI::RectTransform>& rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

KenoDidIWinPromptController::KenoDidIWinPromptController()
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT, {LIBRARY, MINI_PATH_LIBRARY}) {}

// --- Opening ---------------------------------------------------------------------------------------

void KenoDidIWinPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Position 0 puts the loader ahead of whatever is queued already, while the data command goes
    // to the end. The member keeps that command within reach, so its results can be read on
    // completion and DisposeSelf can unhook it if the prompt goes first.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<KenoDidIWinPromptController>()));
    m_GetDataCommand = Make<Keno::Command::GetKenoDidIWinDataCommand>();
    m_GetDataCommand->OnComplete().Add(this, &KenoDidIWinPromptController::HandleDataFetched);
    preload->AppendCommand(m_GetDataCommand);
}

void KenoDidIWinPromptController::HandleDataFetched() {
    // Moving the command out empties the member, so a second call returns at once and DisposeSelf
    // has nothing left to dispose. The local pointer keeps the command alive while its replies are
    // read.
    auto command = std::move(m_GetDataCommand);
    if (!command) return;
    command->OnComplete().Remove(this, &KenoDidIWinPromptController::HandleDataFetched);
    m_HasData = command->HasData;
    const auto& previous = command->PreviousDidIWinsResponse;
    if (m_HasData && previous && previous->PreviousDidIWins) {
        m_PreviousDidIWinVOs = *previous->PreviousDidIWins;
        UpdateData(command->DidIWinResponse);
        // The prompt opens on the first entry of the list, which GenerateCards treats as the
        // newest drawing.
        m_SelectedDay = m_PreviousDidIWinVOs.front();
    }
    // Either reply can report maintenance. This has to come after UpdateData, which sets the same
    // flag from the drawing's reply alone.
    const bool drawingMaintenance =
        command->DidIWinResponse && command->DidIWinResponse->HadMaintenanceError();
    m_IsMaintenanceMode = drawingMaintenance || (previous && previous->HadMaintenanceError());
}

// Replaces the results of the active drawing. Everything is cleared before the reply is read, so a
// missing reply or a missing list leaves an empty page with the pending panel and not the numbers
// of the drawing before.
void KenoDidIWinPromptController::UpdateData(const std::shared_ptr<Data::LoadKenoDidIWinSRVO>& reply) {
    m_IsMaintenanceMode = reply && reply->HadMaintenanceError();
    m_ActiveCardResults.clear();
    m_ActiveWinningNumbers.clear();
    m_IsCashDrawing = false;
    if (!reply) return;
    if (reply->CardResults) m_ActiveCardResults = *reply->CardResults;
    if (reply->WinningNumbers) m_ActiveWinningNumbers = *reply->WinningNumbers;
    m_IsCashDrawing = reply->IsCashDrawing;
}

void KenoDidIWinPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    // PlayIn normally hides the loader, so this early exit must do it itself. m_Content is still
    // null here, which is why later steps such as InitAfterPlayInComplete check it.
    if (m_IsMaintenanceMode) {
        AppContent::Instance()->HideViewLottoLoader();
        ClearSelf();
        return;
    }
    m_Content = GetContent<KenoDidIWinPromptContent>();
    const auto& c = *m_Content;
    ContentVisuals = c.Visuals;
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;

    // The calendar is set up only when there are drawings to list, and UpdateCalendar tests the
    // same flag before it touches the calendar.
    if (m_HasData)
        c.KenoDidIWinCalendarPrompt->Init(m_SelectedDay, SharedAs<KenoDidIWinPromptController>(),
                                          m_PreviousDidIWinVOs);
    c.KenoPayTablePrompt->Init();

    c.AwardLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_AWARD_LBL));
    c.YourPicksLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_YOUR_PICKS_LBL));
    c.InfoPromptHDRLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_INFO_HDR));
    c.InfoPromptBodyLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_INFO_BDY));
    c.ChooseDrawingLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_CHOOSE_DRAWING));

    m_CalendarPrompt =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.KenoDidIWinCalendarPrompt->transform());
    // The calendar waits at y 1000, moves to 0 when opened and leaves towards -1000. HideCalendar
    // then puts it back at 1000, so it enters from the same side each time.
    m_CalendarPrompt->SetAnchoredPosition({0, 1000});
    KenoResultsLayout::Show(c.PromptBlocker, false);
    KenoResultsLayout::Show(c.KenoDidIWinCalendarPrompt->SceneObject(), false);
    KenoResultsLayout::Show(c.KenoDidIWinNumberElementCopy, false);
    KenoResultsLayout::Show(c.KenoDidIWinCardElementCopy, false);

    // With no drawings there is nothing to page through, so the navigation goes and the pending
    // panel carries the no-games text.
    if (m_HasData) {
        GenerateCards();
    } else {
        KenoResultsLayout::Show(c.ChooseTimeBtn, false);
        KenoResultsLayout::Show(c.LeftArrowBtn, false);
        KenoResultsLayout::Show(c.RightArrowBtn, false);
        c.DrawingHeaderLbl->SetText("");
        KenoResultsLayout::Show(c.DrawingNumbersPending, true);
        c.DrawingNumbersPendingLbl->SetText(Copy(CopyConstants::CP_KENO_DIW_NoGamesAvailable));
    }
    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(TRACK_OPEN);
}

void KenoDidIWinPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void KenoDidIWinPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    if (!m_Content) return;
    // Input is hooked only once the play-in is over, so a tap or drag during it does nothing. The
    // direct HandleScroll call sets the chevron for the starting position, before any scroll event
    // has come.
    AddListeners();
    HandleScroll();
}

// --- Pages -----------------------------------------------------------------------------------------

void KenoDidIWinPromptController::GenerateCards() {
    // Builds the page for m_SelectedDay from the active results and slides it in as the previous
    // page slides out. UpdateData must have run first. On the first call there is no previous
    // page, so its containers slide empty.
    const auto& c = *m_Content;
    const auto at = std::find(m_PreviousDidIWinVOs.begin(), m_PreviousDidIWinVOs.end(), m_SelectedDay);
    // Index 0 is the newest drawing. It hides the right arrow, the last entry hides the left one,
    // and a list of one hides both. If the selected drawing is not in a filled list both arrows
    // show, but GetNextCard then does nothing.
    const bool newest = at == m_PreviousDidIWinVOs.begin();
    const bool oldest = at != m_PreviousDidIWinVOs.end() && at + 1 == m_PreviousDidIWinVOs.end();
    KenoResultsLayout::Show(c.RightArrowBtn, !newest);
    KenoResultsLayout::Show(c.LeftArrowBtn, !oldest);

    if (m_SelectedDay) {
        const auto& locale = AppContent::Instance()->LocaleManager;
        const auto date = m_SelectedDay->DrawDate;
        Tarsil::Util::StringContextualizer::LookupTable fill{
            {CopyConstants::CV_KENO_DIW_DRAWING_TYPE,
             Copy(m_IsCashDrawing ? CopyConstants::CP_KENO_DIW_CASH_DRAWING
                                  : CopyConstants::CP_KENO_DIW_TOKEN_DRAWING)},
            {CopyConstants::CV_KENO_DIW_WinningNumbersTitleDate,
             DateTimeUtil::FormatDateString(date, "MMMM d, yyyy", false)},
            {CopyConstants::CV_KENO_DIW_WinningNumbersTitleTime,
             DateTimeUtil::FormatDateString(date, DateTimeUtil::DATE_FORMAT_SHORT, true)}};
        c.DrawingHeaderLbl->SetText(locale
                                        ? locale->GetCopy(CopyConstants::CP_KenoDIWWinningNumbersTitle, fill)
                                        : std::string(CopyConstants::CP_KenoDIWWinningNumbersTitle));
    }

    // A page still sliding out when the next one is built goes at once.
    DisposeOutgoingPage();
    // The outgoing lists must have been emptied by now, because assigning over them would drop
    // elements that were never disposed.
    m_LastWinningNumberElements = std::move(m_WinningNumberElements);
    m_LastCardElements = std::move(m_CardElements);
    // A moved-from vector is valid but its content is unspecified, so both lists are cleared
    // before new elements are added.
    m_WinningNumberElements.clear();
    m_CardElements.clear();
    for (const auto& ball : m_LastWinningNumberElements)
        ball->transform()->SetParent(c.LastDrawingNumbersContainer, false);
    for (const auto& card : m_LastCardElements)
        card->transform()->SetParent(c.LastKenoCardsContainer, false);

    for (int32_t number : m_ActiveWinningNumbers) {
        auto ball = KenoResultsLayout::Clone<KenoDidIWinNumberElement>(NUMBER_LAYOUT);
        // A failed clone ends the row, and the balls built so far stay.
        if (!ball) break;
        ball->Init(c.DrawingNumbersContainer, number, true);
        m_WinningNumberElements.push_back(ball);
    }
    KenoResultsLayout::Show(c.DrawingNumbersPending, m_ActiveWinningNumbers.empty());

    for (const auto& result : m_ActiveCardResults) {
        auto card = KenoResultsLayout::Clone<KenoDidIWinCardElement>(CARD_LAYOUT);
        if (!card) break;
        card->Init(c.KenoCardsContainer, result, m_ActiveWinningNumbers, m_IsCashDrawing);
        m_CardElements.push_back(card);
    }

    // The panel widths are compared next, so the layout has to be worked out now and not at some
    // later layout pass.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(c.KenoCardsContainer);
    std::shared_ptr<KenoDidIWinCardElement> widest;
    for (const auto& card : m_CardElements)
        if (!widest || card->IsLeftPanelWiderThan(*widest)) widest = card;
    // Lines the cards up as columns. With left panels of 120, 180 and 150, the 180 card is the
    // model for all three. The second rebuild comes before the header panels copy its widths, so
    // the headings match the aligned cards. With no cards the headings keep their last widths.
    if (widest) {
        for (const auto& card : m_CardElements)
            card->AlignWith(*widest);
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(c.KenoCardsContainer);
        c.CardsHeaderLeftPanel->SetSizeDelta(
            {widest->LeftPanelWidth(), c.CardsHeaderLeftPanel->sizeDelta().y});
        c.CardsHeaderRightPanel->SetSizeDelta(
            {widest->RightPanelWidth(), c.CardsHeaderRightPanel->sizeDelta().y});
    }

    // Moving to an older drawing makes d positive: the old page runs from 0 to d and the new one
    // from -d to 0, so both travel right. For a newer drawing the signs flip and both travel left.
    const float d = m_IsLeftSwipe ? SWIPE_DISTANCE : -SWIPE_DISTANCE;
    c.LastDrawingNumbersContainer->SetAnchoredPosition({0, 0});
    c.LastKenoCardsContainer->SetAnchoredPosition({0, 0});
    MoveX(c.DrawingNumbersContainer, -d);
    MoveX(c.KenoCardsContainer, -d);
    auto slide = Tweens::NewSequence();
    slide->Append(Engine::Tweening::MoveAnchoredX(c.LastDrawingNumbersContainer, d, SLIDE_SECONDS)
                      ->SetEase(Ease::Linear));
    slide->Join(
        Engine::Tweening::MoveAnchoredX(c.LastKenoCardsContainer, d, SLIDE_SECONDS)->SetEase(Ease::Linear));
    slide->Join(
        Engine::Tweening::MoveAnchoredX(c.DrawingNumbersContainer, 0, SLIDE_SECONDS)->SetEase(Ease::Linear));
    slide->Join(
        Engine::Tweening::MoveAnchoredX(c.KenoCardsContainer, 0, SLIDE_SECONDS)->SetEase(Ease::Linear));
    // m_Slide is reset first so that DisposeOutgoingPage doesn't kill the sequence that is just
    // completing. This is also where the swipe lock taken by GetNextCard is released after a
    // successful page change.
    slide->OnComplete(Engine::Bound(this, [this] {
        m_Slide.reset();
        DisposeOutgoingPage();
        m_SwipeIsLocked = false;
    }));
    m_Slide = slide;
}

void KenoDidIWinPromptController::DisposeOutgoingPage() {
    // Stops a slide still under way before the elements it carries are disposed. The move empties
    // m_Slide, and the lists are cleared at the end, so calling this again with nothing outgoing
    // does nothing.
    if (auto slide = std::move(m_Slide)) slide->Kill();
    for (const auto& ball : m_LastWinningNumberElements)
        if (!ball->IsDisposed()) ball->Dispose();
    for (const auto& card : m_LastCardElements)
        if (!card->IsDisposed()) card->Dispose();
    m_LastWinningNumberElements.clear();
    m_LastCardElements.clear();
}

void KenoDidIWinPromptController::GetNextCard(bool isLeft) {
    // The lock is taken before anything else and stays on through the fetch and the slide. Each
    // early return below must release it, or the arrows and drags would stay dead.
    m_SwipeIsLocked = true;
    m_IsLeftSwipe = isLeft;
    const auto at = std::find(m_PreviousDidIWinVOs.begin(), m_PreviousDidIWinVOs.end(), m_SelectedDay);
    if (at == m_PreviousDidIWinVOs.end()) {
        m_SwipeIsLocked = false;
        return;
    }
    // Left means older, which is one index higher. The index is signed, so going right from 0
    // gives -1 and is refused. In a list of five, going left from index 4 gives 5 and is refused
    // too.
    const auto index = at - m_PreviousDidIWinVOs.begin();
    const auto target = isLeft ? index + 1 : index - 1;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(m_PreviousDidIWinVOs.size())) {
        m_SwipeIsLocked = false;
        return;
    }
    RetrieveCards(m_PreviousDidIWinVOs[static_cast<size_t>(target)]);
}

void KenoDidIWinPromptController::RetrieveCards(const Drawing& drawing) {
    // The selection changes before the reply arrives, so the arrows and title built later match
    // the drawing that was asked for.
    m_SelectedDay = drawing;
    // An earlier fetch is unhooked, so a late reply can't put its results under the newly selected
    // drawing.
    if (auto earlier = std::move(m_ActiveGetKenoDidIWinCommand))
        earlier->OnComplete().Remove(this, &KenoDidIWinPromptController::HandleDrawingFetched);
    m_ActiveGetKenoDidIWinCommand = Make<Keno::Command::GetKenoDidIWinCommand>(drawing);
    m_ActiveGetKenoDidIWinCommand->OnComplete().Add(this, &KenoDidIWinPromptController::HandleDrawingFetched);
    m_ActiveGetKenoDidIWinCommand->Execute();
}

void KenoDidIWinPromptController::HandleDrawingFetched() {
    auto command = std::move(m_ActiveGetKenoDidIWinCommand);
    if (!command) return;
    command->OnComplete().Remove(this, &KenoDidIWinPromptController::HandleDrawingFetched);
    ShowReply(command->ResponseVO);
}

void KenoDidIWinPromptController::ShowReply(const std::shared_ptr<Data::LoadKenoDidIWinSRVO>& reply) {
    // A null reply is not maintenance: it still builds a page, an empty one, and the end of that
    // slide releases the swipe lock. A maintenance reply closes the prompt.
    UpdateData(reply);
    if (m_IsMaintenanceMode) {
        RemoveListeners();
        ClearSelf();
        return;
    }
    if (m_Content) GenerateCards();
}

// --- Swipes and arrows -----------------------------------------------------------------------------

void KenoDidIWinPromptController::HandleDragBegin(Engine::Object*,
                                                  const Tarsil::UGUI::UGUIInteractionEventArgs& args) {
    const auto& swipe = m_Content->SwipeArea;
    // Down is unhooked until the drag ends, so a second press can't move the start position in the
    // middle of a drag.
    swipe->OnDown.Remove(this, &KenoDidIWinPromptController::HandleDragBegin);
    if (const auto* pointer = dynamic_cast<Engine::UI::PointerEventData*>(args.EventData))
        m_StartDragPosition = pointer->position;
    if (!m_DragListening) {
        m_DragListening = true;
        swipe->OnDragging.Add(this, &KenoDidIWinPromptController::HandleDragMove);
        swipe->OnUp.Add(this, &KenoDidIWinPromptController::HandleDragEnd);
    }
}

void KenoDidIWinPromptController::HandleDragMove(Engine::Object*,
                                                 const Tarsil::UGUI::UGUIInteractionEventArgs& args) {
    // Move events keep coming during a drag, so without the lock one gesture would request a
    // drawing for each event past the threshold.
    if (m_SwipeIsLocked) return;
    const auto* pointer = dynamic_cast<Engine::UI::PointerEventData*>(args.EventData);
    if (!pointer) return;
    // With a start at x 400 and a threshold of 100, reaching 501 asks for the older drawing and
    // 299 for the newer one. Exactly 500 or 300 does nothing yet.
    if (pointer->position.x > m_StartDragPosition.x + m_DistanceFromPointer)
        GetNextCard(true);
    else if (pointer->position.x < m_StartDragPosition.x - m_DistanceFromPointer)
        GetNextCard(false);
}

void KenoDidIWinPromptController::HandleDragEnd(Engine::Object*,
                                                const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    const auto& swipe = m_Content->SwipeArea;
    if (m_DragListening) {
        m_DragListening = false;
        swipe->OnDragging.Remove(this, &KenoDidIWinPromptController::HandleDragMove);
        swipe->OnUp.Remove(this, &KenoDidIWinPromptController::HandleDragEnd);
    }
    // Down comes back only while the prompt is listening, so the end of a drag can't revive
    // swiping after RemoveListeners.
    if (m_Listening) swipe->OnDown.Add(this, &KenoDidIWinPromptController::HandleDragBegin);
}

void KenoDidIWinPromptController::HandleLeftArrow() {
    // Takes the same path as a drag to the right, lock included, so taps during a fetch or slide
    // are dropped and not queued.
    if (!m_SwipeIsLocked) GetNextCard(true);
}

void KenoDidIWinPromptController::HandleRightArrow() {
    if (!m_SwipeIsLocked) GetNextCard(false);
}

void KenoDidIWinPromptController::HandleScroll() {
    if (!m_Content) return;
    const auto& chevron = m_Content->Chevron;
    const float target = m_Content->ScrollRect->verticalNormalizedPosition() > 0 ? 1.0f : 0.0f;
    // Scroll events are frequent, so nothing starts when the chevron already has the wanted alpha.
    // Otherwise the running fade is dropped first, so that two fades never pull it in opposite
    // directions.
    if (chevron->alpha() == target) return;
    Tweens::Kill(chevron);
    Engine::Tweening::Fade(chevron, target, CHEVRON_FADE_SECONDS);
}

// --- Panels ----------------------------------------------------------------------------------------

void KenoDidIWinPromptController::HandlePayTableBtn() {
    KenoResultsLayout::Show(m_Content->PromptBlocker, true);
    // The flag keeps the closed handler from being hooked twice. Both pay-table buttons share it,
    // and HandlePayTableClosed clears it.
    if (!m_PayTableListening) {
        m_PayTableListening = true;
        m_Content->KenoPayTablePrompt->OnClosed.Add(this, &KenoDidIWinPromptController::HandlePayTableClosed);
    }
    m_Content->KenoPayTablePrompt->ShowPayTable(m_IsCashDrawing);
}

void KenoDidIWinPromptController::HandleCashPayTableBtn() {
    KenoResultsLayout::Show(m_Content->PromptBlocker, true);
    if (!m_PayTableListening) {
        m_PayTableListening = true;
        m_Content->KenoPayTablePrompt->OnClosed.Add(this, &KenoDidIWinPromptController::HandlePayTableClosed);
    }
    // The negation picks the kind the shown drawing is not: a token drawing passes true for the
    // cash table.
    m_Content->KenoPayTablePrompt->ShowPayTable(!m_IsCashDrawing);
}

void KenoDidIWinPromptController::HandlePayTableClosed() {
    if (m_PayTableListening)
        m_Content->KenoPayTablePrompt->OnClosed.Remove(this,
                                                       &KenoDidIWinPromptController::HandlePayTableClosed);
    m_PayTableListening = false;
    KenoResultsLayout::Show(m_Content->PromptBlocker, false);
}

void KenoDidIWinPromptController::HandleInfoBtn() {
    m_Content->ShowInfoPrompt();
}

void KenoDidIWinPromptController::UpdateCalendar(const Drawing& drawing) {
    if (!m_Content || !m_HasData) return;
    const auto& calendar = m_Content->KenoDidIWinCalendarPrompt;
    calendar->SelectDate(drawing);
    calendar->UpdateCalendar(drawing);
    calendar->UpdateCalendarTime(drawing);
}

void KenoDidIWinPromptController::HandleChooseTimeBtn() {
    // The arrows may have changed the drawing since the calendar was last open, so it is brought
    // up to date before it appears.
    UpdateCalendar(m_SelectedDay);
    ShowCalendar();
}

void KenoDidIWinPromptController::ShowCalendar() {
    if (!m_Content || !m_CalendarPrompt) return;
    const auto& c = *m_Content;
    KenoResultsLayout::Show(c.PromptBlocker, true);
    const auto& panel = m_CalendarPrompt;
    panel->sceneObject()->SetActive(true);
    // Drops a hide that is still running, since its completion would switch the reopened panel
    // off.
    Tweens::Kill(panel);
    Engine::Tweening::MoveAnchored(panel, {0, 0}, PANEL_SECONDS)->SetEase(Ease::OutBack);
}

void KenoDidIWinPromptController::HideCalendar() {
    if (!m_Content || !m_CalendarPrompt) return;
    auto panel = m_CalendarPrompt;
    Tweens::Kill(panel);
    Engine::Tweening::MoveAnchored(panel, {0, -1000}, PANEL_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [this, panel] {
            // DisposeSelf resets m_Content, so it is checked again when the slide ends. The
            // blocker stays up until then and keeps covering the prompt while the calendar leaves.
            if (!m_Content) return;
            KenoResultsLayout::Show(m_Content->PromptBlocker, false);
            panel->sceneObject()->SetActive(false);
            panel->SetAnchoredPosition({0, 1000});
        }));
}

void KenoDidIWinPromptController::HandleCalendarCloseBtn() {
    HideCalendar();
}

void KenoDidIWinPromptController::HandleCloseButton() {
    RemoveListeners();
    ClearSelf();
}

bool KenoDidIWinPromptController::ReceiveMessage(const std::string& message,
                                                 const Mediator::MessageData& data) {
    if (message != Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY)
        return AbstractPromptController::ReceiveMessage(message, data);
    // The notice is given ClearSelf as its callback, so it decides when this prompt closes.
    // Returning true marks the message as handled; all other messages go to the base class.
    KenoPreDrawNotice::Send(*this, data, Engine::Bound(this, [this] { ClearSelf(); }));
    return true;
}

// --- Listeners -------------------------------------------------------------------------------------

void KenoDidIWinPromptController::AddListeners() {
    // A second call would hook each handler twice, and one tap would then act twice.
    if (m_Listening) return;
    m_Listening = true;
    const auto& c = *m_Content;
    using K = KenoDidIWinPromptController;
    c.PayTableBtn->OnClick.Add(this, &K::HandlePayTableBtn);
    c.InfoBtn->OnClick.Add(this, &K::HandleInfoBtn);
    c.ChooseTimeBtn->OnClick.Add(this, &K::HandleChooseTimeBtn);
    c.CloseButton->OnClick.Add(this, &K::HandleCloseButton);
    c.CalendarCloseBtn->OnClick.Add(this, &K::HandleCalendarCloseBtn);
    c.LeftArrowBtn->OnClick.Add(this, &K::HandleLeftArrow);
    c.RightArrowBtn->OnClick.Add(this, &K::HandleRightArrow);
    c.TEMP_CashPayTableBtn->OnClick.Add(this, &K::HandleCashPayTableBtn);
    c.SwipeArea->OnDown.Add(this, &K::HandleDragBegin);
    // The scroll events are unhooked by token, so both tokens must be kept until RemoveListeners.
    // This first handler belongs to the content object and is bound to its raw pointer, so it must
    // be removed while the content is still held.
    m_TimeScrollToken = c.TimeViewScrollRect->onValueChanged.Add(
        m_Content.get(), &KenoDidIWinPromptContent::HandleTimeViewScroll);
    m_ScrollToken = c.ScrollRect->onValueChanged.Add(this, [this] { HandleScroll(); });
}

void KenoDidIWinPromptController::RemoveListeners() {
    // Does nothing without m_Content, so it has to run before that pointer is reset. Calling it
    // twice is harmless, as happens when the close button runs it and DisposeSelf follows.
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    const auto& c = *m_Content;
    using K = KenoDidIWinPromptController;
    c.PayTableBtn->OnClick.Remove(this, &K::HandlePayTableBtn);
    c.InfoBtn->OnClick.Remove(this, &K::HandleInfoBtn);
    c.ChooseTimeBtn->OnClick.Remove(this, &K::HandleChooseTimeBtn);
    c.CloseButton->OnClick.Remove(this, &K::HandleCloseButton);
    c.CalendarCloseBtn->OnClick.Remove(this, &K::HandleCalendarCloseBtn);
    c.LeftArrowBtn->OnClick.Remove(this, &K::HandleLeftArrow);
    c.RightArrowBtn->OnClick.Remove(this, &K::HandleRightArrow);
    c.TEMP_CashPayTableBtn->OnClick.Remove(this, &K::HandleCashPayTableBtn);
    c.SwipeArea->OnDown.Remove(this, &K::HandleDragBegin);
    // The drag handlers are hooked only between press and release, so they need removing only if
    // the prompt stops listening in the middle of a drag.
    if (m_DragListening) {
        m_DragListening = false;
        c.SwipeArea->OnDragging.Remove(this, &K::HandleDragMove);
        c.SwipeArea->OnUp.Remove(this, &K::HandleDragEnd);
    }
    c.TimeViewScrollRect->onValueChanged.Remove(m_TimeScrollToken);
    c.ScrollRect->onValueChanged.Remove(m_ScrollToken);
    m_TimeScrollToken = m_ScrollToken = 0;
}

void KenoDidIWinPromptController::DisposeSelf() {
    // The order matters here: listeners and tweens are reached through m_Content and
    // m_CalendarPrompt, so both pointers are reset only after everything hooked to them is gone.
    RemoveListeners();
    if (m_Content && m_PayTableListening)
        m_Content->KenoPayTablePrompt->OnClosed.Remove(this,
                                                       &KenoDidIWinPromptController::HandlePayTableClosed);
    m_PayTableListening = false;
    // Each command is unhooked before it is disposed, so nothing it does while ending can call
    // back into a prompt that is being taken down.
    if (auto data = std::move(m_GetDataCommand)) {
        data->OnComplete().Remove(this, &KenoDidIWinPromptController::HandleDataFetched);
        data->Dispose();
    }
    if (auto fetch = std::move(m_ActiveGetKenoDidIWinCommand)) {
        fetch->OnComplete().Remove(this, &KenoDidIWinPromptController::HandleDrawingFetched);
        fetch->Dispose();
    }
    // The slide's completion would dispose elements and release the lock, so it is killed before
    // the lists are cleared.
    if (m_Slide) m_Slide->Kill();
    m_Slide.reset();
    if (m_Content) {
        if (m_CalendarPrompt) Tweens::Kill(m_CalendarPrompt);
        Tweens::Kill(m_Content->DrawingNumbersContainer);
        Tweens::Kill(m_Content->KenoCardsContainer);
        Tweens::Kill(m_Content->Chevron);
    }
    m_WinningNumberElements.clear();
    m_CardElements.clear();
    m_LastWinningNumberElements.clear();
    m_LastCardElements.clear();
    m_PreviousDidIWinVOs.clear();
    m_ActiveCardResults.clear();
    m_SelectedDay.reset();
    m_Content.reset();
    m_CalendarPrompt.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
