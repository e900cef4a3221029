#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Keno {

class IKenoController;
class TimeWasterHUDContent;

// The overlay over the keno time-waster's slot machine: it dims the screen, brings in a bar with
// the countdown to the contest's shutdown, moves it to the top and offers a play-now button, which
// removes the overlay. Playing in takes the token HUD away; the keno HUD stays.
class TimeWasterHUDController : public Lotto::UI::BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "TimeWasterHUD_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryTimeWasterHUDAssets";
    static constexpr char UPDATE_HANDLE[] = "Time Waster HUD";
    static constexpr float BUTTON_DELAY_SECONDS = 0.6f;

    TimeWasterHUDController();

    Engine::Event<> OnPlayClicked;

    // Bar to the top and the button in; at once when play-in has finished, else right after it.
    void StartPlayMode();

    // The clock the countdown reads; the app's when none is given.
    void SetKenoController(std::shared_ptr<IKenoController> clock) { m_Clock = std::move(clock); }

    Lotto::Mediator::MediatorPriority Priority() const override {
        return Lotto::Mediator::MediatorPriority::Prompt;
    }
    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<TimeWasterHUDContent>& Content() const { return m_Content; }
    bool IsPlayModeReady() const { return m_IsPlayModeReady; }
    int PlayModeRuns() const { return m_PlayModeRuns; }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandlePlayInComplete();
    void RunPlayMode();
    void HandlePlayNowClick();
    void UnhookButton();
    void UpdateCountdown();

    std::shared_ptr<TimeWasterHUDContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<IKenoController> m_Clock;
    bool m_IsPlayModeReady = false;
    bool m_IsPlayModeRequested = false;
    bool m_ButtonHooked = false;
    int m_PlayModeRuns = 0;
};

}  // namespace Vexlo::Keno
