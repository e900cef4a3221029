/*
 * Runs the lotto card's tutorial steps, commands that show a hint, wait for the player or a timer,
 * and then complete. ExecuteActual sets up the listeners and delayed calls; the handler that ends
 * a step takes them down, hides the hint and calls CompleteCommand last. Listeners on the card's
 * events go through Hook and UnhookAll, while button and blocker clicks are added and removed
 * directly. DisposeSelf repeats the teardown for a step ended early, before it releases the
 * pointers that the teardown uses.
 */
#include "games/lotto/card/tutorial/TutorialCommands.h"

#include "engine/core/SceneObject.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/LottoNumberManager.h"
#include "games/lotto/card/ILottoCardTutorialEvent.h"

namespace Vexlo::Lotto::Cards {

using Tarsil::DelayedExecution::UpdateHandle;

namespace {
void SetShown(const std::shared_ptr<Tarsil::UGUI::InvisibleButton>& blocker, bool shown) {
    if (blocker && !blocker->IsDestroyed()) blocker->sceneObject()->SetActive(shown);
}
void DisposeHandle(std::shared_ptr<UpdateHandle>& handle, std::initializer_list<uint32_t*> calls) {
    for (uint32_t* call : calls) {
        if (handle && *call) handle->CancelCall(*call);
        *call = 0;
    }
    if (handle) handle->Dispose();
    handle.reset();
}
}  // namespace

// ---- TutorialEventCommand ----

void TutorialEventCommand::Hook(Engine::Event<>& (ILottoCardTutorialEvent::*event)(),
                                std::function<void()> handler) {
    auto events = m_Events.lock();
    // If the card is already gone nothing is hooked, and the step will hear no event from it.
    if (!events) return;
    const auto token = ((*events).*event)().Add(this, std::move(handler));
    // The token is kept with its event member because removal must go to the same event that
    // issued it.
    m_Hooks.push_back({event, token});
}

// An expired card leaves nothing to remove from, so only the list is cleared. A repeated call
// finds the list empty and does nothing.
void TutorialEventCommand::UnhookAll() {
    auto events = m_Events.lock();
    if (events)
        for (const auto& hook : m_Hooks)
            ((*events).*(hook.event))().Remove(hook.token);
    m_Hooks.clear();
}

void TutorialEventCommand::DisposeSelf() {
    // Unhooking reaches the events through m_Events, so it comes before the reset.
    UnhookAll();
    m_Events.reset();
    BaseTutorialCommand::DisposeSelf();
}

// ---- TutorialWelcomeCommand ----

TutorialWelcomeCommand::TutorialWelcomeCommand(std::shared_ptr<Engine::SceneObject> container,
                                               std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                                               std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> welcomeButton)
    : BaseTutorialCommand(std::move(container)),
      m_Blocker(std::move(blocker)),
      m_WelcomeButton(std::move(welcomeButton)) {}

void TutorialWelcomeCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_WelcomeButton) m_WelcomeButton->OnClick.Add(this, &TutorialWelcomeCommand::HandleWelcomeClick);
}

// Runs on the click and again on disposal, when the listener may already be removed.
void TutorialWelcomeCommand::Unhook() {
    if (m_WelcomeButton) m_WelcomeButton->OnClick.Remove(this, &TutorialWelcomeCommand::HandleWelcomeClick);
}

void TutorialWelcomeCommand::HandleWelcomeClick() {
    // Unhooking first means a second click cannot complete the step again.
    Unhook();
    HideContainer();
    SetShown(m_Blocker, false);
    CompleteCommand();
}

void TutorialWelcomeCommand::DisposeSelf() {
    Unhook();
    m_Blocker.reset();
    m_WelcomeButton.reset();
    BaseTutorialCommand::DisposeSelf();
}

// ---- TutorialQuickPickCommand ----

TutorialQuickPickCommand::TutorialQuickPickCommand(std::shared_ptr<Engine::SceneObject> container,
                                                   std::shared_ptr<LottoNumberManager> numberManager,
                                                   std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)), m_NumberManager(std::move(numberManager)) {}

void TutorialQuickPickCommand::ExecuteActual() {
    ShowContainer();
    Hook(&ILottoCardTutorialEvent::Tutorial_OnNumberPicked,
         [this] { HandleCardAction(); });
    Hook(&ILottoCardTutorialEvent::Tutorial_OnQuickPickClicked,
         [this] { HandleCardAction(); });
    m_UpdateHandle = UpdateHandle::Create("TutorialQuickPickCommand");
    // The timeout only hides the hint; the hooks stay, so the step goes on waiting for the pick.
    m_HideCall = m_UpdateHandle->CallLaterSeconds(HIDE_SECONDS, Engine::Bound(this, [this] {
                                                      // The call has fired, so its id is zeroed and Stop
                                                      // will not try to cancel it.
                                                      m_HideCall = 0;
                                                      HideContainer();
                                                  }));
}

// IsPickTotal is asked at the moment of the event, so the manager must already count the new
// number. If the pick needed five, the first four taps would hide the hint and return with the
// hooks in place, and the fifth would complete the step. Without a number manager the step stays
// open.
void TutorialQuickPickCommand::HandleCardAction() {
    HideContainer();
    if (!m_NumberManager || !m_NumberManager->IsPickTotal()) return;
    Stop();
    CompleteCommand();
}

// Runs on completion and again on disposal; the second time the handle is null, the id is zero and
// the hook list is empty, so nothing changes.
void TutorialQuickPickCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_HideCall});
    UnhookAll();
}

void TutorialQuickPickCommand::DisposeSelf() {
    Stop();
    m_NumberManager.reset();
    TutorialEventCommand::DisposeSelf();
}

// ---- TutorialContinueCommand ----

TutorialContinueCommand::TutorialContinueCommand(std::shared_ptr<Engine::SceneObject> container,
                                                 std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                                                 std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)), m_Blocker(std::move(blocker)) {}

void TutorialContinueCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_Blocker) m_Blocker->OnClick.Add(this, &TutorialContinueCommand::HandleBlockerClick);
    Hook(&ILottoCardTutorialEvent::Tutorial_OnContinueClicked,
         [this] { HandleContinue(); });
}

// Shared by the blocker tap and the continue press. When the press follows a tap, this runs a
// second time with the hint and blocker already hidden.
void TutorialContinueCommand::HideAll() {
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialContinueCommand::HandleBlockerClick);
    HideContainer();
    SetShown(m_Blocker, false);
}

// The continue hook is left in place, so the step stays open.
void TutorialContinueCommand::HandleBlockerClick() {
    HideAll();
}

void TutorialContinueCommand::HandleContinue() {
    HideAll();
    UnhookAll();
    CompleteCommand();
}

void TutorialContinueCommand::DisposeSelf() {
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialContinueCommand::HandleBlockerClick);
    m_Blocker.reset();
    TutorialEventCommand::DisposeSelf();
}

// ---- TutorialPowerNumberCommand ----

TutorialPowerNumberCommand::TutorialPowerNumberCommand(std::shared_ptr<Engine::SceneObject> container,
                                                       std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)) {}

void TutorialPowerNumberCommand::ExecuteActual() {
    Hook(&ILottoCardTutorialEvent::Tutorial_OnPowerNumberPicked,
         [this] { HandleCardAction(); });
    Hook(&ILottoCardTutorialEvent::Tutorial_OnQuickPickClicked,
         [this] { HandleCardAction(); });
    m_UpdateHandle = UpdateHandle::Create("TutorialPowerNumberCommand");
    // Both delays count from the start of the step, so an untouched hint is visible from 1 s to 5
    // s, four seconds in all.
    m_ShowCall = m_UpdateHandle->CallLaterSeconds(SHOW_SECONDS, Engine::Bound(this, [this] {
                                                      m_ShowCall = 0;
                                                      ShowContainer();
                                                  }));
    m_HideCall = m_UpdateHandle->CallLaterSeconds(HIDE_SECONDS, Engine::Bound(this, [this] {
                                                      m_HideCall = 0;
                                                      HideContainer();
                                                  }));
}

// Unlike the quick-pick step, this asks no number manager: the first event of either kind
// completes it.
void TutorialPowerNumberCommand::HandleCardAction() {
    Stop();
    CompleteCommand();
}

// An action at 0.5 s cancels both calls, so the hint never appears. At 3 s the show id is already
// 0, so only the hide call is cancelled, and HideContainer takes the visible hint down at once.
void TutorialPowerNumberCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_ShowCall, &m_HideCall});
    UnhookAll();
    HideContainer();
}

void TutorialPowerNumberCommand::DisposeSelf() {
    // Must come before the base disposal, which releases the container that Stop hides.
    Stop();
    TutorialEventCommand::DisposeSelf();
}

// ---- TutorialSubmitCommand ----

TutorialSubmitCommand::TutorialSubmitCommand(std::shared_ptr<Engine::SceneObject> container,
                                             std::weak_ptr<ILottoCardTutorialEvent> events)
    : TutorialEventCommand(std::move(container), std::move(events)) {}

// There is no timer here, and if the step is disposed early the inherited DisposeSelf removes the
// hook.
void TutorialSubmitCommand::ExecuteActual() {
    ShowContainer();
    Hook(&ILottoCardTutorialEvent::Tutorial_OnSubmitClicked,
         [this] { HandleSubmit(); });
}

void TutorialSubmitCommand::HandleSubmit() {
    UnhookAll();
    HideContainer();
    CompleteCommand();
}

// ---- TutorialJackpotCommand ----

TutorialJackpotCommand::TutorialJackpotCommand(std::shared_ptr<Engine::SceneObject> container,
                                               std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker)
    : BaseTutorialCommand(std::move(container)), m_Blocker(std::move(blocker)) {}

void TutorialJackpotCommand::ExecuteActual() {
    SetShown(m_Blocker, true);
    ShowContainer();
    if (m_Blocker) m_Blocker->OnClick.Add(this, &TutorialJackpotCommand::Finish);
    m_UpdateHandle = UpdateHandle::Create("TutorialJackpotCommand");
    m_CompleteCall = m_UpdateHandle->CallLaterSeconds(COMPLETE_SECONDS, Engine::Bound(this, [this] {
                                                          // Cleared before Finish, so that Stop does not
                                                          // cancel the call now running.
                                                          m_CompleteCall = 0;
                                                          Finish();
                                                      }));
}

void TutorialJackpotCommand::Stop() {
    DisposeHandle(m_UpdateHandle, {&m_CompleteCall});
    if (m_Blocker) m_Blocker->OnClick.Remove(this, &TutorialJackpotCommand::Finish);
}

// Reached from the blocker click or the delayed call, whichever comes first. Stop takes down the
// other, so the step completes once.
void TutorialJackpotCommand::Finish() {
    Stop();
    HideContainer();
    SetShown(m_Blocker, false);
    CompleteCommand();
}

void TutorialJackpotCommand::DisposeSelf() {
    // Stop removes the click listener through m_Blocker, so the pointer is released only
    // afterwards.
    Stop();
    m_Blocker.reset();
    BaseTutorialCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
