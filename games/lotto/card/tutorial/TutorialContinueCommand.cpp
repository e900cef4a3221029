/*
 * Runs the step that waits for the continue press, with the hint and blocker shown from the start.
 * The blocker's click and the card's continue event are separate listeners: the first clears the
 * view, the second also completes the command.
 */
#include "games/lotto/card/tutorial/TutorialContinueCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

TutorialContinueCommand::TutorialContinueCommand(std::shared_ptr<Engine::SceneObject> container,
                                                 std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                                                 std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)), m_Blocker(std::move(blocker)) {}

void TutorialContinueCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_Blocker) m_Blocker->OnClick.Add(this, &TutorialContinueCommand::HandleBlockerClick);
    Hook(&ILottoCardTutorialEvent::Tutorial_OnContinueClicked, [this] { HandleContinue(); });
}

// Drops the blocker listener along with the view, so one tap is enough; a later continue press can
// run it again.
void TutorialContinueCommand::HideAll() {
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialContinueCommand::HandleBlockerClick);
    HideContainer();
    SetShown(m_Blocker, false);
}

void TutorialContinueCommand::HandleBlockerClick() {
    HideAll();
}

void TutorialContinueCommand::HandleContinue() {
    HideAll();
    // The hook goes before CompleteCommand, so a repeated press cannot complete the step twice.
    UnhookAll();
    CompleteCommand();
}

void TutorialContinueCommand::DisposeSelf() {
    // Needed when the step ends before any tap or press.
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialContinueCommand::HandleBlockerClick);
    m_Blocker.reset();
    TutorialEventCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
