/*
 * Runs a lotto card from set-up to submission. Taps go to m_Selection, which decides what changes;
 * the controller then copies the result to the number buttons and the row of picked cells, using
 * maps that link each button with its record. The selection must exist before the theme, row and
 * buttons are made, and the theme must come before the buttons, which copy it. Quick pick and
 * clear take the bottom bar's listeners off and restore them when their animation ends. The main
 * phase starts once, after the intro or a skip, and a finished card leaves through OnSubmit.
 */
#include "games/lotto/card/ViewLottoCardDSController.h"

#include <algorithm>
#include <utility>

#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoCardPick4Tip.h"
#include "games/lotto/LottoNumberButtonLook.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "games/lotto/card/LottoNumberButton.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"
#include "games/lotto/card/ViewCoachingBubbleController.h"
#include "games/lotto/card/ViewLottoCardDSContent.h"
#include "games/lotto/card/ViewLottoCardsTransitionManagerNew.h"
#include "games/lotto/card/tutorial/LottoCardTutorial.h"
#include "path/data/CachedImageVO.h"
#include "platform/webview/INativeWebView.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;
using Data::LottoNumberVO;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;
using Tarsil::DelayedExecution::UpdateHandle;

namespace {

// Lets the set-up code pass optional layout parts without testing each for null. The type decides
// at compile time whether the part itself or the object that holds it is switched.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        part->SetActive(shown);
    else
        part->sceneObject()->SetActive(shown);
}

// Gives the asset name with exactly one ending: "Card" becomes "Card.prefab", while "Card.prefab"
// comes back unchanged. The length test comes first because the subtraction is unsigned and would
// wrap around for an id shorter than the seven characters of the ending.
std::string WithEnding(const std::string& layoutId) {
    static const std::string ending = ".prefab";
    if (layoutId.size() >= ending.size() &&
        layoutId.compare(layoutId.size() - ending.size(), ending.size(), ending) == 0)
        return layoutId;
    return layoutId + ending;
}

// Cuts at the last ".prefab", so "Card.prefab" gives "Card" and an id without it is returned
// whole. The constructor keeps this bare form in m_Orientation, which is later compared with
// PORTRAIT_LAYOUT.
std::string WithoutEnding(const std::string& layoutId) {
    const auto dot = layoutId.rfind(".prefab");
    return dot == std::string::npos ? layoutId : layoutId.substr(0, dot);
}

}  // namespace

// The match is exact: "Portrait", an empty string or any other word gives the landscape layout.
std::string ViewLottoCardDSController::LayoutFor(const std::string& orientation) {
    return orientation == "portrait" ? PORTRAIT_LAYOUT : LANDSCAPE_LAYOUT;
}

// The base class is initialised before the members, so it receives a copy of initData before the
// member takes the pointer by move. layoutId is used twice, with the ending for the base and
// without it for m_Orientation, which therefore holds a layout name and not a word such as
// "portrait".
ViewLottoCardDSController::ViewLottoCardDSController(std::shared_ptr<ViewLottoCardsInitData> initData,
                                                     std::string layoutId)
    : ViewPathGameController(initData, "UGUI VIEW", WithEnding(layoutId),
                             {"LibraryGenericErrorAssets", LIBRARY, LottoCardSounds::LIBRARY}),
      m_LottoInitData(std::move(initData)),
      m_Orientation(WithoutEnding(layoutId)) {
    // Reads the member and not the parameter, because initData was moved from above and is now
    // empty.
    if (m_LottoInitData) m_ConfigVO = m_LottoInitData->ConfigVO;
}

// Without a locale manager the key itself is returned, so a label shows its key instead of staying
// blank.
std::string ViewLottoCardDSController::Copy(const std::string& key) const {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

void ViewLottoCardDSController::PlaySound(const char* clip) const {
    LottoCardSounds::Play(clip);
}

// ---- Set-up ----------------------------------------------------------------------------------

void ViewLottoCardDSController::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    m_UpdateHandle = UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_Content = GetContent<ViewLottoCardDSContent>();
    const auto& c = m_Content;
    const auto& init = *m_LottoInitData;

    if (c->RulesBtnLbl) c->RulesBtnLbl->SetText(Copy(CopyConstants::CP_RULES_LBL));
    if (c->FactsBtnLbl) c->FactsBtnLbl->SetText(Copy(CopyConstants::CP_FACTS_LBL));
    if (c->ClearBtnLbl) c->ClearBtnLbl->SetText(Copy(CopyConstants::CP_CLEAR_BTN));
    if (c->QuickPickBtnLbl) c->QuickPickBtnLbl->SetText(Copy(CopyConstants::CP_QUICPICK_BTN));

    // Has to come before the hiding below, because it switches the contest container on.
    c->InitContainers();

    // The grid is worked out from the layout, the screen's shape and the amount of numbers to
    // choose from. It is kept in m_Grid, which CreateNumberButtons reads further down.
    const auto sizing = LottoCardGridSizing::ForLayout(m_Orientation);
    const float aspect = LottoCardGridSizing::AspectRatio(static_cast<float>(Engine::Screen::width()),
                                                          static_cast<float>(Engine::Screen::height()));
    m_Grid = sizing.Layout(aspect, init.NumbersToPickFrom);

    // The second power-number label and its ball background stay hidden until
    // ShowPowerBallSelected finds a picked power number.
    SetShown(c->PowerNumberBallBG, false);
    SetShown(c->VevazEdedeSelectedNumber2Lbl, false);
    SetShown(c->ContestContainer, false);
    SetShown(c->TransitionLottoCardStep2, false);
    SetShown(c->TransitionBanner2, false);
    if (c->VevazEdedeJackpotAmountLbl) {
        // The amount starts hidden and as a formatted zero, so no placeholder text from the layout
        // can appear before the intro's animation takes the label over.
        SetShown(c->VevazEdedeJackpotAmountLbl, false);
        c->VevazEdedeJackpotAmountLbl->SetText(ViewLottoCardsTransitionManagerNew::FormatAmount(0));
    }

    SetShown(c->TutorialBlocker, false);
    for (const auto& hint : {c->WelcomeContainer, c->JackpotContainer, c->QuickPickContainer,
                             c->ContinueContainer, c->PowerNumberContainer, c->SubmitContainer})
        SetShown(hint, false);

    // The selection takes its counts from the init data once, here. ApplyTheme, CreatePickedRow
    // and CreateNumberButtons all read m_Selection, so it has to be made before them.
    LottoCardSelection::Setup setup;
    setup.NumbersToPick = init.NumbersToPick;
    setup.NumbersToPickFrom = init.NumbersToPickFrom;
    setup.SecondaryNumbersToPick = init.SecondaryNumbersToPick;
    setup.SecondaryNumbersToPickFrom = init.SecondaryNumbersToPickFrom;
    setup.PowerNumber = init.PowerNumber;
    m_Selection = Make<LottoCardSelection>(setup);

    // The theme is written to the button templates first, because CloneButton copies colour and
    // picture from them. Buttons made before this step would keep the look of their asset.
    ApplyTheme();
    CreatePickedRow();
    CreateNumberButtons();

    RefreshSubmitLook();
    AddNumberListeners();
    AddListeners();
    // This request from the transition manager starts the main phase; the skip button ends in the
    // same handler.
    c->TransitionManager->OnRequestProgressBarShow.Add(this,
                                                       &ViewLottoCardDSController::HandleRequestMainStart);
}

void ViewLottoCardDSController::ApplyTheme() {
    const auto& c = m_Content;
    const auto& init = *m_LottoInitData;
    const auto kind = m_Selection->CardKind();
    // A default config stands in for a missing one, so the code below and the encouragement
    // prompt, which is given the same pointer, have an object to read.
    if (!m_ConfigVO) m_ConfigVO = Make<Data::LottoCardDSConfigVO>();
    const auto& config = *m_ConfigVO;
    if (c->Background1) c->Background1->SetColor(config.CardBackgroundColor);
    // A plain card keeps the submit label of its layout at this point. The other kinds start with
    // the submit copy if the power number was chosen beforehand, and otherwise with the copy for
    // going on to the next step.
    if (kind != LottoCardSelection::Kind::Plain) {
        if (c->Background2) c->Background2->SetColor(config.CardBackgroundColor);
        c->SetSubmitButtonLabel(Copy(init.UserHasSelectedPowerNumber ? CopyConstants::CP_LOTTO_CARDS_SUBMIT
                                                                     : CopyConstants::CP_LOTTO_CARDS_NEXT));
    }

    // Puts a texture on an image, or disables the image when there is nothing proper to show: no
    // address, no texture manager, no result, the default image or an entry without a picture. The
    // tests run left to right, so `cached` is known to be set before it is asked anything.
    const auto swap = [](const std::optional<std::string>& url,
                         const std::shared_ptr<Engine::UI::RawImage>& into) {
        if (!into) return;
        const auto& textures = AppContent::Instance()->TextureManager();
        std::shared_ptr<Data::CachedImageVO> cached;
        if (url && !url->empty() && textures) cached = textures->GetTexture(*url);
        if (!cached || cached->IsDefaultImage() || !cached->Image()) {
            into->SetEnabled(false);
            return;
        }
        into->SetTexture2D(cached->Image());
        into->SetEnabled(true);
    };
    swap(config.SplashImagePath, c->Splash);
    swap(config.Banner1ImagePath, c->Banner1);
    swap(config.Banner2ImagePath, c->Banner2);
    for (const auto& t : {c->LottoNumberButtonTemplate, c->LottoNumberButtonVevazEdedeTemplate}) {
        if (!t) continue;
        swap(config.SelectedNumberImagePath, t->SelectedImage);
        if (t->NumberTxt) t->NumberTxt->SetColor(config.NumberColor);
    }
}

// Adds an empty cell at the end of the list. The order of m_PickedNumberList is the order in which
// cells are filled, so a replacement for a removed cell always goes behind the remaining picks.
std::shared_ptr<PickedNumberElement> ViewLottoCardDSController::AppendCell() {
    auto cell =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<PickedNumberElement>(
            PICKED_NUMBER_CELL_ASSET);
    cell->Init(m_Content->SelectedPicksContainer);
    m_PickedNumberList.push_back(cell);
    return cell;
}

// Newly appended cells land behind the power-number cell in the row. Call this after AppendCell
// whenever the power cell is already in the row, or it ends up between the numbers.
void ViewLottoCardDSController::MovePowerCellLast() {
    if (m_Content && m_Content->VevazEdedeNumberTemplate)
        m_Content->VevazEdedeNumberTemplate->SetAsLastSibling();
}

void ViewLottoCardDSController::CreatePickedRow() {
    const auto& c = m_Content;
    // One cell is made for each number to pick, so a card with 6 numbers gets six empty cells.
    for (int32_t i = 0; i < m_LottoInitData->NumbersToPick; ++i)
        AppendCell();
    const auto kind = m_Selection->CardKind();
    if (kind != LottoCardSelection::Kind::Plain) {
        // The power cell joins the row after a delay. The id is kept so that DisposeSelf can
        // cancel the call, and it goes back to 0 once the call has run. The call then moves the
        // cell behind the number cells.
        m_SetVevazEdedeNumberCall = m_UpdateHandle->CallLaterSeconds(
            POWER_CELL_DELAY, Engine::Bound(this, [this] {
                m_SetVevazEdedeNumberCall = 0;
                if (!m_Content) return;
                m_Content->VevazEdedeNumberTemplate->SetParent(m_Content->SelectedPicksContainer, false);
                MovePowerCellLast();
            }));
        // A power number chosen beforehand is written from the init data and its ball shown as
        // selected at once. A two-step card starts with the unselected ball, because its number is
        // picked later.
        if (kind == LottoCardSelection::Kind::ChosenPowerNumber) {
            if (c->VevazEdedeSelectedNumber1Lbl)
                c->VevazEdedeSelectedNumber1Lbl->SetText(std::to_string(m_LottoInitData->PowerNumber));
            SetShown(c->PowerBallUnselected, false);
            SetShown(c->PowerBallSelection, true);
        } else {
            SetShown(c->PowerBallUnselected, true);
            SetShown(c->PowerBallSelection, false);
        }
    } else {
        SetShown(c->VevazEdedeNumberTemplate, false);
    }
    // The layout's own cell is hidden, since the visible row consists of the cells made by
    // AppendCell.
    SetShown(c->PickedNumberCell, false);
}

// Despite its name, this creates the button from the asset named by assetKey; the template
// supplies the number colour and the selected picture, and may be null. The button is placed under
// the grid, which arranges it.
std::shared_ptr<LottoNumberButton> ViewLottoCardDSController::CloneButton(
    const std::shared_ptr<LottoNumberButton>& templateButton, const std::string& assetKey,
    const std::shared_ptr<Engine::UI::GridLayoutGroup>& grid) {
    auto button =
        Tarsil::AssetManagement::AssetManager::Instance()->CreateUnmanagedComponent<LottoNumberButton>(
            assetKey);
    button->transform()->SetParent(grid->transform(), false);
    // Sets the resting scale to 1, the same value SetButtonState returns to before each punch.
    button->transform()->SetLocalScale({1, 1, 1});
    // The clone takes the template's theme.
    if (templateButton) {
        if (templateButton->NumberTxt && button->NumberTxt)
            button->NumberTxt->SetColor(templateButton->NumberTxt->color());
        if (templateButton->SelectedImage && button->SelectedImage) {
            button->SelectedImage->SetTexture(templateButton->SelectedImage->texture());
            button->SelectedImage->SetEnabled(templateButton->SelectedImage->enabled());
        }
    }
    button->SceneObject()->SetActive(true);
    return button;
}

void ViewLottoCardDSController::CreateNumberButtons() {
    const auto& c = m_Content;
    // The column count is fixed and the rows follow from the amount of buttons: 49 numbers in 7
    // columns make 7 rows. The power grid takes just a cell size and keeps the columns of its
    // layout.
    c->LottoNumberContainer->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    c->LottoNumberContainer->SetConstraintCount(m_Grid.ColumnCount);
    c->LottoNumberContainer->SetCellSize(m_Grid.CellSize);
    if (c->VevazEdedeNumberContainer) c->VevazEdedeNumberContainer->SetCellSize(m_Grid.PowerCellSize);

    // The maps use raw addresses as keys, so an entry has meaning only while its button and record
    // live. They are emptied here before refilling, and DisposeSelf clears them together with the
    // button lists.
    m_ButtonDataLookup.clear();
    m_DataButtonLookup.clear();
    m_SecondaryButtonDataLookup.clear();
    m_SecondaryDataButtonLookup.clear();
    SetShown(c->LottoNumberButtonTemplate, false);
    SetShown(c->LottoNumberButtonVevazEdedeTemplate, false);

    // Each record gets one button, entered in both directions: button to record for taps, record
    // to button for changes that begin in the selection, such as a quick pick.
    for (const auto& record : *m_Selection->NumberManager()) {
        auto button = CloneButton(c->LottoNumberButtonTemplate, NUMBER_BUTTON_ASSET, c->LottoNumberContainer);
        button->SetNumber(record->Number);
        m_NumberButtons.push_back(button);
        m_ButtonDataLookup[button.get()] = record;
        m_DataButtonLookup[record.get()] = button;
    }
    // Without a manager for power numbers this part is skipped and the secondary maps stay empty.
    if (const auto& power = m_Selection->VevazEdedeNumberManager()) {
        for (const auto& record : *power) {
            auto button = CloneButton(c->LottoNumberButtonVevazEdedeTemplate, VEVAZEDEDE_BUTTON_ASSET,
                                      c->VevazEdedeNumberContainer);
            button->SetNumber(record->Number);
            m_VevazEdedeButtons.push_back(button);
            m_SecondaryButtonDataLookup[button.get()] = record;
            m_SecondaryDataButtonLookup[record.get()] = button;
        }
    }
}

// ---- Hooks -----------------------------------------------------------------------------------

void ViewLottoCardDSController::AddBottomListeners() {
    // Removing first makes the call repeatable. Without it, a second call would leave two handlers
    // on a button, and one press would run a quick pick twice.
    RemoveBottomListeners();
    if (!m_Content) return;
    m_Content->QuickPlayBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleQuickPickClick);
    m_Content->SubmitBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleSubmitClick);
    m_Content->ClearBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleClearClick);
}

void ViewLottoCardDSController::RemoveBottomListeners() {
    if (!m_Content) return;
    m_Content->QuickPlayBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleQuickPickClick);
    m_Content->SubmitBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleSubmitClick);
    m_Content->ClearBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleClearClick);
}

void ViewLottoCardDSController::AddListeners() {
    if (!m_Content) return;
    // Set-up, the start of the main phase and the return from the close dialog all come through
    // here, so old subscriptions are dropped first.
    RemoveListeners();
    AddBottomListeners();
    const auto& c = m_Content;
    c->CloseBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleCloseClick);
    c->SkipIntroButton->OnClick.Add(this, &ViewLottoCardDSController::HandleSkipIntroClick);
    c->RulesBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleRulesClick);
    c->FactsBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleFactsClick);
    c->HelpBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleHelpClick);
}

void ViewLottoCardDSController::RemoveListeners() {
    // DisposeSelf may run before the content was ever set, so a missing content is accepted.
    if (!m_Content) return;
    RemoveBottomListeners();
    const auto& c = m_Content;
    c->CloseBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleCloseClick);
    c->SkipIntroButton->OnClick.Remove(this, &ViewLottoCardDSController::HandleSkipIntroClick);
    c->RulesBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleRulesClick);
    c->FactsBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleFactsClick);
    c->HelpBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleHelpClick);
}

void ViewLottoCardDSController::AddNumberListeners() {
    // As with the bottom bar, this keeps one handler per button. A doubled handler would select a
    // number and deselect it again on the same tap.
    RemoveNumberListeners();
    RefreshSubmitLook();
    for (const auto& button : m_NumberButtons)
        button->OnClick.Add(this, &ViewLottoCardDSController::HandleNumberClick);
}

void ViewLottoCardDSController::RemoveNumberListeners() {
    for (const auto& button : m_NumberButtons)
        button->OnClick.Remove(this, &ViewLottoCardDSController::HandleNumberClick);
}

void ViewLottoCardDSController::AddVevazEdedeNumberListeners() {
    RefreshSubmitLook();
    // The power-number buttons react to taps only after this call, which MoveToStepTwo makes when
    // its transition has finished. Remove and add are paired per button so that a repeated call
    // does not double the handler.
    for (const auto& button : m_VevazEdedeButtons) {
        button->OnClick.Remove(this, &ViewLottoCardDSController::HandleVevazEdedeNumberClick);
        button->OnClick.Add(this, &ViewLottoCardDSController::HandleVevazEdedeNumberClick);
    }
}

// ---- Looks -----------------------------------------------------------------------------------

void ViewLottoCardDSController::RefreshSubmitLook() {
    if (!m_Content || !m_Selection) return;
    // The choice between the two images is more than a look: HandleSubmitClick tests whether the
    // enabled image is active, so a change to the selection takes effect on the button through
    // this method.
    const bool enabled = m_Selection->IsSubmitEnabled();
    SetShown(m_Content->SubmitBtnEnabled, enabled);
    SetShown(m_Content->SubmitBtnDisabled, !enabled);
}

void ViewLottoCardDSController::SetButtonState(const std::shared_ptr<LottoNumberButton>& button,
                                               const Number& record) {
    // A button already in its record's state is left alone and does not punch again. The disposed
    // test is needed because SetButtonStates calls this later from a sequence, when the button may
    // be gone.
    if (button && !button->IsDisposed() && button->CurrentState() != record->CurrentState()) {
        button->SetCurrentState(record->CurrentState());
        const auto t = button->transform();
        // An unfinished punch is stopped and the scale put back to 1 first. Otherwise a quick
        // second tap would start the new punch from a half-scaled button, and it would settle at
        // that size.
        Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        const float p = LottoNumberButtonLook::PUNCH_SCALE;
        Engine::Tweening::PunchScale(t, {p, p, p}, LottoNumberButtonLook::PUNCH_SECONDS,
                                     LottoNumberButtonLook::PUNCH_VIBRATO,
                                     LottoNumberButtonLook::PUNCH_ELASTICITY);
    }
    // Runs even when the button did not change, because the selection may have changed what submit
    // allows.
    RefreshSubmitLook();
}

// Looks in the main grid first and then in the power grid. The search goes by the record's address
// and not by its number, since the same number can occur in both grids.
std::shared_ptr<LottoNumberButton> ViewLottoCardDSController::ButtonOf(const Number& record) const {
    if (auto it = m_DataButtonLookup.find(record.get()); it != m_DataButtonLookup.end()) return it->second;
    if (auto it = m_SecondaryDataButtonLookup.find(record.get()); it != m_SecondaryDataButtonLookup.end())
        return it->second;
    return nullptr;
}

// Builds a staggered run of button updates and returns it so that callers can wait for its end.
// The records are changed before this is called; the buttons follow one at a time, and each reads
// its record's state when its own callback fires.
std::shared_ptr<Sequence> ViewLottoCardDSController::SetButtonStates(const NumberList& records,
                                                                     float interval, bool onlyQuickPicks) {
    auto sequence = Tweens::NewSequence();
    int i = 0;
    for (const auto& record : records) {
        if (onlyQuickPicks && record->CurrentState() != LottoNumberVO::State::QuickSelected) continue;
        auto button = ButtonOf(record);
        if (!button) continue;
        // The counter rises only for records that get a callback, so skipped ones leave no gap.
        // With an interval of 0.1 and the second of three records skipped, the updates run at 0
        // and 0.1.
        sequence->InsertCallback(
            static_cast<float>(i++) * interval,
            Engine::Bound(this, [this, button, record] { SetButtonState(button, record); }));
    }
    return sequence;
}

void ViewLottoCardDSController::SetSubmitLabel(const char* key) {
    if (m_Content) m_Content->SetSubmitButtonLabel(Copy(key));
}

std::shared_ptr<Sequence> ViewLottoCardDSController::ShowPowerBallSelected() {
    const auto& c = m_Content;
    const auto& power = m_Selection->VevazEdedeNumberManager();
    const auto& tm = c->TransitionManager;
    // A power number counts as picked when the manager exists and has a selected record; the first
    // one is shown. Its number goes into both labels, the one in the picked row and the one on the
    // large ball.
    if (power && !power->GetSelectedNumbers().empty()) {
        const std::string number = std::to_string(power->GetSelectedNumbers().front()->Number);
        SetShown(c->PowerNumberBallBG, true);
        SetShown(c->VevazEdedeSelectedNumber2Lbl, true);
        if (c->VevazEdedeSelectedNumber2Lbl) c->VevazEdedeSelectedNumber2Lbl->SetText(number);
        if (c->VevazEdedeSelectedNumber1Lbl) c->VevazEdedeSelectedNumber1Lbl->SetText(number);
        SetShown(c->PowerBallUnselected, false);
        SetShown(c->PowerBallSelection, true);
        return tm->ShowVevazEdedeBall();
    }
    // With nothing picked, just the row's ball changes here. The large ball's background and label
    // are not hidden at this point; HandleClearClick does that itself.
    SetShown(c->PowerBallUnselected, true);
    SetShown(c->PowerBallSelection, false);
    return tm->HideVevazEdedeBall();
}

// Returns null when there was no power number to undo, so callers must test the result before they
// attach anything to it. Otherwise the returned sequence is that of the ball, not that of the
// buttons, which runs beside it.
std::shared_ptr<Sequence> ViewLottoCardDSController::ResetVevazEdedeSelection() {
    const NumberList undone = m_Selection->ResetVevazEdedeSelection();
    if (undone.empty()) return nullptr;
    SetButtonStates(undone, CLEAR_INTERVAL, false);
    return ShowPowerBallSelected();
}

// ---- Taps ------------------------------------------------------------------------------------

void ViewLottoCardDSController::HandleNumberClick(Engine::Object* sender,
                                                  const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    // A sender of another type becomes null in the cast, is not found in the map and is ignored.
    auto it = m_ButtonDataLookup.find(dynamic_cast<const LottoNumberButton*>(sender));
    if (it == m_ButtonDataLookup.end()) return;
    const Number record = it->second;
    const auto button = m_DataButtonLookup[record.get()];
    // The selection decides whether the tap counts. Only a real change goes on to the button, the
    // tutorial event and the row; a Pick 4 refusal shows the tip, and any other result leaves
    // everything as it was.
    switch (m_Selection->TapNumber(record)) {
        case LottoCardSelection::TapResult::Changed:
            break;
        case LottoCardSelection::TapResult::RefusedPick4:
            ShowPick4Tip();
            return;
        default:
            return;
    }
    SetButtonState(button, record);
    Dispatch(m_Tutorial_OnNumberPicked, this);
    // Picked cells stand together at the front, so one pass tells a new pick from an undone one.
    // With cells 5, 12 and an empty one, tapping 20 reaches the empty cell and fills it. Tapping
    // 12 meets its own cell first and removes it, which leaves 5 and two empty cells.
    for (size_t i = 0; i < m_PickedNumberList.size(); ++i) {
        const auto cell = m_PickedNumberList[i];
        if (!cell->IsPicked) {
            cell->ActivateCell(record->Number, PickedNumberElement::State::UserPicked, 0);
            break;
        }
        if (cell->ID == record->Number) {
            // The local `cell` keeps the element alive after it leaves the list, so it can still
            // be destroyed. The list has changed under the loop by then, which is why the branch
            // ends in a break.
            m_PickedNumberList.erase(m_PickedNumberList.begin() + static_cast<std::ptrdiff_t>(i));
            cell->DestroyCell();
            AppendCell();
            MovePowerCellLast();
            break;
        }
    }
}

void ViewLottoCardDSController::ShowPick4Tip() {
    const auto& bar = m_Content->BottomBar;
    // The bubble is placed above the bottom bar: a bar at y -300 with a height of 100 gives -200
    // plus the fixed offset. Without a bar, just the offset counts.
    const float y = bar ? bar->localPosition().y : 0.0f;
    const float height = bar ? bar->sizeDelta().y : 0.0f;
    auto data = CoachingBubbleInitData(Copy(CopyConstants::CP_PICK_4_DESELECT_TIP),
                                       {0, y + height + LottoCardPick4Tip::BUBBLE_OFFSET_Y},
                                       LottoCardPick4Tip::AUTO_CLOSE_DELAY_SECONDS);
    auto bubble = Make<ViewCoachingBubbleController>(data);
    m_Pick4CoachingBubbleController = bubble;
    // The handlers below are stored in the bubble itself, so capturing a shared pointer would make
    // the bubble keep itself alive. Comparing with the weak pointer also stops an old bubble,
    // ending late, from clearing the member when it already points to a newer tip.
    std::weak_ptr<ViewCoachingBubbleController> weak = bubble;
    bubble->OnPlayOutComplete.Add(this, [this, weak] {
        if (m_Pick4CoachingBubbleController == weak.lock()) m_Pick4CoachingBubbleController.reset();
    });
    // Covers a bubble that is disposed without having played out.
    bubble->OnControllerDisposed.Add(this, [this, weak] {
        if (m_Pick4CoachingBubbleController == weak.lock()) m_Pick4CoachingBubbleController.reset();
    });
    // Forced: a tip shown again replaces the one still up.
    m_ContentManager->Show(bubble, true);
}

void ViewLottoCardDSController::ClosePick4Bubble() {
    // The member is emptied before Close, so handlers that run during the close do not find the
    // bubble still registered, and a second call has nothing left to close.
    auto bubble = std::move(m_Pick4CoachingBubbleController);
    m_Pick4CoachingBubbleController.reset();
    if (bubble && !bubble->IsDisposed()) bubble->Close();
}

void ViewLottoCardDSController::HandleVevazEdedeNumberClick(Engine::Object* sender,
                                                            const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    auto it = m_SecondaryButtonDataLookup.find(dynamic_cast<const LottoNumberButton*>(sender));
    if (it == m_SecondaryButtonDataLookup.end()) return;
    const Number record = it->second;
    // When the selection asks for it, the earlier power number is undone first and the new one is
    // picked after the ball's animation has finished. If there turns out to be nothing to undo,
    // the pick follows at once.
    if (m_Selection->PowerTapUndoesFirst()) {
        if (auto undo = ResetVevazEdedeSelection()) {
            undo->OnComplete(Engine::Bound(this, [this, record] { PickVevazEdedeNumber(record); }));
            return;
        }
    }
    PickVevazEdedeNumber(record);
}

void ViewLottoCardDSController::PickVevazEdedeNumber(const Number& record) {
    // The button is updated only if the toggle reports a change. The ball and the tutorial event
    // follow in either case, so the ball matches the selection after each tap.
    if (m_Selection->TogglePowerNumber(record)) SetButtonState(ButtonOf(record), record);
    ShowPowerBallSelected();
    Dispatch(m_Tutorial_OnPowerNumberPicked, this);
}

void ViewLottoCardDSController::HandleQuickPickClick() {
    // The bottom bar stays without listeners until the sequence below completes; a second press in
    // between would start another quick pick over the running one.
    RemoveBottomListeners();
    ClosePick4Bubble();
    PlaySound(BUTTON_SOUND);
    if (m_Selection->IsOnStepOne()) {
        // Earlier quick picks are reset on the buttons before the new draw. A number that is not
        // drawn again would otherwise keep its look, as the sequence below visits just the current
        // quick picks, and one that is drawn again would not punch, as its state would seem
        // unchanged.
        for (const auto& button : m_NumberButtons)
            if (button->CurrentState() == LottoNumberVO::State::QuickSelected)
                button->SetCurrentState(LottoNumberVO::State::Unselected);
        const NumberList fresh = m_Selection->QuickPick();
        std::vector<std::shared_ptr<PickedNumberElement>> kept;
        size_t dropped = 0;
        // Cells the player filled by hand stay in order, quick-picked ones are dropped and
        // replaced by empty cells at the end. From 3 (hand), 9 (quick), 14 (hand), 20 (quick) the
        // row becomes 3, 14 and two empty cells.
        for (const auto& cell : m_PickedNumberList) {
            if (cell->PickedState == PickedNumberElement::State::QuickPicked) {
                cell->DestroyCell();
                ++dropped;
            } else {
                kept.push_back(cell);
            }
        }
        m_PickedNumberList = std::move(kept);
        for (size_t i = 0; i < dropped; ++i)
            AppendCell();
        MovePowerCellLast();
        size_t next = 0;
        for (size_t i = 0; i < fresh.size(); ++i) {
            // `next` is not moved on after a cell is filled, so this loop relies on ActivateCell
            // marking the cell as picked at once, even when its animation is delayed. Otherwise
            // the following number would go into the same cell.
            while (next < m_PickedNumberList.size() && m_PickedNumberList[next]->IsPicked)
                ++next;
            // Ends the filling if there are more new numbers than free cells.
            if (next >= m_PickedNumberList.size()) break;
            m_PickedNumberList[next]->ActivateCell(fresh[i]->Number, PickedNumberElement::State::QuickPicked,
                                                   static_cast<float>(i) * QUICK_PICK_INTERVAL);
        }
        // All selected numbers are passed in, but the flag leaves out those tapped by hand. The
        // interval equals the one used for the cell delays, so buttons and cells fill at the same
        // pace.
        SetButtonStates(m_Selection->NumberManager()->GetSelectedNumbersInOrder(), QUICK_PICK_INTERVAL, true)
            ->OnComplete(Engine::Bound(this, [this] { AddBottomListeners(); }));
    } else {
        // On step two the old power number's look is removed straight away. The ball is brought up
        // to date only when the button sequence ends, together with the return of the bottom bar's
        // listeners.
        for (const auto& button : m_VevazEdedeButtons)
            button->SetCurrentState(LottoNumberVO::State::Unselected);
        const NumberList picked = m_Selection->QuickPick();
        SetButtonStates(picked, CLEAR_INTERVAL, false)->OnComplete(Engine::Bound(this, [this] {
            AddBottomListeners();
            ShowPowerBallSelected();
        }));
    }
    // The tutorial hears of the press at once, while the sequences are still running.
    Dispatch(m_Tutorial_OnQuickPickClicked, this);
}

void ViewLottoCardDSController::HandleClearClick() {
    RemoveBottomListeners();
    ClosePick4Bubble();
    PlaySound(BUTTON_SOUND);
    if (m_Selection->IsOnStepOne()) {
        // The selection is emptied first and returns the numbers that were picked; their buttons
        // then change one after another. The cells are emptied in place, so their amount and the
        // place of the power cell stay the same.
        const NumberList picked = m_Selection->Clear();
        SetButtonStates(picked, CLEAR_INTERVAL, false)->OnComplete(Engine::Bound(this, [this] {
            AddBottomListeners();
        }));
        for (const auto& cell : m_PickedNumberList)
            cell->Deativate();
        return;
    }
    // On step two, clear takes back the power-number pick and does not touch the row's number
    // cells.
    auto undo = ResetVevazEdedeSelection();
    SetShown(m_Content->PowerNumberBallBG, false);
    SetShown(m_Content->VevazEdedeSelectedNumber2Lbl, false);
    // A null result means that nothing was picked and no sequence will end, so the listeners are
    // restored here; waiting for an end would leave the bottom bar dead.
    if (undo)
        undo->OnComplete(Engine::Bound(this, [this] { AddBottomListeners(); }));
    else
        AddBottomListeners();
}

void ViewLottoCardDSController::HandleSubmitClick() {
    // The press counts only if the enabled image is really visible and the button can be used.
    // This ties the action to what the player sees, including a parent that has been hidden.
    const auto& enabled = m_Content->SubmitBtnEnabled;
    if (!enabled || !enabled->sceneObject()->activeInHierarchy() || !m_Content->SubmitBtn->Interactable())
        return;
    ClosePick4Bubble();
    // The main numbers are locked before the selection is asked, so a tap cannot change them
    // during the step change, the prompt or the submission.
    RemoveNumberListeners();
    switch (m_Selection->PressSubmit()) {
        case LottoCardSelection::SubmitAction::Submit:
            Dispatch(m_Tutorial_OnSubmitClicked, this);
            // The selection may have no submission to give, in which case the press ends without
            // one.
            if (auto submission = m_Selection->TakeSubmission()) Submitting(*submission);
            break;
        case LottoCardSelection::SubmitAction::MoveToStepTwo:
            MoveToStepTwo();
            break;
        case LottoCardSelection::SubmitAction::ShowPrompt:
            ShowEncouragementPrompt();
            Dispatch(m_Tutorial_OnSubmitClicked, this);
            // The tutorial event may have led to this card's disposal, hence the test. Dropping
            // the handler keeps a second press from opening another prompt over the first.
            if (m_Content)
                m_Content->SubmitBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleSubmitClick);
            break;
        case LottoCardSelection::SubmitAction::None:
            break;
    }
    // Whatever the outcome, the button carries the submit copy from here on. SetSubmitLabel
    // accepts a missing content, which matters because a listener of OnSubmit may already have
    // disposed the card.
    SetSubmitLabel(CopyConstants::CP_LOTTO_CARDS_SUBMIT);
}

void ViewLottoCardDSController::MoveToStepTwo() {
    // The selection has moved to its second step, so whether submit is allowed has to be asked
    // again before the transition starts.
    RefreshSubmitLook();
    // Power numbers become tappable and the header fades only after the cards have moved, so a tap
    // during the transition cannot pick one.
    m_Content->TransitionManager->ShowStepTwo()->OnComplete(Engine::Bound(this, [this] {
        AddVevazEdedeNumberListeners();
        m_Content->ShowVevazEdedeHeader(2);
    }));
    Dispatch(m_Tutorial_OnContinueClicked, this);
    SetSubmitLabel(CopyConstants::CP_LOTTO_CARDS_SUBMIT);
}

void ViewLottoCardDSController::ShowEncouragementPrompt() {
    // The prompt has a layout for each orientation, chosen by the name of the layout this card was
    // built with.
    const std::string layout = m_Orientation == PORTRAIT_LAYOUT
                                   ? VevazEdedeEncouragementPromptController::PORTRAIT_LAYOUT
                                   : VevazEdedeEncouragementPromptController::LANDSCAPE_LAYOUT;
    auto prompt = Make<VevazEdedeEncouragementPromptController>(
        m_Selection->VevazEdedeNumberManager(), m_ConfigVO,
        Engine::Bound(this,
                      [this] {
                          // The submission is taken when the prompt reports completion, not when
                          // it opens, and OnSubmit is raised only if the selection then provides
                          // one.
                          if (auto submission = m_Selection->ConfirmPrompt()) Submitting(*submission);
                      }),
        layout);
    m_ContentManager->Show(prompt);
}

void ViewLottoCardDSController::Submitting(const LottoCardSubmitGameEventArgs& args) {
    PlaySound(SUBMIT_SOUND);
    // The listeners go before OnSubmit is raised, because its receivers may take a while or close
    // the card, and further presses must not reach it meanwhile.
    RemoveListeners();
    OnSubmit.Invoke(this, args);
}

void ViewLottoCardDSController::HandleCloseClick() {
    // The card is deaf while the question is open. Of the two answers, the one with the "Yes" key
    // restores the listeners and stays on the card; the one with the "No" key leaves for the main
    // menu.
    RemoveListeners();
    auto vo = Data::GenericErrorDataVO::Create();
    using Ext = Data::GenericErrorDataVOExtensions;
    Ext::AddHeader(vo, CopyConstants::CP_LottoCardsCloseConfirmationHeader, true);
    Ext::AddMessage(vo, CopyConstants::CP_LottoCardsCloseConfirmationBody, true);
    Ext::AddButton(vo, CopyConstants::CP_LottoCardsCloseConfirmationYesBtn,
                   Engine::Bound(this, [this] { AddListeners(); }), true, true);
    Ext::AddButton(vo, CopyConstants::CP_LottoCardsCloseConfirmationNoBtn,
                   Engine::Bound(this,
                                 [this] {
                                     RemoveListeners();
                                     DispatchOnPathGameExitToMainMenu();
                                 }),
                   true, true);
    if (m_LottoInitData->IsPortrait())
        AppContent::Instance()->ShowGenericErrorPortrait(vo, std::nullopt);
    else
        AppContent::Instance()->ShowGenericError(vo, std::nullopt);
    ClosePick4Bubble();
}

void ViewLottoCardDSController::HandleHelpClick() {
    PlaySound(BUTTON_SOUND);
    auto vo = Data::GenericErrorDataVO::Create();
    using Ext = Data::GenericErrorDataVOExtensions;
    Ext::AddHeader(vo, CopyConstants::CP_LOTTO_CARDS_HELP_HEADER, true);
    // The copy's cv_name variable is replaced by the word the selection gives for the button. The
    // finished text is then passed with false, while the header and the button pass a key with
    // true.
    const std::string message = Tarsil::Util::StringContextualizer::ParseVars(
        Copy(CopyConstants::CP_LOTTO_CARDS_HELP_MESSAGE), {{"cv_name", m_Selection->HelpButtonWord()}});
    Ext::AddMessage(vo, message, false);
    // The button has no action of its own; unlike the close question, this dialog leaves the
    // card's listeners in place, so nothing has to be restored.
    Ext::AddButton(vo, CopyConstants::CP_LOTTO_CARDS_HELP_BUTTON, nullptr, true, true);
    if (m_Orientation == PORTRAIT_LAYOUT)
        AppContent::Instance()->ShowGenericErrorPortrait(vo, std::nullopt);
    else
        AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

// The path-game base plays the button sound.
void ViewLottoCardDSController::HandleRulesClick() {
    HandleRulesBtnOnClick();
}

// The path-game base plays the button sound.
void ViewLottoCardDSController::HandleFactsClick() {
    HandleFactsBtnOnClick();
}

// ---- Intro and main phase ----------------------------------------------------------------------

void ViewLottoCardDSController::PlayIn() {
    Engine::Log::Info("[PP] - Starting Transition");
    const auto& c = m_Content;
    if (c->Splash && c->Splash->material()) c->Splash->material()->SetColor("_Color", Engine::Color::white());
    const auto& tm = c->TransitionManager;
    // The manager needs to know whether this is a power-prize card, and for what amount, before
    // StartIntro builds the sequence.
    tm->IsVevazEdede = m_LottoInitData->IsVevazEdedeCard;
    tm->VevazEdedeAmount = m_LottoInitData->VevazEdedeAmount;
    // The end of the intro completes the play-in. The main phase is not tied to it: it begins on
    // the manager's own request or on a skip.
    tm->StartIntro()->SetDelay(INTRO_DELAY)->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
    // A two-step card opens with the header of step one, a card with a chosen power number with
    // the default header. A plain card leaves the headers untouched.
    switch (m_Selection->CardKind()) {
        case LottoCardSelection::Kind::TwoStep:
            c->ShowVevazEdedeHeader(1);
            break;
        case LottoCardSelection::Kind::ChosenPowerNumber:
            c->ShowVevazEdedeHeader(0);
            break;
        case LottoCardSelection::Kind::Plain:
            break;
    }
}

void ViewLottoCardDSController::PlayOut() {
    const auto& c = m_Content;
    // Without content there is nothing to animate, but the end must still be reported, or whoever
    // waits for the play-out would never get it.
    if (!c) {
        PlayOutComplete();
        return;
    }
    if (c->Splash && c->Splash->material()) c->Splash->material()->SetColor("_Color", Engine::Color::black());
    c->TransitionManager->StartOutro()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void ViewLottoCardDSController::HandleSkipIntroClick() {
    if (m_Content)
        m_Content->SkipIntroButton->OnClick.Remove(this, &ViewLottoCardDSController::HandleSkipIntroClick);
    HandleRequestMainStart();
}

void ViewLottoCardDSController::HandleRequestMainStart() {
    // The intro keeps running after a skip and asks again at its end: the main phase starts once.
    if (m_IsMainStarted || !m_Content) return;
    // Set before the work below, so that a request arriving while it runs is turned away too.
    m_IsMainStarted = true;
    Engine::Log::Info("[PP] - Starting Main");
    // With a banner image the listeners are not renewed here; closing the banner does that.
    // Without one they are renewed at once, including the skip button's, whose later presses stop
    // at the test above.
    if (m_LottoInitData->ContestBannerImage) {
        ShowContestBannerImage();
        m_Content->TransitionManager->ShowContestBanner();
    } else {
        AddNumberListeners();
        AddListeners();
    }
    // The tutorial runs for two-step cards alone, and only while its flag is not yet passed.
    // Without a tutorial manager it is left out.
    const auto& tutorials = AppContent::Instance()->TutorialManager;
    if (m_Selection->CardKind() == LottoCardSelection::Kind::TwoStep && tutorials &&
        !tutorials->IsFlagPassed(TUTORIAL_FLAG))
        InitializeTutorial();
}

void ViewLottoCardDSController::ShowContestBannerImage() {
    const auto& c = m_Content;
    SetShown(c->ContestContainer, true);
    const auto& image = m_LottoInitData->ContestBannerImage;
    const Engine::Vector2 size = ContestBannerSize(image->width(), image->height());
    c->ContestBannerImage->SetTexture(image);
    // This resizes the image to its texture, so the size worked out by ContestBannerSize has to be
    // set after it or it would be overwritten.
    c->ContestBannerImage->SetNativeSize();
    c->ContestBannerImageRect->SetSizeDelta(size);
    const Engine::Vector3 at = c->ContestBannerImageRect->localPosition();
    // Places the close button 25 units beyond the banner's upper right corner, counting from its
    // position as the centre. A banner of 600 by 400 at 0, 0 puts the button at 325, 225.
    c->ContestBannerCloseBtn->transform()->SetLocalPosition(
        {at.x + size.x / 2 + 25, at.y + size.y / 2 + 25, at.z});
    c->ContestBannerCloseBtn->OnClick.Add(this, &ViewLottoCardDSController::HandleContestBannerCloseClick);
}

void ViewLottoCardDSController::HandleContestBannerCloseClick() {
    const auto& c = m_Content;
    // Removed at once, so that a second press while the banner is leaving does not start the
    // hiding again.
    c->ContestBannerCloseBtn->OnClick.Remove(this, &ViewLottoCardDSController::HandleContestBannerCloseClick);
    SetShown(c->ContestBlocker, false);
    // Number taps are restored when the banner has gone, while the other buttons work again
    // straight away.
    c->TransitionManager->HideContestBanner()->OnComplete(
        Engine::Bound(this, [this] { AddNumberListeners(); }));
    AddListeners();
}

// ---- Tutorial ----------------------------------------------------------------------------------

void ViewLottoCardDSController::InitializeTutorial() {
    // The tutorial needs a shared pointer to this card, so the controller has to be owned by one
    // before the main phase starts; shared_from_this fails otherwise.
    auto self = std::static_pointer_cast<ViewLottoCardDSController>(shared_from_this());
    m_TutorialSequence = LottoCardTutorial::Build(self);
    // Subscribed before Execute, since a sequence that finished during that call would otherwise
    // complete unheard.
    m_TutorialSequence->OnComplete().Add(this, &ViewLottoCardDSController::HandleTutorialComplete);
    m_TutorialSequence->Execute();
    if (const auto& tracking = AppContent::Instance()->TrackingManager)
        tracking->TrackEvent("TUTORIAL_START");
    if (const auto& mediator = AppContent::Instance()->TutorialMediator())
        SendMessage(*mediator, "LOTTO_CARD_TUTORIAL_ACTIVE");
}

void ViewLottoCardDSController::HandleTutorialComplete() {
    DisposeTutorial();
    // The flag is saved only here, at the real end. A card closed halfway goes through
    // DisposeTutorial alone, so the tutorial starts again on the next two-step card.
    if (const auto& tutorials = AppContent::Instance()->TutorialManager)
        tutorials->SaveFlag(TUTORIAL_FLAG, true);
    if (const auto& tracking = AppContent::Instance()->TrackingManager)
        tracking->TrackEvent("TUTORIAL_COMPLETE");
    if (const auto& mediator = AppContent::Instance()->TutorialMediator())
        SendMessage(*mediator, "LOTTO_CARD_TUTORIAL_INACTIVE");
}

void ViewLottoCardDSController::DisposeTutorial() {
    // The member is emptied first, so a call that comes back in while the sequence is being
    // disposed finds nothing to do. The handler is taken off before Dispose, so the teardown is
    // not counted as a finished tutorial.
    auto sequence = std::move(m_TutorialSequence);
    m_TutorialSequence.reset();
    if (!sequence) return;
    sequence->OnComplete().Remove(this, &ViewLottoCardDSController::HandleTutorialComplete);
    if (!sequence->IsDisposed()) sequence->Dispose();
}

// ---- Dispose -----------------------------------------------------------------------------------

void ViewLottoCardDSController::DisposeSelf() {
    // The events are cleared first, so nothing raised by the rest of the teardown reaches outside
    // listeners.
    OnSubmit.Clear();
    m_Tutorial_OnNumberPicked.Clear();
    m_Tutorial_OnPowerNumberPicked.Clear();
    m_Tutorial_OnQuickPickClicked.Clear();
    m_Tutorial_OnContinueClicked.Clear();
    m_Tutorial_OnSubmitClicked.Clear();
    DisposeTutorial();
    if (m_UpdateHandle) {
        // The power cell may still be waiting to join the row; after this point its call must not
        // run.
        m_UpdateHandle->CancelCall(m_SetVevazEdedeNumberCall);
        m_UpdateHandle->Dispose();
    }
    m_UpdateHandle.reset();
    // Both removals need what is released further down: the content for the first, the button list
    // for the second.
    RemoveListeners();
    RemoveNumberListeners();
    ClosePick4Bubble();
    if (m_Content && m_Content->TransitionManager)
        m_Content->TransitionManager->OnRequestProgressBarShow.Remove(
            this, &ViewLottoCardDSController::HandleRequestMainStart);
    if (m_Selection) m_Selection->Dispose();
    m_Selection.reset();
    m_NumberButtons.clear();
    m_VevazEdedeButtons.clear();
    m_ButtonDataLookup.clear();
    m_DataButtonLookup.clear();
    m_SecondaryButtonDataLookup.clear();
    m_SecondaryDataButtonLookup.clear();
    m_PickedNumberList.clear();
    // From here on, the methods that test m_Content return early, so a late call to AddListeners
    // or RefreshSubmitLook does nothing.
    m_Content.reset();
    m_LottoInitData.reset();
    m_ConfigVO.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
