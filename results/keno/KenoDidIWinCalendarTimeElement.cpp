/*
 * Shows one drawing's time as a button and passes a press on to the prompt controller. A cell is
 * filled in steps: ClearElement empties it, UpdateDate gives it a drawing, Played colours it and
 * makes it pressable, and Select may then mark it as the current one. A press loads the cards of
 * the stored drawing and hides the calendar.
 */
#include "results/keno/KenoDidIWinCalendarTimeElement.h"

#include "assets/services/DateTimeUtil.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<KenoDidIWinCalendarTimeElement>(
    "Vexlo.Lotto.UI.KenoDidIWinCalendarTimeElement");
}

void KenoDidIWinCalendarTimeElement::DescribeFields(Engine::FieldTable<KenoDidIWinCalendarTimeElement>& f) {
    f.Field("Background", &KenoDidIWinCalendarTimeElement::Background);
    f.Field("TimeLbl", &KenoDidIWinCalendarTimeElement::TimeLbl);
    f.Field("TimeButton", &KenoDidIWinCalendarTimeElement::TimeButton);
    f.Field("TimeBtnBasic", &KenoDidIWinCalendarTimeElement::TimeBtnBasic);
    f.Field("DidNotPlayColor", &KenoDidIWinCalendarTimeElement::DidNotPlayColor);
    f.Field("PlayedColor", &KenoDidIWinCalendarTimeElement::PlayedColor);
    f.Field("SelectedColor", &KenoDidIWinCalendarTimeElement::SelectedColor);
}

void KenoDidIWinCalendarTimeElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                          const std::shared_ptr<KenoDidIWinPromptController>& controller) {
    KenoResultsLayout::Reset(transform(), parent);
    m_KenoController = controller;
    // Guards against a second registration, which would make one press run the handler twice.
    if (!m_Listening) {
        m_Listening = true;
        TimeButton->OnClick.Add(this, &KenoDidIWinCalendarTimeElement::HandleTimeButton);
    }
    ClearElement();
}

void KenoDidIWinCalendarTimeElement::SetInteractable(bool value) {
    TimeButton->SetInteractable(value);
    if (TimeBtnBasic) TimeBtnBasic->SetInteractable(value);
}

// TimeBtnBasic decides when it is present; SetInteractable writes the same value to both buttons.
bool KenoDidIWinCalendarTimeElement::IsInteractable() const {
    return TimeBtnBasic ? TimeBtnBasic->interactable() : TimeButton->Interactable();
}

void KenoDidIWinCalendarTimeElement::ClearElement() {
    IsSelected = false;
    CurrentDate.reset();
    TimeLbl->SetText("");
    KenoResultsLayout::Show(TimeButton, false);
    SetInteractable(false);
}

// Shows the button but leaves it disabled after a ClearElement until Played or Select enables it.
// The text comes from DrawDate, whereas the calendar groups and sorts by DrawDateEST. A null
// drawing gives an empty label.
void KenoDidIWinCalendarTimeElement::UpdateDate(
    const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing) {
    CurrentDate = drawing;
    KenoResultsLayout::Show(TimeButton, true);
    TimeLbl->SetText(
        drawing ? DateTimeUtil::FormatDateString(drawing->DrawDate, DateTimeUtil::DATE_FORMAT_SHORT, true)
                : std::string());
}

void KenoDidIWinCalendarTimeElement::Played(bool isPlayed) {
    IsPlayed = isPlayed;
    TimeLbl->SetColor(isPlayed ? PlayedColor : DidNotPlayColor);
    SetInteractable(true);
}

// Overrides the colour set by Played, so it is called after it; IsSelected stays set until
// ClearElement.
void KenoDidIWinCalendarTimeElement::Select() {
    IsSelected = true;
    TimeLbl->SetColor(SelectedColor);
    SetInteractable(true);
}

void KenoDidIWinCalendarTimeElement::HandleTimeButton() {
    if (!IsInteractable() || !CurrentDate) return;
    auto controller = m_KenoController.lock();
    if (!controller) return;
    // The local copy keeps the drawing alive should the calls below lead to ClearElement, which
    // resets CurrentDate.
    auto drawing = CurrentDate;
    controller->RetrieveCards(drawing);
    controller->HideCalendar();
}

void KenoDidIWinCalendarTimeElement::DisposeSelf() {
    if (m_Listening && TimeButton)
        TimeButton->OnClick.Remove(this, &KenoDidIWinCalendarTimeElement::HandleTimeButton);
    m_Listening = false;
    m_KenoController.reset();
    CurrentDate.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
