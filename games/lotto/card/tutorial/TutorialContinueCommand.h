#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/TutorialEventCommand.h"

namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class InvisibleButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

// Press continue: a tap on the blocker only hides the hint; the continue press ends the step.
class TutorialContinueCommand : public TutorialEventCommand {
public:
    TutorialContinueCommand(std::shared_ptr<Engine::SceneObject> container,
                            std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                            std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleBlockerClick();
    void HandleContinue();
    void HideAll();

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> m_Blocker;
};

}  // namespace Vexlo::Lotto::Cards
