/*
 * Shows a hint over a blocker and waits for whichever comes first, a tap on the blocker or the
 * delayed call. Both routes meet in Finish, which undoes what ExecuteActual set up and then
 * completes the command. Stop holds the part of the undoing that Finish shares with disposal.
 */
#include "games/lotto/card/tutorial/TutorialJackpotCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

using Tarsil::DelayedExecution::UpdateHandle;

TutorialJackpotCommand::TutorialJackpotCommand(std::shared_ptr<Engine::SceneObject> container,
                                               std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker)
    : BaseTutorialCommand(std::move(container)), m_Blocker(std::move(blocker)) {}

void TutorialJackpotCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_Blocker) m_Blocker->OnClick.Add(this, &TutorialJackpotCommand::Finish);
    m_UpdateHandle = UpdateHandle::Create("TutorialJackpotCommand");
    m_CompleteCall = m_UpdateHandle->CallLaterSeconds(COMPLETE_SECONDS, Engine::Bound(this, [this] {
                                                          // Zeroed before Finish, since Stop hands this id to
                                                          // DisposeHandle and the call has already fired.
                                                          m_CompleteCall = 0;
                                                          Finish();
                                                      }));
}

void TutorialJackpotCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_CompleteCall});
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialJackpotCommand::Finish);
}

void TutorialJackpotCommand::Finish() {
    // First, so that the route not taken cannot reach Finish a second time.
    Stop();
    HideContainer();
    SetShown(m_Blocker, false);
    CompleteCommand();
}

void TutorialJackpotCommand::DisposeSelf() {
    // Before the reset: Stop needs m_Blocker to take its listener off.
    Stop();
    m_Blocker.reset();
    BaseTutorialCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
