#include "results/keno/KenoDidIWinCalendarDayElement.h"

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
const bool s_Registered = Engine::ComponentRegistry::Register<KenoDidIWinCalendarDayElement>(
    "Vexlo.Lotto.UI.KenoDidIWinCalendarDayElement");
}

void KenoDidIWinCalendarDayElement::DescribeFields(Engine::FieldTable<KenoDidIWinCalendarDayElement>& f) {
    f.Field("Background", &KenoDidIWinCalendarDayElement::Background);
    f.Field("DayLbl", &KenoDidIWinCalendarDayElement::DayLbl);
    f.Field("DayButton", &KenoDidIWinCalendarDayElement::DayButton);
    f.Field("DayBtnBasic", &KenoDidIWinCalendarDayElement::DayBtnBasic);
    f.Field("InactiveDayColor", &KenoDidIWinCalendarDayElement::InactiveDayColor);
    f.Field("ActiveDayColor", &KenoDidIWinCalendarDayElement::ActiveDayColor);
    f.Field("SelectedDayColor", &KenoDidIWinCalendarDayElement::SelectedDayColor);
    f.Field("PlayedDayColor", &KenoDidIWinCalendarDayElement::PlayedDayColor);
}

void KenoDidIWinCalendarDayElement::Init(const std::shared_ptr<Engine::Transform>& parent,
                                         const std::shared_ptr<KenoDidIWinPromptController>& controller) {
    KenoResultsLayout::Reset(transform(), parent);
    m_KenoController = controller;
    if (!m_Listening) {
        m_Listening = true;
        DayButton->OnClick.Add(this, &KenoDidIWinCalendarDayElement::HandleDayButton);
    }
    DisableElement();
}

void KenoDidIWinCalendarDayElement::SetInteractable(bool value) {
    DayButton->SetInteractable(value);
    if (DayBtnBasic) DayBtnBasic->SetInteractable(value);
}

bool KenoDidIWinCalendarDayElement::IsInteractable() const {
    return DayBtnBasic ? DayBtnBasic->interactable() : DayButton->Interactable();
}

void KenoDidIWinCalendarDayElement::DisableElement() {
    Background->SetColor({1, 1, 1, 1});
    DayLbl->SetText("");
    KenoResultsLayout::Show(DayButton, false);
    SetInteractable(false);
}

void KenoDidIWinCalendarDayElement::UpdateDate(const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing,
                                               bool isPlayed) {
    CurrentDate = drawing;
    IsPlayed = isPlayed;
    KenoResultsLayout::Show(DayButton, true);
    DayLbl->SetText(drawing ? std::to_string(drawing->DrawDateEST.Day()) : std::string());
}

void KenoDidIWinCalendarDayElement::SelectDay() {
    IsSelected = true;
    Background->SetColor(SelectedDayColor);
    SetInteractable(true);
}

void KenoDidIWinCalendarDayElement::DeselectDay() {
    IsSelected = false;
    Background->SetColor(IsPlayed ? PlayedDayColor : ActiveDayColor);
    SetInteractable(true);
}

void KenoDidIWinCalendarDayElement::InactiveDay() {
    IsSelected = false;
    Background->SetColor(InactiveDayColor);
    SetInteractable(false);
}

void KenoDidIWinCalendarDayElement::InactiveDay(int32_t day) {
    InactiveDay();
    KenoResultsLayout::Show(DayButton, true);
    DayLbl->SetText(std::to_string(day));
}

void KenoDidIWinCalendarDayElement::HandleDayButton() {
    if (!IsInteractable() || IsSelected || !CurrentDate) return;
    if (auto controller = m_KenoController.lock()) controller->UpdateCalendar(CurrentDate);
}

void KenoDidIWinCalendarDayElement::DisposeSelf() {
    if (m_Listening && DayButton)
        DayButton->OnClick.Remove(this, &KenoDidIWinCalendarDayElement::HandleDayButton);
    m_Listening = false;
    m_KenoController.reset();
    CurrentDate.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
