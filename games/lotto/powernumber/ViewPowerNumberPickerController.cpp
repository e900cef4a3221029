/*
 * Connects the picker's buttons to its panel and turns the finished choice into a submit event.
 * Once the prefab is loaded the panel is filled, listeners are attached when the play-in ends, and
 * they are taken off when the play-out starts, so clicks during either transition have no effect
 * here. Taps, clear and quick play change only the panel, which holds the chosen number; submit
 * reads it back from there.
 */
#include "games/lotto/powernumber/ViewPowerNumberPickerController.h"

#include <utility>

#include "engine/core/Random.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "games/lotto/powernumber/PowerNumberPickerButton.h"
#include "games/lotto/powernumber/ViewPowerNumberPickerContent.h"

namespace Vexlo::Lotto::Cards {

// The base receives a copy of the pointer and is constructed before the member, so moving initData
// into the member afterwards is fine.
ViewPowerNumberPickerController::ViewPowerNumberPickerController(
    std::shared_ptr<PowerNumberPickerInitData> initData)
    : ViewPathGameController(
          initData, "UGUI VIEW", LAYOUT,
          {"LibraryGenericErrorAssets", "LibraryViewLottoCardsDefaultAssets", LottoCardSounds::LIBRARY}),
      m_InitInitData(std::move(initData)) {}

// The upper bound is exclusive, hence the + 1: 26 buttons give Range(1, 27), a number from 1 to
// 26. The result 0 is never a drawn number, so the caller can read it as no draw.
int32_t ViewPowerNumberPickerController::DrawQuickPlayNumber(int32_t buttonCount) {
    if (buttonCount < 1) return 0;
    return Engine::Random::Range(1, buttonCount + 1);
}

// The number buttons are made here and must exist before AddListeners, which subscribes to those
// in the list at that moment. Missing init data counts as zero numbers.
void ViewPowerNumberPickerController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<ViewPowerNumberPickerContent>();
    if (m_Content) m_Content->Init(m_InitInitData ? m_InitInitData->TotalNumbersToPickFrom : 0);
    ViewPathGameController::InitAfterPrefabLoadComplete();
}

void ViewPowerNumberPickerController::PlayInComplete() {
    AddListeners();
    ViewPathGameController::PlayInComplete();
}

void ViewPowerNumberPickerController::PlayOut() {
    RemoveListeners();
    ViewPathGameController::PlayOut();
}

// Removing first keeps a repeated call from attaching a handler twice, which would run it twice
// per click.
void ViewPowerNumberPickerController::AddListeners() {
    RemoveListeners();
    if (!m_Content) return;
    const auto& c = m_Content;
    if (c->CloseBtn) c->CloseBtn->OnClick.Add(this, &ViewPowerNumberPickerController::HandleCloseClick);
    if (c->ClearBtn) c->ClearBtn->OnClick.Add(this, &ViewPowerNumberPickerController::HandleClearClick);
    if (c->QuickPlayBtn)
        c->QuickPlayBtn->OnClick.Add(this, &ViewPowerNumberPickerController::HandleQuickPlayClick);
    if (c->SubmitBtn) c->SubmitBtn->OnClick.Add(this, &ViewPowerNumberPickerController::HandleSubmitClick);
    for (const auto& button : c->PowerNumberButtonLookup)
        button->OnPowerNumberSelected.Add(this, &ViewPowerNumberPickerController::HandlePowerNumberSelected);
}

// Mirrors AddListeners; a button added there needs its counterpart here. It reaches the buttons
// through m_Content, so it must run before that pointer is dropped.
void ViewPowerNumberPickerController::RemoveListeners() {
    if (!m_Content) return;
    const auto& c = m_Content;
    if (c->CloseBtn) c->CloseBtn->OnClick.Remove(this, &ViewPowerNumberPickerController::HandleCloseClick);
    if (c->ClearBtn) c->ClearBtn->OnClick.Remove(this, &ViewPowerNumberPickerController::HandleClearClick);
    if (c->QuickPlayBtn)
        c->QuickPlayBtn->OnClick.Remove(this, &ViewPowerNumberPickerController::HandleQuickPlayClick);
    if (c->SubmitBtn) c->SubmitBtn->OnClick.Remove(this, &ViewPowerNumberPickerController::HandleSubmitClick);
    for (const auto& button : c->PowerNumberButtonLookup)
        button->OnPowerNumberSelected.Remove(this,
                                             &ViewPowerNumberPickerController::HandlePowerNumberSelected);
}

void ViewPowerNumberPickerController::HandlePowerNumberSelected(Engine::Object*,
                                                                const PowerNumberActionEventArgs& args) {
    if (m_Content) m_Content->SelectedNumber(args.SelectedPowerNumber);
}

void ViewPowerNumberPickerController::HandleCloseClick() {
    DispatchOnPathGameExitToMainMenu();
}

void ViewPowerNumberPickerController::HandleClearClick() {
    if (m_Content) m_Content->ResetSelectedPowerNumber();
}

// A click during the punch of an earlier quick play still draws a number, but AutoSelectNumber
// then discards it.
void ViewPowerNumberPickerController::HandleQuickPlayClick() {
    if (!m_Content) return;
    // Drawn among the buttons only, so that quick play cannot choose a number the picker does not offer.
    const int32_t number =
        DrawQuickPlayNumber(static_cast<int32_t>(m_Content->PowerNumberButtonLookup.size()));
    if (number == 0) return;
    m_Content->AutoSelectNumber(number);
}

// Submit is enabled only while a number is chosen, so this check also keeps the empty value 0 from
// being sent.
void ViewPowerNumberPickerController::HandleSubmitClick() {
    if (!m_Content || !m_Content->IsSubmitEnabled()) return;
    // The first list stays empty and the choice goes in the second: choosing 7 sends {} and {7}.
    // The braces matter, as parentheses would make a vector of seven zeros.
    Dispatch(OnSubmit, this,
             LottoCardSubmitGameEventArgs({}, std::vector<int32_t>{m_Content->VevazEdedeNumber}));
}

// The listeners come off while the panel is still held; after the reset RemoveListeners would
// return without doing anything.
void ViewPowerNumberPickerController::DisposeSelf() {
    RemoveListeners();
    OnSubmit.Clear();
    m_Content.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
