/*
 * Shows a hint and asks the number manager at each pick or quick pick whether the pick is
 * complete. Hiding the hint and ending the step are separate: the timer only hides, while
 * HandleCardAction hides and may also complete. The hooks stay on until Stop removes them.
 */
#include "games/lotto/card/tutorial/TutorialQuickPickCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

using Tarsil::DelayedExecution::UpdateHandle;

TutorialQuickPickCommand::TutorialQuickPickCommand(std::shared_ptr<Engine::SceneObject> container,
                                                   std::shared_ptr<LottoNumberManager> numberManager,
                                                   std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)),
      m_NumberManager(std::move(numberManager)) {}

void TutorialQuickPickCommand::ExecuteActual() {
    ShowContainer();
    Hook(&ILottoCardTutorialEvent::Tutorial_OnNumberPicked, [this] { HandleCardAction(); });
    Hook(&ILottoCardTutorialEvent::Tutorial_OnQuickPickClicked, [this] { HandleCardAction(); });
    m_UpdateHandle = UpdateHandle::Create("TutorialQuickPickCommand");
    m_HideCall = m_UpdateHandle->CallLaterSeconds(HIDE_SECONDS, Engine::Bound(this, [this] {
                                                      m_HideCall = 0;
                                                      HideContainer();
                                                  }));
}

void TutorialQuickPickCommand::HandleCardAction() {
    // Ahead of the check, so the first action hides the hint even when picks are still missing.
    HideContainer();
    // Returning here keeps the hooks, so the next pick is tested again; the step completes on the
    // first one that finds IsPickTotal true.
    if (!m_NumberManager || !m_NumberManager->IsPickTotal()) return;
    Stop();
    CompleteCommand();
}

void TutorialQuickPickCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_HideCall});
    UnhookAll();
}

void TutorialQuickPickCommand::DisposeSelf() {
    Stop();
    m_NumberManager.reset();
    TutorialEventCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
