/*
 * Declares a step that shares ownership of the blocker it shows and the button it listens to, and
 * lets go of both on disposal.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

namespace Tarsil::UGUI {
// Forward declarations are enough here, since a shared_ptr member may have an incomplete type; the
// .cpp includes the full headers.
class BaseLottoUGUIButton;
class InvisibleButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

// The welcome: blocks the card until its begin button is pressed.
class TutorialWelcomeCommand : public BaseTutorialCommand {
public:
    TutorialWelcomeCommand(std::shared_ptr<Engine::SceneObject> container,
                           std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                           std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> welcomeButton);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleWelcomeClick();
    void Unhook();

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> m_Blocker;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_WelcomeButton;
};

}  // namespace Vexlo::Lotto::Cards
