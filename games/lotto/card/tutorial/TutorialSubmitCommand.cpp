/*
 * Shows a hint and completes when the card reports a submit. With no timer there is just one route
 * to completion, through HandleSubmit.
 */
#include "games/lotto/card/tutorial/TutorialSubmitCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

TutorialSubmitCommand::TutorialSubmitCommand(std::shared_ptr<Engine::SceneObject> container,
                                             std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)) {}

void TutorialSubmitCommand::ExecuteActual() {
    ShowContainer();
    Hook(&ILottoCardTutorialEvent::Tutorial_OnSubmitClicked, [this] { HandleSubmit(); });
}

void TutorialSubmitCommand::HandleSubmit() {
    // Unhooked before CompleteCommand, so that a second submit press cannot complete the step
    // again.
    UnhookAll();
    HideContainer();
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Cards
