#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

namespace Vexlo::Lotto::Cards {

// A tutorial step that listens to the card's events: the card is held weakly, the step is one of
// the card's own commands.
class TutorialEventCommand : public BaseTutorialCommand {
public:
    TutorialEventCommand(std::shared_ptr<Engine::SceneObject> container,
                         std::weak_ptr<ILottoCardTutorialEvent> events)
        : BaseTutorialCommand(std::move(container)), m_Events(std::move(events)) {}

protected:
    // Adds the step's handler to one of the card's events, noting it to be removed.
    void Hook(Engine::Event<>& (ILottoCardTutorialEvent::*event)(), std::function<void()> handler);
    void UnhookAll();
    void DisposeSelf() override;

    std::weak_ptr<ILottoCardTutorialEvent> m_Events;

private:
    struct HookVO {
        Engine::Event<>& (ILottoCardTutorialEvent::*event)();
        Engine::ListenerToken token;
    };
    std::vector<HookVO> m_Hooks;
};

}  // namespace Vexlo::Lotto::Cards
