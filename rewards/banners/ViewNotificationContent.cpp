/*
 * Slides a message strip between its laid-out place and a point off to the side of it. Show works
 * out both positions and Hide reuses them, so Show has to come first. Both use Slide, which keeps
 * one tween at a time and raises the given event at the end; with no container the event is raised
 * at once.
 */
#include "rewards/banners/ViewNotificationContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::Notification {

namespace {
// Registers the class by text name during static initialisation, without an explicit call.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewNotificationContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Notification.ViewNotificationContent");
}

void ViewNotificationContent::DescribeFields(Engine::FieldTable<ViewNotificationContent>& f) {
    f.Field("m_Container", &ViewNotificationContent::m_Container);
    f.Field("m_MessageLbl", &ViewNotificationContent::m_MessageLbl);
}

void ViewNotificationContent::AssertEditorAssignments() {
    AssertAssigned(m_Container, "m_Container");
    AssertAssigned(m_MessageLbl, "m_MessageLbl");
}

void ViewNotificationContent::SetData(const std::string& message) {
    if (m_MessageLbl) m_MessageLbl->SetText(message);
}

void ViewNotificationContent::Show() {
    if (!m_Container) {
        Dispatch(OnShowComplete, this);
        return;
    }
    // The resting place is read afresh on each Show, so the strip must be standing there. With y
    // at 40 the exit is at -80, and the strip jumps there before sliding back to 40.
    m_InitialAnchorPos = m_Container->anchoredPosition();
    m_ExitAnchorPos = m_InitialAnchorPos + EXIT_OFFSET;
    m_Container->SetAnchoredPosition(m_ExitAnchorPos);
    Slide(m_InitialAnchorPos, OnShowComplete);
}

void ViewNotificationContent::Hide() {
    if (!m_Container) {
        Dispatch(OnHideComplete, this);
        return;
    }
    Slide(m_ExitAnchorPos, OnHideComplete);
}

// The event is held by reference until the tween ends, so it must be a member such as the two
// passed here.
void ViewNotificationContent::Slide(Engine::Vector2 to, Engine::Event<>& done) {
    Engine::Tweening::Tweens::Kill(m_Container);
    auto tween = Engine::Tweening::MoveAnchored(m_Container, to, SLIDE_SECONDS);
    tween->SetEase(Engine::Tweening::Ease::OutQuad);
    tween->OnComplete(Engine::Bound(this, [this, &done] {
        // Released before the event goes out, so a handler that starts another slide keeps its new
        // tween.
        m_MovementTween.reset();
        Dispatch(done, this);
    }));
    m_MovementTween = tween;
}

void ViewNotificationContent::DisposeSelf() {
    // The events go first, so that finishing the slide tells nobody.
    OnShowComplete.Clear();
    OnHideComplete.Clear();
    // Completing puts the strip at its end position instead of leaving it halfway; the exchange
    // has already emptied the member.
    if (auto tween = std::exchange(m_MovementTween, nullptr)) tween->Complete();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
