/*
 * Fills a two-strip banner from a progress record and plays its strips as a sequence of commands.
 * SetData has to come before Show: it puts the slider at the previous value and stores the new
 * one, which Show passes to the command that moves the slider. Show and Hide both go through Run,
 * which keeps one sequence at a time and raises the matching event when it ends.
 */
#include "rewards/banners/ViewLottoProgressContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/Culture.h"
#include "lobby/records/UnlockProgressVO.h"
#include "rewards/banners/HideContainersCommand.h"
#include "rewards/banners/ShowCompleteCommand.h"
#include "rewards/banners/ShowProgressCommand.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::Notification {

namespace {
// Initialising this constant registers the class under its text name while static objects are set
// up, with no explicit call.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewLottoProgressContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Notification.ViewLottoProgressContent");
}

void ViewLottoProgressContent::DescribeFields(Engine::FieldTable<ViewLottoProgressContent>& f) {
    using C = ViewLottoProgressContent;
    // Each text name is paired with the member it fills, so renaming a member does not change the
    // name used for the lookup.
    f.Field("m_ProgressContainer", &C::m_ProgressContainer);
    f.Field("m_CompleteContainer", &C::m_CompleteContainer);
    f.Field("m_Divider", &C::m_Divider);
    f.Field("m_ProgressLbl", &C::m_ProgressLbl);
    f.Field("m_CompleteLbl", &C::m_CompleteLbl);
    f.Field("m_ProgressSlider", &C::m_ProgressSlider);
}

void ViewLottoProgressContent::AssertEditorAssignments() {
    AssertAssigned(m_ProgressContainer, "m_ProgressContainer");
    AssertAssigned(m_CompleteContainer, "m_CompleteContainer");
    AssertAssigned(m_Divider, "m_Divider");
    AssertAssigned(m_ProgressLbl, "m_ProgressLbl");
    AssertAssigned(m_CompleteLbl, "m_CompleteLbl");
    AssertAssigned(m_ProgressSlider, "m_ProgressSlider");
}

// Both strips start inactive; each show command activates its own strip when its turn comes.
void ViewLottoProgressContent::InitView() {
    if (m_ProgressContainer) m_ProgressContainer->sceneObject()->SetActive(false);
    if (m_CompleteContainer) m_CompleteContainer->sceneObject()->SetActive(false);
}

void ViewLottoProgressContent::SetData(const std::shared_ptr<Data::UnlockProgressVO>& progress) {
    using C = Data::CopyConstants;
    m_Data = progress;
    // Without a record the slider, labels and dividers stay as they are, and Show falls back to
    // the progress strip alone.
    if (!m_Data) return;
    // Dividers stand between segments, so there is one fewer than the maximum: a maximum of 5
    // gives 4.
    AddDividers(m_Data->Max() - 1);
    if (m_ProgressSlider) {
        m_ProgressSlider->SetMaxValue(static_cast<float>(m_Data->Max()));
        // The slider starts from the old value without raising its change event;
        // ShowProgressCommand later moves it to m_CurrentProgress.
        m_ProgressSlider->SetValueWithoutNotify(static_cast<float>(m_Data->PreviousValue()));
    }
    m_CurrentProgress = m_Data->Value();
    if (m_ProgressLbl) {
        // Widened to 64 bits before subtracting, so two 32-bit values cannot overflow. A maximum
        // of 5 and a value of 3 leave 2.
        const auto left = static_cast<int64_t>(m_Data->Max()) - m_Data->Value();
        const std::string count = Tarsil::System::Culture::FormatNumber(left, "N0");
        // With no locale manager the label shows the copy key itself, without the count.
        m_ProgressLbl->SetText(
            m_LocaleManager
                ? m_LocaleManager->GetCopy(C::CP_LOTTO_DS_POWER_NUMBER_PROGRESS, {{"cv_number", count}})
                : std::string(C::CP_LOTTO_DS_POWER_NUMBER_PROGRESS));
    }
    if (m_CompleteLbl)
        m_CompleteLbl->SetText(m_LocaleManager
                                   ? m_LocaleManager->GetCopy(C::CP_LOTTO_DS_POWER_NUMBER_PROGRESS_COMPLETE)
                                   : std::string(C::CP_LOTTO_DS_POWER_NUMBER_PROGRESS_COMPLETE));
}

// The template is one segment divider of the slider; its copies sit beside it, under its parent,
// which lays them out.
void ViewLottoProgressContent::AddDividers(int32_t count) {
    // A maximum of 1 or less needs no dividers, and the count arrives here as 0 or below.
    if (!m_Divider || count < 1) return;
    const auto parent = m_Divider->parent();
    const auto picture = m_Divider->sceneObject()->GetComponent<Engine::UI::Image>();
    for (int32_t i = 0; i < count; ++i) {
        // Copies are numbered from 1, so a template named Divider gives Divider (1), Divider (2)
        // and so on.
        auto copy = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(
            m_Divider->sceneObject()->name() + " (" + std::to_string(i + 1) + ")", parent);
        auto rect = std::static_pointer_cast<Engine::UI::RectTransform>(copy->transform());
        rect->SetAnchorMin(m_Divider->anchorMin());
        rect->SetAnchorMax(m_Divider->anchorMax());
        rect->SetPivot(m_Divider->pivot());
        rect->SetSizeDelta(m_Divider->sizeDelta());
        rect->SetLocalScale(m_Divider->localScale());
        // A template with no image still gives copies of the right size, but with nothing to draw.
        if (picture) {
            auto image = copy->AddComponent<Engine::UI::Image>();
            image->SetSprite(picture->sprite());
            image->SetColor(picture->color());
            image->SetRaycastTarget(false);
        }
    }
}

void ViewLottoProgressContent::Show() {
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    // The progress strip plays when the value has grown or the goal is not yet unlocked; the
    // complete strip follows when it is unlocked. For an unlocked goal, going from 3 to 5 plays
    // both, while 5 to 5 plays only the complete strip.
    const bool advanced = m_Data && m_Data->PreviousValue() < m_Data->Value();
    if (!m_Data || !m_Data->IsUnlocked() || advanced)
        sequence->AppendCommand(
            Make<ShowProgressCommand>(m_ProgressContainer, m_ProgressSlider, m_CurrentProgress));
    if (m_Data && m_Data->IsUnlocked())
        sequence->AppendCommand(Make<ShowCompleteCommand>(m_CompleteContainer));
    Run(sequence, OnShowComplete);
}

void ViewLottoProgressContent::Hide() {
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(Make<HideContainersCommand>(m_ProgressContainer, m_CompleteContainer));
    Run(sequence, OnHideComplete);
}

// The callback keeps a reference to done, so the event must outlive the sequence; both callers
// pass a member of this object.
void ViewLottoProgressContent::Run(std::shared_ptr<Tarsil::Command::SequentialCommand> sequence,
                                   Engine::Event<>& done) {
    // A sequence still under way is disposed first, so a show and a hide never move the strips
    // together.
    if (auto running = std::exchange(m_ShowHideSequence, nullptr)) running->Dispose();
    // Stored before Execute because commands without a strip can complete at once; storing it
    // afterwards would put back a sequence the callback had already dropped.
    m_ShowHideSequence = sequence;
    sequence->OnComplete().Add(this, [this, &done] {
        // Dropped before the event goes out, so a handler that calls Show or Hide does not have
        // its new sequence wiped here.
        m_ShowHideSequence.reset();
        Dispatch(done, this);
    });
    sequence->Execute();
}

void ViewLottoProgressContent::DisposeSelf() {
    // The events are cleared before the sequence is disposed, so nothing raised during the
    // disposal reaches a listener.
    OnShowComplete.Clear();
    OnHideComplete.Clear();
    if (auto running = std::exchange(m_ShowHideSequence, nullptr)) running->Dispose();
    m_Data.reset();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
