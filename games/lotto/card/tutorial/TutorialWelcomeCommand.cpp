/*
 * Raises the blocker and a hint and waits for one click on the welcome button, with no timer to
 * end the wait. HandleWelcomeClick reverses ExecuteActual and then completes the command. Unhook
 * is shared with disposal, which may come before the click or after it.
 */
#include "games/lotto/card/tutorial/TutorialWelcomeCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

TutorialWelcomeCommand::TutorialWelcomeCommand(
    std::shared_ptr<Engine::SceneObject> container, std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> welcomeButton)
    : BaseTutorialCommand(std::move(container)),
      m_Blocker(std::move(blocker)),
      m_WelcomeButton(std::move(welcomeButton)) {}

void TutorialWelcomeCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_WelcomeButton) m_WelcomeButton->OnClick.Add(this, &TutorialWelcomeCommand::HandleWelcomeClick);
}

void TutorialWelcomeCommand::Unhook() {
    if (m_WelcomeButton) m_WelcomeButton->OnClick.Remove(this, &TutorialWelcomeCommand::HandleWelcomeClick);
}

void TutorialWelcomeCommand::HandleWelcomeClick() {
    // Comes first so that a double click cannot complete the command twice.
    Unhook();
    HideContainer();
    SetShown(m_Blocker, false);
    CompleteCommand();
}

void TutorialWelcomeCommand::DisposeSelf() {
    // Must precede the resets, as Unhook reaches the button through m_WelcomeButton.
    Unhook();
    m_Blocker.reset();
    m_WelcomeButton.reset();
    BaseTutorialCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
