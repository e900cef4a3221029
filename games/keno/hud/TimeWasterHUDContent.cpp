/*
 * Works out where the countdown bar rests from the measured heights and builds the sequences that
 * move the bar, scale the button and fade the frame. Setup must run first, since the bar moves use
 * the frame height it stores. Bar, button and background each have a slot for their latest
 * sequence, so moves of different kinds overlap freely while a new move of the same kind goes
 * through Restart.
 */
#include "games/keno/hud/TimeWasterHUDContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Keno {

namespace T = Engine::Tweening;
using Engine::Tweening::Ease;
using Engine::Tweening::Sequence;
using Engine::Tweening::Tweens;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<TimeWasterHUDContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.TimeWasterHUDContent");
}

void TimeWasterHUDContent::DescribeFields(Engine::FieldTable<TimeWasterHUDContent>& f) {
    f.Field("VisualsContainer", &TimeWasterHUDContent::VisualsContainer);
    f.Field("ContentBar", &TimeWasterHUDContent::ContentBar);
    f.Field("PlayNowBtnRect", &TimeWasterHUDContent::PlayNowBtnRect);
    f.Field("PlayNowBtn", &TimeWasterHUDContent::PlayNowBtn);
    f.Field("TimeLbl", &TimeWasterHUDContent::TimeLbl);
}

void TimeWasterHUDContent::AssertEditorAssignments() {
    AssertAssigned(VisualsContainer, "VisualsContainer");
    AssertAssigned(ContentBar, "ContentBar");
    AssertAssigned(PlayNowBtnRect, "PlayNowBtnRect");
    AssertAssigned(PlayNowBtn, "PlayNowBtn");
    AssertAssigned(TimeLbl, "TimeLbl");
}

// Measured on each call. Without a bar it is 0, which puts the targets on the frame's edges.
float TimeWasterHUDContent::BarHeight() const {
    return ContentBar ? ContentBar->rect().height : 0.0f;
}

void TimeWasterHUDContent::Setup() {
    if (PlayNowBtnRect) PlayNowBtnRect->SetLocalScale(Engine::Vector3(0, 0, 0));
    m_FrameHeight = VisualsContainer ? VisualsContainer->rectTransform()->rect().height : 0.0f;
    // Positions count from the frame's middle. With a frame of 1000 and a bar of 100 this gives
    // -550, so the bar's top edge meets the frame's bottom edge. The later stops are then -450,
    // 450 and 550.
    m_ContentBarStartHeight = -(m_FrameHeight / 2) - (BarHeight() / 2);
    if (ContentBar) ContentBar->SetAnchoredPosition(Engine::Vector2(0, m_ContentBarStartHeight));
}

// Empties the slot before completing the old sequence, so a completion callback that comes back
// here does not find that sequence again. Completing it leaves the old move at its end, from where
// the new one starts.
std::shared_ptr<Sequence> TimeWasterHUDContent::Restart(std::shared_ptr<Sequence>& slot) {
    if (auto previous = std::move(slot))
        if (previous->IsActive()) previous->Complete();
    slot = Tweens::NewSequence();
    slot->SetId(TWEEN_ID);
    return slot;
}

// Without a bar the sequence is empty but not null, so callers can still use it.
std::shared_ptr<Sequence> TimeWasterHUDContent::MoveBar(float y, float at, float duration, Ease ease) {
    auto sequence = Restart(m_ContentBarTransition);
    if (ContentBar) sequence->Insert(at, T::MoveAnchoredY(ContentBar, y, duration)->SetEase(ease));
    return sequence;
}

// Waits 1 s and then moves for 0.5 s, so the bar arrives at 1.5 s, before the 2 s fade is over.
std::shared_ptr<Sequence> TimeWasterHUDContent::BarInToBottom() {
    return MoveBar(BarHeight() / 2 - m_FrameHeight / 2, 1.0f, m_AnimationSpeed, Ease::OutCirc);
}

// Takes 1 s, as it crosses the frame.
std::shared_ptr<Sequence> TimeWasterHUDContent::BarBottomToTop() {
    return MoveBar(m_FrameHeight / 2 - BarHeight() / 2, 0.0f, 2 * m_AnimationSpeed, Ease::InOutCirc);
}

std::shared_ptr<Sequence> TimeWasterHUDContent::BarOutFromTop() {
    return MoveBar(m_FrameHeight / 2 + BarHeight() / 2, 0.0f, 0.5f * m_AnimationSpeed, Ease::OutCirc);
}

// Grows from the zero scale that Setup or ButtonOut left.
std::shared_ptr<Sequence> TimeWasterHUDContent::ButtonIn(float delay) {
    auto sequence = Restart(m_ButtonTransition);
    if (PlayNowBtnRect) sequence->Insert(delay, T::Scale(PlayNowBtnRect, 1.0f, 0.4f)->SetEase(Ease::OutBack));
    return sequence;
}

std::shared_ptr<Sequence> TimeWasterHUDContent::ButtonOut() {
    auto sequence = Restart(m_ButtonTransition);
    if (PlayNowBtnRect) sequence->Insert(0.0f, T::Scale(PlayNowBtnRect, 0.0f, 0.4f)->SetEase(Ease::InBack));
    return sequence;
}

// Callers hang their next step on the end of this sequence. Without a frame an interval of the
// same 2 s stands in, so that step keeps its timing.
std::shared_ptr<Sequence> TimeWasterHUDContent::Fade(float alpha) {
    auto sequence = Restart(m_BackgroundTransition);
    if (VisualsContainer)
        sequence->Insert(0.0f, T::Fade(std::static_pointer_cast<Engine::UI::Graphic>(VisualsContainer), alpha,
                                       m_FadeSpeed));
    else
        sequence->AppendInterval(m_FadeSpeed);
    return sequence;
}

std::shared_ptr<Sequence> TimeWasterHUDContent::BackgroundIn() {
    return Fade(0.5f);
}

std::shared_ptr<Sequence> TimeWasterHUDContent::BackgroundOut() {
    return Fade(0.0f);
}

// Each slot is emptied before its sequence completes, so callbacks that look at the slot find
// nothing left to finish.
void TimeWasterHUDContent::CompleteTransitions() {
    for (auto* slot : {&m_ContentBarTransition, &m_ButtonTransition, &m_BackgroundTransition})
        if (auto sequence = std::move(*slot))
            if (sequence->IsActive()) sequence->Complete();
}

void TimeWasterHUDContent::DisposeSelf() {
    CompleteTransitions();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Keno
