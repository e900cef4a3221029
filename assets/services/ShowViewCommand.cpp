/*
 * Hands a screen's controller to a content manager and turns one of the controller's events into
 * the command's completion. Execution picks the event, subscribes, and only then shows the screen;
 * without an event to await it completes right after the show. The disposal event shares the same
 * handler, so whichever comes first ends the wait and removes both listeners.
 */
#include "assets/services/ShowViewCommand.h"

#include "framework/content/AbstractContentController.h"
#include "framework/content/ContentManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

ShowViewCommand::ShowViewCommand(std::shared_ptr<Tarsil::Content::AbstractContentController> viewController,
                                 CallComplete completeCondition, bool forceShow)
    : m_ViewController(std::move(viewController)),
      m_CompleteCondition(completeCondition),
      m_ForceShow(forceShow) {}

void ShowViewCommand::ExecuteActual() {
    // A show the group refuses completes this command inside Show, and its owner may let go of it
    // there: hold it to the end of this call.
    auto keep = shared_from_this();
    auto controller = m_ViewController;
    // A missing or already disposed screen would raise no further event to wait for, so the
    // command ends at once.
    if (!controller || controller->IsDisposed()) {
        CompleteCommand();
        return;
    }
    switch (m_CompleteCondition) {
        case CallComplete::OnLoad:
            // Points into the controller, so it may be used only while m_ViewController keeps that
            // controller alive.
            m_AwaitedEvent = &controller->OnLoadContentSuccess;
            break;
        case CallComplete::OnOpen:
            m_AwaitedEvent = &controller->OnPlayInComplete;
            break;
        case CallComplete::OnClose:
            m_AwaitedEvent = &controller->OnPlayOutComplete;
            break;
        default:
            break;
    }
    // Both listeners are in place before Show, which may raise either event before it returns.
    if (m_AwaitedEvent) {
        m_AwaitedToken = m_AwaitedEvent->Add(this, &ShowViewCommand::HandleAwaitedEvent);
        m_DisposedToken = controller->OnControllerDisposed.Add(this, &ShowViewCommand::HandleAwaitedEvent);
    }

    // Remembered before Show: if the event fires inside it, Unhook clears m_AwaitedEvent, and
    // testing the member afterwards would complete the command a second time.
    const bool awaits = m_AwaitedEvent != nullptr;
    auto manager = m_ContentManager;
    if (!manager && AppContent::InstanceExists()) manager = AppContent::Instance()->ContentManager;
    if (manager) {
        manager->Show(controller, m_ForceShow);
    } else {
        AppContent::Log("[ShowViewCommand] - No content manager to show " + controller->ToString());
    }
    if (!awaits) CompleteCommand();
}

void ShowViewCommand::HandleAwaitedEvent() {
    // Detaching first keeps a screen that plays out and is then disposed from completing the
    // command twice.
    Unhook();
    CompleteCommand();
}

void ShowViewCommand::Unhook() {
    if (m_ViewController) {
        if (m_AwaitedEvent && m_AwaitedToken) m_AwaitedEvent->Remove(m_AwaitedToken);
        if (m_DisposedToken) m_ViewController->OnControllerDisposed.Remove(m_DisposedToken);
    }
    m_AwaitedEvent = nullptr;
    // Zero marks a token as unset, which makes repeated calls harmless.
    m_AwaitedToken = m_DisposedToken = 0;
}

void ShowViewCommand::DisposeSelf() {
    // Must come before the reset below: Unhook reaches the events through the controller.
    Unhook();
    m_ViewController.reset();
    m_ContentManager.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
