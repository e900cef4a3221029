/*
 * Declares a tutorial step that has no timer and no members of its own to release, so it keeps the
 * disposal of TutorialEventCommand instead of overriding it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/TutorialEventCommand.h"

namespace Vexlo::Lotto::Cards {

// Submit: the hint stays until the submit press.
class TutorialSubmitCommand : public TutorialEventCommand {
public:
    TutorialSubmitCommand(std::shared_ptr<Engine::SceneObject> container,
                          std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;

private:
    void HandleSubmit();
};

}  // namespace Vexlo::Lotto::Cards
