/*
 * Runs one keno card screen from entrance to exit: it builds the number grid, keeps the player's
 * picks, submits them and plays the closing animation. Number taps, Clear and Quick Pick change
 * m_SelectedKenoNumbers, and ValidateSubmit turns its size into the state of the submit button.
 * Submission takes one of two roads: a path controller receives the picks through the shared init
 * data, or the view asks for registration and then calls the server itself. Messages are held back
 * during set-up and submission and let through again afterwards. Animations, timers and service
 * callbacks finish later, so DisposeSelf stops them and the animation callbacks check m_Content
 * again before using it.
 */
#include "games/keno/card/ViewKenoCardsController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/DateTimeUtil.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/Value.h"
#include "framework/system/TimeSpan.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/UGUIInteractionEventArgs.h"
#include "games/keno/card/ITutorialController.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/keno/card/KenoTutorialStepConstants.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoCardsContent.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/card/ViewKenoCardsTransitionManager.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "games/keno/path/KenoPathAlerts.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/SubmitKenoCardService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Keno {

using Lotto::AppContent;
using Lotto::Data::CopyConstants;
using Lotto::Data::GenericErrorDataVO;
using Lotto::Data::MediatorConstants;
using Lotto::Data::ServerConstants;
using Ext = Lotto::Data::GenericErrorDataVOExtensions;
using State = ITutorialController::State;
using Steps = KenoTutorialStepConstants;

namespace {
// Accepts a null part, so optional layout references can be passed without a check. The choice is
// made with if constexpr because the discarded branch is not instantiated: a SceneObject is
// switched directly, while other components are switched through the object that owns them.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}

void SetLabel(const std::shared_ptr<Engine::UI::Label>& label, const std::string& key) {
    if (label) label->SetText(KenoCardSupport::Copy(key));
}
}  // namespace

// The base is built before m_KenoInitData, so it copies the pointer before the move empties the
// parameter. Swapping the move into the base call would leave this class with a null.
ViewKenoCardsController::ViewKenoCardsController(std::shared_ptr<ViewKenoCardsInitData> initData)
    : ViewPathGameController(initData, Lotto::Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT,
                             {COMMON_LIBRARY, MAIN_MENU_LIBRARY}),
      m_KenoInitData(std::move(initData)) {
    if (m_KenoInitData) m_TutorialController = m_KenoInitData->TutorialController;
    // The null controller stands in when the init data brings none, which is why the tutorial
    // calls below are made without a null check.
    if (!m_TutorialController) m_TutorialController = std::make_shared<NullKenoTutorialController>();
}

// The clock from the init data wins over the application's. The result can still be null, so
// callers that read from it test it first and fall back to token time, white and card 0.
std::shared_ptr<IKenoController> ViewKenoCardsController::Clock() const {
    if (m_KenoInitData && m_KenoInitData->KenoController) return m_KenoInitData->KenoController;
    return KenoCardSupport::AppClock();
}

// ---- Pure parts ------------------------------------------------------------------------------

float ViewKenoCardsController::CellSize() {
    return Lotto::AspectRatioUtil::GetScaledScreenHeight(CELL_SCALE_MAX, CELL_SCALE_MIN);
}

// The number of empty cells that cover the title logo's width, rounded down: a width of 250 with
// cells of 100 would give 2. The negated comparison also catches NaN, so neither that nor a zero
// size reaches the division.
int32_t ViewKenoCardsController::PaddingCells(float cellSize) {
    if (!(cellSize > 0)) return 0;
    return static_cast<int32_t>(TITLE_LOGO_WIDTH / cellSize);
}

// Works on a copy and leaves the clock's time as it is. AddMinutes carries into the hour, so 18:59
// becomes 19:00 and 19:01 also becomes 19:00, while minutes ending in 2 to 8 stay as they are. The
// snap comes before the shift from UTC, which moves whole hours and so keeps the minute.
std::string ViewKenoCardsController::DrawTimeLabel(const Tarsil::System::DateTime& nextDrawTime) {
    Tarsil::System::DateTime draw = nextDrawTime;
    // The contests close on the minute ending in 0; a time a minute off either way snaps to it.
    const int32_t lastDigit = draw.Minute() % 10;
    if (lastDigit == 9)
        draw = draw.AddMinutes(1);
    else if (lastDigit == 1)
        draw = draw.AddMinutes(-1);
    return Lotto::DateTimeUtil::OffsetFromUTC(draw, -5).ToString("MMddyyhh:mmttET");
}

// Formats minutes and seconds with two digits each. Whole hours drop out through the remainder, so
// 3725 seconds reads 02:05, and a negative time reads 00:00 because both parts are clamped.
std::string ViewKenoCardsController::CountdownLabel(float seconds) {
    // Rounding to milliseconds before the whole division absorbs float error just below a second:
    // 90.9996 becomes 91000 ms and reads 01:31, where plain truncation would show 01:30.
    const auto milliseconds = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    const int64_t totalSeconds = milliseconds / 1000;
    const int64_t minutes = (totalSeconds / 60) % 60;
    const int64_t rest = totalSeconds % 60;
    return fmt::format("{:02}:{:02}", std::max<int64_t>(0, minutes), std::max<int64_t>(0, rest));
}

// ---- Set-up ----------------------------------------------------------------------------------

void ViewKenoCardsController::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    // Holds messages back until PlayInComplete allows them, so a draw notice does not open a
    // dialog over a view that is still being built.
    SuppressAndLogMessages();
    m_Content = GetContent<ViewKenoCardsContent>();
    // No number is selected yet, so this gives the submit button its starting state. The update
    // handle does not exist at this point, which ScheduleStepCompletion allows for.
    ValidateSubmit();
    // Must come before the transition manager's Init below, because this call creates the number
    // buttons handed over there.
    ApplyTheme();
    if (m_Content) {
        const auto clock = Clock();
        if (m_Content->DateTimeLbl && clock)
            m_Content->DateTimeLbl->SetText(DrawTimeLabel(clock->NextDrawTime()));
        SetLabel(m_Content->ClearBtnLbl, CopyConstants::CP_CLEAR_BTN);
        SetLabel(m_Content->SubmitBtnLbl, CopyConstants::CP_SUBMIT_BTN);
        SetLabel(m_Content->QuickPickBtnLbl, CopyConstants::CP_QUICPICK_BTN);
        SetLabel(m_Content->RulesBtnLbl, CopyConstants::CP_RULES_LBL);
        SetLabel(m_Content->FactsBtnLbl, CopyConstants::CP_FACTS_LBL);
        const bool cash = clock && clock->IsCashTimeActive();
        SetLabel(m_Content->HeaderLbl, cash ? CopyConstants::CP_KENO_CARDS_HEADER_LBL_CASH
                                            : CopyConstants::CP_KENO_CARDS_HEADER_LBL_TOKEN);

        // The background particles are drawn by their own camera into this screen-sized texture,
        // and the raw image then shows that texture as part of the UI.
        m_BackgroundRenderTexture = Make<Engine::RenderTexture>(
            Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
        if (m_Content->BackgroundParticleCamera) {
            m_Content->BackgroundParticleCamera->SetTargetTexture(m_BackgroundRenderTexture);
            // Renders once by hand so that the texture has a picture before the raw image starts
            // to show it.
            m_Content->BackgroundParticleCamera->Render();
        }
        if (m_Content->BackgroundParticlesRawImage)
            m_Content->BackgroundParticlesRawImage->SetTexture(m_BackgroundRenderTexture);
        SetShown(m_Content->CompletedParticles, false);
    }
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_UpdateHandle->OnUpdate.Add(this, [this] { UpdateCountdown(); });
    // Fills the timer label at once instead of leaving the layout's text there until the first
    // update.
    UpdateCountdown();
    if (m_Content && m_Content->TransitionManager) m_Content->TransitionManager->Init(m_KenoNumberButtons);
    AppContent::Instance()->HideViewLottoLoader();
}

// Sets the colour and the card index before the steps that depend on them: InitCardTiles reads
// m_CurrentCardIndex and AddKenoNumberButtons passes m_SelectedNumberFontColor to each button.
void ViewKenoCardsController::ApplyTheme() {
    if (!m_Content) return;
    const auto clock = Clock();
    const Engine::Color color = clock ? clock->CardColor() : Engine::Color::white();
    if (m_Content->CardBackground) m_Content->CardBackground->SetColor(color);
    if (m_Content->Background) m_Content->Background->SetColor(color);
    m_SelectedNumberFontColor = color;
    // The index counts from 0 and the label from 1, so index 0 is shown as 01.
    if (m_Content->KenoCardNumberLbl)
        m_Content->KenoCardNumberLbl->SetText(fmt::format("{:02}", m_KenoInitData->KenoCardIndex + 1));
    m_CurrentCardIndex = clock ? clock->CardIndex() : 0;
    InitCardTiles();
    const bool cash = clock && clock->IsCashTimeActive();
    for (const auto& object : m_Content->CashTimeElements)
        SetShown(object, cash);
    for (const auto& object : m_Content->TokenTimeElements)
        SetShown(object, !cash);
    AddKenoNumberButtons();
}

// The tiles stand for the cards other than the current one, which has its own element. Tile
// indices from the current card onwards are therefore moved up by one. With current card 2 and
// four tiles, tiles 0 and 1 get cards 0 and 1, tiles 2 and 3 get cards 3 and 4, and the separate
// element gets card 2.
void ViewKenoCardsController::InitCardTiles() {
    const auto clock = Clock();
    const auto& tiles = m_Content->KenoCardCompleteElements;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto at = static_cast<int32_t>(i);
        const int32_t cardIndex = at < m_CurrentCardIndex ? at : at + 1;
        tiles[i]->SetKenoController(clock);
        // The flag is true for cards before the current one; in the example above that is cards 0
        // and 1.
        tiles[i]->Init(cardIndex, cardIndex < m_CurrentCardIndex);
    }
    if (const auto& current = m_Content->CurrentKenoCardCompleteElement) {
        current->SetKenoController(clock);
        current->Init(m_CurrentCardIndex);
    }
}

// Fills the grid in child order: first the empty padding cells, then the buttons numbered from 1.
// Buttons are appended without clearing the list, so a second run on the same view would double
// them. Index i in m_KenoNumberButtons holds number i + 1.
void ViewKenoCardsController::AddKenoNumberButtons() {
    const auto& grid = m_Content->KenoNumbersGrid;
    const float cell = CellSize();
    grid->SetCellSize({cell, cell});
    for (int32_t i = 0, n = PaddingCells(cell); i < n; ++i) {
        auto pad = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(GRID_PADDING,
                                                                                       grid->transform());
        // Sets scale and position explicitly after parenting, so the padding object does not
        // depend on the values it got when it was attached to the grid.
        pad->transform()->SetLocalScale({1, 1, 1});
        pad->transform()->SetLocalPosition({0, 0, 0});
    }
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    // Clamped because a negative count would turn into a huge size_t in the reserve call below.
    const int32_t count = std::max(0, m_KenoInitData->NumbersToPickFrom);
    m_KenoNumberButtons.reserve(static_cast<size_t>(count));
    for (int32_t number = 1; number <= count; ++number) {
        auto button = assets->CreateUnmanagedComponent<KenoNumberButton>(NUMBER_BUTTON_ASSET);
        button->Init(grid->transform(), m_SelectedNumberFontColor, number);
        m_KenoNumberButtons.push_back(button);
    }
    SetShown(m_Content->KenoNumberButtonCopy, false);
    // These handlers are separate from AddListeners and RemoveListeners; they stay attached until
    // DisposeSelf takes them off.
    for (const auto& button : m_KenoNumberButtons)
        button->OnClick.Add(this, &ViewKenoCardsController::HandleNumberClick);
}

// Runs on each update of the handle, so it leaves quietly when the view is disposed or the label
// or clock is absent.
void ViewKenoCardsController::UpdateCountdown() {
    if (IsDisposed() || !m_Content || !m_Content->TimerLbl) return;
    const auto clock = Clock();
    if (!clock) return;
    m_Content->TimerLbl->SetText(CountdownLabel(clock->GetSecondsUntilNextDrawShutdown()));
}

// Call this after a change to the selection. With 10 numbers to pick, 9 selected leave the button
// disabled and faded, and 10 enable it. While the card is full, each call also shows the second
// tutorial step again and schedules another completion.
void ViewKenoCardsController::ValidateSubmit() {
    if (!m_Content) return;
    const auto selected = static_cast<int32_t>(m_SelectedKenoNumbers.size());
    const bool full = selected >= m_KenoInitData->NumbersToPick;
    if (m_Content->SubmitBtn) m_Content->SubmitBtn->SetInteractable(full);
    if (m_Content->SubmitBtnLbl) m_Content->SubmitBtnLbl->SetAlpha(full ? 1.0f : DISABLED_ALPHA);
    if (full) {
        m_TutorialController->ShowStep(Steps::STEP_2);
        ScheduleStepCompletion(Steps::STEP_2, STEP_2_AUTO_COMPLETE);
    }
}

void ViewKenoCardsController::ScheduleStepCompletion(const std::string& stepId, float seconds) {
    // ValidateSubmit also runs during set-up, before the handle is created. The step is then shown
    // without a timer.
    if (!m_UpdateHandle) return;
    // A new schedule takes the id; the earlier call still runs.
    m_DelayedAutoCompleteTutorialStep = m_UpdateHandle->CallLaterSeconds(
        seconds, Engine::Bound(this, [this, stepId] { m_TutorialController->CompleteStep(stepId); }));
}

// Leaves a step alone unless it is on screen, so a player's action does not use up a hint that has
// not been shown yet.
void ViewKenoCardsController::CompleteStepIfShowing(const std::string& stepId) {
    if (m_TutorialController->GetStepState(stepId) == State::Showing)
        m_TutorialController->CompleteStep(stepId);
}

// ---- Buttons -----------------------------------------------------------------------------------

void ViewKenoCardsController::AddListeners() {
    if (!m_Content) return;
    // Removing first keeps one subscription per button, however often this runs. Enable,
    // InitAfterPlayInComplete, a failed registration and the dialog callbacks all come through
    // here, and a doubled handler would submit or open a dialog twice per tap.
    RemoveListeners();
    const auto& c = *m_Content;
    c.LobbyBtn->OnClick.Add(this, &ViewKenoCardsController::HandleLobbyClick);
    c.ClearBtn->OnClick.Add(this, &ViewKenoCardsController::HandleClearClick);
    c.QuickPickBtn->OnClick.Add(this, &ViewKenoCardsController::HandleQuickPickClick);
    c.SubmitBtn->OnClick.Add(this, &ViewKenoCardsController::HandleSubmitClick);
    // The rules and facts buttons are optional in the layout; the four above are used without a
    // check and must be assigned.
    if (c.RulesBtn) c.RulesBtn->OnClick.Add(this, &ViewKenoCardsController::HandleRulesClick);
    if (c.FactsBtn) c.FactsBtn->OnClick.Add(this, &ViewKenoCardsController::HandleFactsClick);
}

void ViewKenoCardsController::RemoveListeners() {
    if (!m_Content) return;
    const auto& c = *m_Content;
    c.LobbyBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleLobbyClick);
    c.ClearBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleClearClick);
    c.QuickPickBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleQuickPickClick);
    c.SubmitBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleSubmitClick);
    if (c.RulesBtn) c.RulesBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleRulesClick);
    if (c.FactsBtn) c.FactsBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleFactsClick);
}

void ViewKenoCardsController::Enable() {
    AddListeners();
}

// HandleSubmitClick took the listeners off before asking for registration, so they have to come
// back for the player to try again.
void ViewKenoCardsController::HandlePostRegistrationFailure() {
    AddListeners();
}

// Toggles one number. A selected button leaves the list, and an unselected one joins while there
// is room; with 10 of 10 picked, a tap on another number changes nothing in the selection.
// UpdateState flips the button, so it must be called once per change to keep IsSelected in step
// with the list.
void ViewKenoCardsController::HandleNumberClick(Engine::Object* sender,
                                                const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    auto* tapped = dynamic_cast<KenoNumberButton*>(sender);
    if (!tapped) return;
    // The event carries a raw pointer, while the selection shares ownership. The search finds the
    // shared pointer for the tapped button and drops a sender that is not in this grid.
    auto it = std::find_if(m_KenoNumberButtons.begin(), m_KenoNumberButtons.end(),
                           [tapped](const auto& b) { return b.get() == tapped; });
    if (it == m_KenoNumberButtons.end()) return;
    const auto button = *it;
    KenoCardSupport::PlaySound(KenoCardSupport::BUTTON_SOUND);
    if (button->IsSelected()) {
        std::erase(m_SelectedKenoNumbers, button);
        button->UpdateState();
    } else if (static_cast<int32_t>(m_SelectedKenoNumbers.size()) < m_KenoInitData->NumbersToPick) {
        m_SelectedKenoNumbers.push_back(button);
        button->UpdateState();
    }
    m_TutorialController->CompleteStep(Steps::STEP_1);
    CompleteStepIfShowing(Steps::STEP_4);
    ValidateSubmit();
}

void ViewKenoCardsController::HandleClearClick() {
    KenoCardSupport::PlaySound(KenoCardSupport::BUTTON_SOUND);
    m_SelectedKenoNumbers.clear();
    // UpdateState is a toggle, so calling it on an unselected button would select it; the check
    // keeps those as they are.
    for (const auto& button : m_KenoNumberButtons)
        if (button->IsSelected()) button->UpdateState();
    CompleteStepIfShowing(Steps::STEP_4);
    ValidateSubmit();
}

// Completes the selection with random numbers and keeps the player's own picks. The picks enter
// m_SelectedKenoNumbers at once, while the buttons light up one after another in a sequence.
// ValidateSubmit runs when that sequence completes.
void ViewKenoCardsController::HandleQuickPickClick() {
    if (!m_Content) return;
    KenoCardSupport::PlaySound(KenoCardSupport::BUTTON_SOUND);
    // Both buttons stay detached until the sequence completes, since another quick pick or a clear
    // in between would work with buttons whose IsSelected has not caught up with the list.
    m_Content->QuickPickBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleQuickPickClick);
    m_Content->ClearBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleClearClick);

    const auto buttonCount = static_cast<int32_t>(m_KenoNumberButtons.size());
    // With 10 numbers to pick and 3 selected, 7 are missing; a full card gives 0, and the draw
    // loop below does not run.
    int32_t missing = m_KenoInitData->NumbersToPick - static_cast<int32_t>(m_SelectedKenoNumbers.size());
    std::vector<bool> taken(static_cast<size_t>(buttonCount), false);
    int32_t free = 0;
    for (int32_t i = 0; i < buttonCount; ++i) {
        taken[static_cast<size_t>(i)] = m_KenoNumberButtons[static_cast<size_t>(i)]->IsSelected();
        free += taken[static_cast<size_t>(i)] ? 0 : 1;
    }
    if (missing > free) {
        // More picks than numbers: draw what there is, rather than for ever.
        Engine::Log::Error(
            fmt::format("ViewKenoCardsController: the card asks for {} more picks but {} numbers "
                        "are left",
                        missing, free));
        missing = free;
    }
    std::vector<int32_t> drawn;
    // Draws again whenever the number is already taken, so there are no duplicates. The loop ends
    // because missing was capped at the count of free numbers. The index is used unchecked, which
    // relies on Range leaving out its upper bound.
    while (static_cast<int32_t>(drawn.size()) < missing) {
        const int32_t index = Engine::Random::Range(0, buttonCount);
        if (taken[static_cast<size_t>(index)]) continue;
        taken[static_cast<size_t>(index)] = true;
        drawn.push_back(index);
    }
    // Puts the drawn buttons in grid order, so they light up from the lowest number to the highest
    // instead of in the order they were drawn.
    std::sort(drawn.begin(), drawn.end());
    if (m_QuickPickSequence) m_QuickPickSequence->Kill();
    m_QuickPickSequence = Engine::Tweening::Tweens::NewSequence();
    m_QuickPickSequence->SetId("ViewKenoCardsController");
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto& button = m_KenoNumberButtons[static_cast<size_t>(drawn[i])];
        m_SelectedKenoNumbers.push_back(button);
        // The callback holds a weak pointer so that the pending sequence does not keep a button
        // alive, and it skips a button that is gone or disposed by the time its turn comes.
        std::weak_ptr<KenoNumberButton> weak = button;
        // The first button changes at time 0 and the one at position i after i steps, so seven
        // buttons take six steps in all.
        m_QuickPickSequence->InsertCallback(QUICK_PICK_STEP * static_cast<float>(i),
                                            Engine::Bound(this, [weak] {
                                                if (auto b = weak.lock(); b && !b->IsDisposed())
                                                    b->UpdateState();
                                            }));
    }
    m_TutorialController->CompleteStep(Steps::STEP_1);
    CompleteStepIfShowing(Steps::STEP_4);
    m_QuickPickSequence->OnComplete(Engine::Bound(this, [this] {
        if (m_Content) {
            // Removing before adding keeps a single subscription even if AddListeners ran while
            // the sequence was playing.
            m_Content->QuickPickBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleQuickPickClick);
            m_Content->ClearBtn->OnClick.Remove(this, &ViewKenoCardsController::HandleClearClick);
            m_Content->QuickPickBtn->OnClick.Add(this, &ViewKenoCardsController::HandleQuickPickClick);
            m_Content->ClearBtn->OnClick.Add(this, &ViewKenoCardsController::HandleClearClick);
        }
        ValidateSubmit();
        // Moves the pointer into a local first, so the member is already empty when the sequence
        // is killed from inside its own completion callback.
        if (auto sequence = std::move(m_QuickPickSequence)) sequence->Kill();
    }));
}

// Returns the numbers in ascending order and sorts m_SelectedKenoNumbers itself on the way: picks
// made as 42, 7, 19 come back as 7, 19, 42. RunCompletion reads the same list later and sees that
// order.
std::vector<int32_t> ViewKenoCardsController::GetKenoPicks() {
    std::stable_sort(m_SelectedKenoNumbers.begin(), m_SelectedKenoNumbers.end(),
                     [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
    std::vector<int32_t> picks;
    picks.reserve(m_SelectedKenoNumbers.size());
    for (const auto& button : m_SelectedKenoNumbers)
        picks.push_back(button->Number());
    return picks;
}

// Splits into the two submission roads after taking the listeners off, so a second tap cannot
// submit again. Without a path controller it asks for registration, and
// HandlePostRegistrationSuccess or HandlePostRegistrationFailure carries on from there.
void ViewKenoCardsController::HandleSubmitClick() {
    KenoCardSupport::PlaySound(KenoCardSupport::SUBMIT_SOUND);
    m_TutorialController->CompleteStep(Steps::STEP_2);
    RemoveListeners();
    if (!m_KenoInitData->IsFromPathController) {
        DispatchOnRequiresRegistration();
        return;
    }
    // The selections object is shared through the init data, so the picks must be written before
    // DispatchOnSubmitReady tells the listener to read them.
    if (m_KenoInitData->KenoCardSelections) m_KenoInitData->KenoCardSelections->KenoNumbers = GetKenoPicks();
    CurrentViewState = ViewState::SubmittingGame;
    m_WasSubmitted = true;
    // Set before the dispatch because PlayOut reads it to choose the completion animation over the
    // plain exit.
    m_IsClosingFromSubmit = true;
    DispatchOnSubmitReady();
}

// Asks for confirmation before leaving. The buttons stay detached while the dialog is open:
// answering no attaches them again, and answering yes leaves them off and goes to the main menu.
void ViewKenoCardsController::HandleLobbyClick() {
    KenoCardSupport::PlaySound(KenoCardSupport::SUBMIT_SOUND);
    RemoveListeners();
    auto vo = GenericErrorDataVO::Create();
    Ext::AddHeader(vo, CopyConstants::CP_KenoCardsCloseConfirmationHeader, true);
    Ext::AddMessage(vo, CopyConstants::CP_KenoCardsCloseConfirmationBody, true);
    Ext::AddButton(vo, CopyConstants::CP_KenoCardsCloseConfirmationNoBtn,
                   Engine::Bound(this,
                                 [this] {
                                     // The dialog has been answered, so the pointer is dropped and
                                     // a later CloseDialog does not try to close it again.
                                     m_GenericErrorModal.reset();
                                     AddListeners();
                                 }),
                   true, true);
    Ext::AddButton(vo, CopyConstants::CP_KenoCardsCloseConfirmationYesBtn,
                   Engine::Bound(this,
                                 [this] {
                                     m_GenericErrorModal.reset();
                                     RemoveListeners();
                                     DispatchOnPathGameExitToMainMenu();
                                 }),
                   true, true);
    ShowDialog(vo);
    for (const char* step : {Steps::STEP_1, Steps::STEP_2, Steps::STEP_3, Steps::STEP_4})
        CompleteStepIfShowing(step);
}

// The path-game base plays the button sound.
void ViewKenoCardsController::HandleRulesClick() {
    HandleRulesBtnOnClick();
}

void ViewKenoCardsController::HandleFactsClick() {
    HandleFactsBtnOnClick();
}

// ---- Dialogs -----------------------------------------------------------------------------------

void ViewKenoCardsController::ShowDialog(const std::shared_ptr<GenericErrorDataVO>& vo,
                                         const std::optional<std::string>& group) {
    // One dialog is tracked at a time; without this the earlier one would stay open with nothing
    // left pointing to it.
    CloseDialog();
    m_GenericErrorModal = AppContent::Instance()->ShowGenericError(vo, group);
}

// Empties the member before calling Close, so code reached from Close finds no dialog there and
// cannot close the same one twice.
void ViewKenoCardsController::CloseDialog() {
    auto dialog = std::move(m_GenericErrorModal);
    m_GenericErrorModal.reset();
    if (dialog && !dialog->IsDisposed()) dialog->Close();
}

// An id of 0 means that no automatic return is pending, so repeated calls do nothing.
void ViewKenoCardsController::CancelAutoDirect() {
    if (m_DelayedAutoDirect && m_UpdateHandle) m_UpdateHandle->CancelCall(m_DelayedAutoDirect);
    m_DelayedAutoDirect = 0;
}

void ViewKenoCardsController::TrackKeno(const std::string& event, const std::string& key,
                                        const Tarsil::Data::Value& value) const {
    const auto& tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)[key] = value;
    tracking->TrackEvent(event, parameters, Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
}

// ---- The self-submitting road ----------------------------------------------------------------------

void ViewKenoCardsController::HandlePostRegistrationSuccess() {
    Submit();
}

// Sends the picks to the server without a path controller. Messages are held back while the call
// is under way, and HandleSubmitSuccess releases them through AllowMessagesAndHandleMissed on the
// way out.
void ViewKenoCardsController::Submit() {
    CurrentViewState = ViewState::SubmittingGame;
    m_WasSubmitted = true;
    SuppressAndLogMessages();
    auto app = AppContent::Instance();
    if (const auto& hud = app->HUDMediator())
        SendMessage(*hud, MediatorConstants::SHOW_KENO_HUD_SUBMISSION_BAR,
                    KenoCardSupport::Copy(CopyConstants::CP_LP_SUBMISSION_CARDS));
    // Disposes the service of an earlier attempt before replacing it, as the player can submit
    // again after the duplicate numbers error.
    if (m_Service) m_Service->Dispose();
    m_Service = Make<Lotto::Net::SubmitKenoCardService>(GetKenoPicks(), m_KenoInitData->ItemID);
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSubmitSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSubmitFailure(); }));
}

// A completed call is not yet an accepted card. An invalid or absent response goes to
// HandleSubmitFailure, two error codes get their own dialogs, and what remains counts as played.
void ViewKenoCardsController::HandleSubmitSuccess() {
    CurrentViewState = ViewState::PostSubmit;
    auto app = AppContent::Instance();
    if (const auto& hud = app->HUDMediator())
        SendMessage(*hud, MediatorConstants::HIDE_KENO_HUD_SUBMISSION_BAR);
    auto response = m_Service ? m_Service->Response : nullptr;
    if (!m_Service || !m_Service->IsValidResponse() || !response) return HandleSubmitFailure();
    if (response->ErrorCode == ServerConstants::KENO_DUPLICATE_NUMBERS_PLAYED) {
        auto vo = GenericErrorDataVO::Create();
        Ext::AddHeader(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_HEADER, true);
        Ext::AddMessage(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_MESSAGE, true);
        Ext::AddButton(vo, CopyConstants::CP_KENO_DUPLICATE_NUMBERS_ERROR_BUTTON,
                       Engine::Bound(this,
                                     [this] {
                                         m_GenericErrorModal.reset();
                                         // Gives the buttons back so the player can change the
                                         // numbers and submit the same card again.
                                         AddListeners();
                                     }),
                       true, true);
        return ShowDialog(vo);
    }
    if (response->ErrorCode == ServerConstants::LIVE_DRAWING_ERROR) {
        auto vo = GenericErrorDataVO::Create();
        Ext::AddHeader(vo, CopyConstants::CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_HEADER, true);
        Ext::AddMessage(vo, CopyConstants::CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_MESSAGE, true);
        Ext::AddButton(vo, CopyConstants::CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LOBBY_BUTTON,
                       Engine::Bound(this,
                                     [this] {
                                         m_GenericErrorModal.reset();
                                         DispatchOnPathGameExitToMainMenu();
                                     }),
                       true, true);
        Ext::AddButton(vo, CopyConstants::CP_KENO_SUBMIT_ON_LIVE_DRAW_ERROR_LETS_GO_BUTTON,
                       Engine::Bound(this,
                                     [this] {
                                         m_GenericErrorModal.reset();
                                         DispatchOnPathGameExitToPreLiveDraw();
                                     }),
                       true, true);
        return ShowDialog(vo);
    }
    // Set after the error cases have returned, so leaving through one of their dialogs plays the
    // ordinary exit and an accepted card plays the completion.
    m_IsClosingFromSubmit = true;
    TrackKeno("KENO_GAME_COMPLETE", "Card", Tarsil::Data::Value(m_CurrentCardIndex));
    m_SubmitKenoCardVO = response;
    // With contest entries to show, the path does not continue here. ReceiveMessage continues it
    // when KENO_HUD_PROGRESS_UPDATE_COMPLETE arrives, which works because m_WasSubmitted is
    // already set.
    if (response->ContestEntries && !response->ContestEntries->empty()) {
        if (const auto& hud = app->HUDMediator())
            SendMessage(*hud, MediatorConstants::SHOW_KENO_HUD_CONTEST_ENTRIES, response);
        return;
    }
    // A true result means held messages were dealt with, and the path is then not continued here,
    // so a missed draw notice keeps its dialog.
    if (!AllowMessagesAndHandleMissed()) DispatchOnPathGameContinuePath();
}

// Reached from a failed call and from a success without a usable response. A live drawing gets a
// dialog that leads to the main menu; other failures are tracked and shown as a fatal error.
void ViewKenoCardsController::HandleSubmitFailure() {
    CurrentViewState = ViewState::PostSubmit;
    auto response = m_Service ? m_Service->Response : nullptr;
    if (response && response->ErrorCode == ServerConstants::LIVE_DRAWING_ERROR) {
        auto vo = GenericErrorDataVO::Create();
        Ext::AddHeader(vo, CopyConstants::CP_LIVE_DRAWING_REWARD_HEADER, true);
        Ext::AddMessage(vo, CopyConstants::CP_KENO_LIVE_DRAW_ERROR_MESSAGE, true);
        Ext::AddButton(vo, CopyConstants::CP_KENO_LIVE_DRAW_ERROR_BUTTON,
                       Engine::Bound(this,
                                     [this] {
                                         m_GenericErrorModal.reset();
                                         DispatchOnPathGameExitToMainMenu();
                                     }),
                       true, true);
        return ShowDialog(vo);
    }
    TrackKeno("KENO_GAME_SUBMITFAIL", "Error", Tarsil::Data::Value(std::string(SUBMIT_FAIL_ERROR)));
    if (m_Service)
        Lotto::Net::GameServerProtocol::ShowFatalError(*m_Service, CopyConstants::CP_FE_HEADER,
                                                       CopyConstants::CP_FE_UNABLE_TO_SYNC,
                                                       SUBMIT_FAIL_CONTEXT);
}

// ---- Messages ----------------------------------------------------------------------------------

bool ViewKenoCardsController::ReceiveMessage(const std::string& message,
                                             const Lotto::Mediator::MessageData& data) {
    Engine::Log::Info(fmt::format("ReceiveMessage: {}, {}", message, Lotto::Mediator::MessageDataText(data)));
    if (message == NOTIFY_KENO_PRE_DRAW_READY) {
        // When LogMessage takes the message it is not handled now, yet it still counts as
        // received.
        if (LogMessage(message, data)) return true;
        int32_t cards = 0;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. A
        // payload that is not exactly an int32_t therefore counts as 0 cards and leads to the no
        // cards played dialog.
        if (const auto* n = std::any_cast<int32_t>(&data)) cards = *n;
        HandlePreDrawReady(cards);
        return true;
    }
    if (message == MediatorConstants::KENO_HUD_PROGRESS_UPDATE_COMPLETE) {
        // Before a submission the message is consumed without effect, so a progress update from
        // elsewhere does not move the path on.
        if (m_WasSubmitted && !AllowMessagesAndHandleMissed()) DispatchOnPathGameContinuePath();
        return true;
    }
    return ViewPathGameController::ReceiveMessage(message, data);
}

// With no cards played, the dialog offers just the main menu, and a timer goes there by itself
// after AUTO_RETURN_SECONDS. With at least one card, the player chooses between the main menu and
// the live draw.
void ViewKenoCardsController::HandlePreDrawReady(int32_t cardsPlayed) {
    if (cardsPlayed < 1) {
        ShowDialog(KenoPathAlerts::CreateNoCardsPlayed(Engine::Bound(this, [this] {
            m_GenericErrorModal.reset();
            CancelAutoDirect();
            DispatchOnPathGameExitToMainMenu();
        })));
        // A repeated notice must drop the earlier timer first, since the new id overwrites the old
        // one and the old call could no longer be cancelled.
        CancelAutoDirect();
        if (m_UpdateHandle)
            m_DelayedAutoDirect =
                m_UpdateHandle->CallLaterSeconds(AUTO_RETURN_SECONDS, Engine::Bound(this, [this] {
                                                     // The call has just run, so its id is cleared before
                                                     // anything else can try to cancel it.
                                                     m_DelayedAutoDirect = 0;
                                                     CloseDialog();
                                                     DispatchOnPathGameExitToMainMenu();
                                                 }));
        return;
    }
    ShowDialog(KenoPathAlerts::CreateDrawingSoon(Engine::Bound(this,
                                                               [this] {
                                                                   m_GenericErrorModal.reset();
                                                                   CancelAutoDirect();
                                                                   DispatchOnPathGameExitToMainMenu();
                                                               }),
                                                 Engine::Bound(this,
                                                               [this] {
                                                                   m_GenericErrorModal.reset();
                                                                   DispatchOnPathGameExitToPreLiveDraw();
                                                               })),
               std::string(Lotto::Data::UIConstants::LAYER_UGUI_KENO_NOTIFICATION));
}

// ---- Entrance and exit ---------------------------------------------------------------------------

void ViewKenoCardsController::PlayIn() {
    if (!m_Content || !m_Content->TransitionManager) return PlayInComplete();
    m_Content->TransitionManager->PlayIn()->OnComplete(Engine::Bound(this, [this] {
        if (!m_Content) return;
        m_Content->TransitionManager->PlayInNumbers()->OnComplete(
            Engine::Bound(this, [this] { PlayInComplete(); }));
    }));
}

void ViewKenoCardsController::PlayInComplete() {
    ViewPathGameController::PlayInComplete();
    CurrentViewState = ViewState::Normal;
    auto app = AppContent::Instance();
    if (const auto& hud = app->HUDMediator()) {
        hud->Register(std::static_pointer_cast<ViewKenoCardsController>(shared_from_this()));
        // Remembers the registration so that PlayOut and DisposeSelf between them unregister once.
        m_IsOnHudMediator = true;
    }
    if (m_Content) {
        m_TutorialController->SetStepContentPosition(Steps::STEP_1,
                                                     m_Content->QuickPickBtn->transform()->position());
        m_TutorialController->SetStepContentPosition(Steps::STEP_2,
                                                     m_Content->SubmitBtn->transform()->position());
        m_TutorialController->SetStepContentPosition(Steps::STEP_4,
                                                     m_Content->TimerLbl->transform()->position());
    }
    // A player who has finished the first step gets the timer hint, which completes itself after a
    // delay. Otherwise the quick pick hint is shown and waits for a number tap or a quick pick.
    if (m_TutorialController->GetStepState(Steps::STEP_1) == State::Complete) {
        m_TutorialController->ShowStep(Steps::STEP_4);
        ScheduleStepCompletion(Steps::STEP_4, STEP_4_AUTO_COMPLETE);
    } else {
        m_TutorialController->ShowStep(Steps::STEP_1);
    }
    if (const auto& hud = app->HUDMediator())
        SendMessage(*hud, MediatorConstants::SHOW_KENO_HUD_PROGRESS_BAR);
    // Comes last, so that messages arrive when the view is in its normal state, registered and
    // past its entrance.
    AllowMessages();
}

void ViewKenoCardsController::InitAfterPlayInComplete() {
    ViewPathGameController::InitAfterPlayInComplete();
    AddListeners();
}

// Clears away hints, the automatic return, the dialog and the HUD registration before animating,
// so none of them can act on a view that is leaving. An accepted card then takes the completion
// road and other exits take the plain one.
void ViewKenoCardsController::PlayOut() {
    m_TutorialController->HideSteps();
    CancelAutoDirect();
    CloseDialog();
    if (m_IsOnHudMediator) {
        if (const auto& hud = AppContent::Instance()->HUDMediator()) hud->Unregister(this);
        m_IsOnHudMediator = false;
    }
    if (!m_Content || !m_Content->TransitionManager) return PlayOutComplete();
    if (m_IsClosingFromSubmit) return RunCompletion();
    m_Content->TransitionManager->PlayOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

// Plays four stages in a row: the completed card comes in, its numbers are played, the cards
// shuffle and everything leaves. If the content is gone when a stage ends, it goes straight to
// PlayOutComplete, so the exit still finishes.
void ViewKenoCardsController::RunCompletion() {
    // This reference is for the calls made right here; the callbacks run later and go through
    // m_Content again, because DisposeSelf may have released the content by then.
    const auto& c = *m_Content;
    SetShown(c.CompletedParticles, true);
    if (c.CircleParticles) c.CircleParticles->Play();
    if (c.SoftParticles) c.SoftParticles->Play();
    std::vector<int32_t> inOrder;
    for (const auto& button : m_SelectedKenoNumbers)
        inOrder.push_back(button->Number());
    // The element needs its numbers before the animation brings it in and before DOComplete plays
    // them.
    c.CurrentKenoCardCompleteElement->UpdateSelectedNumbers(inOrder);
    c.TransitionManager->PlayInComplete()->OnComplete(Engine::Bound(this, [this] {
        if (!m_Content) return PlayOutComplete();
        m_Content->CurrentKenoCardCompleteElement->DOComplete()->OnComplete(Engine::Bound(this, [this] {
            if (!m_Content) return PlayOutComplete();
            m_Content->TransitionManager->ShuffleCards()->OnComplete(Engine::Bound(this, [this] {
                if (!m_Content) return PlayOutComplete();
                m_Content->TransitionManager->PlayOutComplete()->OnComplete(
                    Engine::Bound(this, [this] { PlayOutComplete(); }));
            }));
        }));
    }));
}

// ---- Dispose -----------------------------------------------------------------------------------

void ViewKenoCardsController::DisposeSelf() {
    RemoveListeners();
    for (const auto& button : m_KenoNumberButtons)
        button->OnClick.Remove(this, &ViewKenoCardsController::HandleNumberClick);
    if (m_QuickPickSequence) m_QuickPickSequence->Kill();
    m_QuickPickSequence.reset();
    if (m_Content && m_Content->TransitionManager) m_Content->TransitionManager->Kill();
    if (m_Content && m_Content->CurrentKenoCardCompleteElement)
        m_Content->CurrentKenoCardCompleteElement->KillSequence();
    if (m_IsOnHudMediator) {
        // The application may already be gone at shutdown, so its existence is checked before
        // Instance is called.
        if (AppContent::InstanceExists())
            if (const auto& hud = AppContent::Instance()->HUDMediator()) hud->Unregister(this);
        m_IsOnHudMediator = false;
    }
    CloseDialog();
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
    m_SubmitKenoCardVO.reset();
    if (m_UpdateHandle) {
        // Cancels the latest tutorial timer by its id; earlier ones were overwritten in
        // ScheduleStepCompletion, and disposing the handle follows directly.
        m_UpdateHandle->CancelCall(m_DelayedAutoCompleteTutorialStep);
        m_UpdateHandle->CancelCall(m_DelayedAutoDirect);
        m_UpdateHandle->Dispose();
    }
    m_UpdateHandle.reset();
    m_KenoNumberButtons.clear();
    m_SelectedKenoNumbers.clear();
    m_Content.reset();
    m_TutorialController.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Keno
