/*
 * Ties a tutorial step to the card's events: Hook records each listener it adds, and UnhookAll
 * removes them on completion or disposal.
 */
#include "games/lotto/card/tutorial/TutorialEventCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

void TutorialEventCommand::Hook(Engine::Event<>& (ILottoCardTutorialEvent::*event)(),
                                std::function<void()> handler) {
    auto events = m_Events.lock();
    if (!events) return;
    const auto token = ((*events).*event)().Add(this, std::move(handler));
    // Removal needs both parts: the member finds the event again, the token names the listener.
    m_Hooks.push_back({event, token});
}

void TutorialEventCommand::UnhookAll() {
    auto events = m_Events.lock();
    if (events)
        for (const auto& hook : m_Hooks)
            ((*events).*(hook.event))().Remove(hook.token);
    m_Hooks.clear();
}

void TutorialEventCommand::DisposeSelf() {
    // Must run while m_Events is still set, or the listeners would stay on a living card.
    UnhookAll();
    m_Events.reset();
    BaseTutorialCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
