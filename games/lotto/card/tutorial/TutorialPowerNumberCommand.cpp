/*
 * Waits for a power number or a quick pick while two delayed calls, both counted from the start of
 * the step, show and hide the hint. Hiding the hint does not end the step; a card event does,
 * through HandleCardAction. Stop clears timers, hooks and hint together, for completion and
 * disposal alike.
 */
#include "games/lotto/card/tutorial/TutorialPowerNumberCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

using Tarsil::DelayedExecution::UpdateHandle;

TutorialPowerNumberCommand::TutorialPowerNumberCommand(std::shared_ptr<Engine::SceneObject> container,
                                                       std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)) {}

void TutorialPowerNumberCommand::ExecuteActual() {
    Hook(&ILottoCardTutorialEvent::Tutorial_OnPowerNumberPicked, [this] { HandleCardAction(); });
    Hook(&ILottoCardTutorialEvent::Tutorial_OnQuickPickClicked, [this] { HandleCardAction(); });
    m_UpdateHandle = UpdateHandle::Create("TutorialPowerNumberCommand");
    m_ShowCall = m_UpdateHandle->CallLaterSeconds(SHOW_SECONDS, Engine::Bound(this, [this] {
                                                      // The id is cleared as the call fires, so a later
                                                      // Stop finds only calls still pending.
                                                      m_ShowCall = 0;
                                                      ShowContainer();
                                                  }));
    m_HideCall = m_UpdateHandle->CallLaterSeconds(HIDE_SECONDS, Engine::Bound(this, [this] {
                                                      m_HideCall = 0;
                                                      HideContainer();
                                                  }));
}

void TutorialPowerNumberCommand::HandleCardAction() {
    // Stop also cancels a pending show: an action at 0.5 s ends the step with the hint never
    // shown, where the call due at 1 s would otherwise bring it up after completion.
    Stop();
    CompleteCommand();
}

void TutorialPowerNumberCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_ShowCall, &m_HideCall});
    UnhookAll();
    HideContainer();
}

void TutorialPowerNumberCommand::DisposeSelf() {
    Stop();
    TutorialEventCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
