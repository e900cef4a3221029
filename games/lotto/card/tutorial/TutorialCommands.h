#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class InvisibleButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

class LottoNumberManager;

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

// The welcome: blocks the card until its begin button is pressed.
class TutorialWelcomeCommand : public BaseTutorialCommand {
public:
    TutorialWelcomeCommand(std::shared_ptr<Engine::SceneObject> container,
                           std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker,
                           std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> welcomeButton);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleWelcomeClick();
    void Unhook();

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> m_Blocker;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_WelcomeButton;
};

// Pick numbers or quick pick: the hint hides after 4 s or at the first pick or quick pick; the
// step ends at the first of those after which the main pick is complete.
class TutorialQuickPickCommand : public TutorialEventCommand {
public:
    static constexpr float HIDE_SECONDS = 4.0f;
    TutorialQuickPickCommand(std::shared_ptr<Engine::SceneObject> container,
                             std::shared_ptr<LottoNumberManager> numberManager,
                             std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCardAction();
    void Stop();

    std::shared_ptr<LottoNumberManager> m_NumberManager;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_HideCall = 0;
};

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

// Pick the power number: the hint shows 1 s into the step and hides at 5 s; a power-number tap or
// a quick pick ends the step.
class TutorialPowerNumberCommand : public TutorialEventCommand {
public:
    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr float HIDE_SECONDS = 5.0f;
    TutorialPowerNumberCommand(std::shared_ptr<Engine::SceneObject> container,
                               std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCardAction();
    void Stop();

    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_ShowCall = 0;
    uint32_t m_HideCall = 0;
};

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

// The jackpot hint: a blocker tap or 4 s end it. The card does not run it.
class TutorialJackpotCommand : public BaseTutorialCommand {
public:
    static constexpr float COMPLETE_SECONDS = 4.0f;
    TutorialJackpotCommand(std::shared_ptr<Engine::SceneObject> container,
                           std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Finish();
    void Stop();

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> m_Blocker;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_CompleteCall = 0;
};

}  // namespace Vexlo::Lotto::Cards
