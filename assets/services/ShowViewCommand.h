#pragma once

#include <memory>

#include "assets/services/CallComplete.h"
#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Content {
class AbstractContentController;
class ContentManager;
}  // namespace Tarsil::Content

namespace Vexlo::Lotto {

// Shows a screen through the app's content manager and completes at the chosen moment of its life.
// A screen disposed before that moment (replaced before it loaded, its group cleared) ends the
// command too. The command never disposes the screen: the content manager owns shown screens.
class ShowViewCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowViewCommand(std::shared_ptr<Tarsil::Content::AbstractContentController> viewController,
                    CallComplete completeCondition, bool forceShow = false);

    // The manager to show through; the app context's when none is given.
    void SetContentManager(const std::shared_ptr<Tarsil::Content::ContentManager>& manager) {
        m_ContentManager = manager;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleAwaitedEvent();
    void Unhook();

    std::shared_ptr<Tarsil::Content::AbstractContentController> m_ViewController;
    std::shared_ptr<Tarsil::Content::ContentManager> m_ContentManager;
    CallComplete m_CompleteCondition;
    bool m_ForceShow = false;
    Engine::Event<>* m_AwaitedEvent = nullptr;
    Engine::ListenerToken m_AwaitedToken = 0;
    Engine::ListenerToken m_DisposedToken = 0;
};

}  // namespace Vexlo::Lotto
