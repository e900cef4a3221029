#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "games/keno/clock/IKenoController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Keno {

class CheckKenoPathCommand;
class KenoControllerInitData;

// The keno clock: asks the server for the keno path state (at start, on every resume, at each
// shutdown, when asked, and every interval while the drawing is live or a check failed), keeps the
// last state, and once a second raises the draw warning at the shutdown time and the draw at the
// draw time, once each per contest. It also owns the keno path's nine-item progress bar.
//
// Times are the server's. "Now" is the device's clock moved back by the offset the last answer
// measured, so countdowns follow the server's clock whatever the device's says.
class KenoController : public Tarsil::Core::TAbstractDisposable, public IKenoController {
public:
    static constexpr size_t PROGRESS_ITEM_COUNT = 9;
    static constexpr int32_t CARD_COUNT = 5;

    explicit KenoController(std::shared_ptr<KenoControllerInitData> initData);

    Engine::Event<>& OnDrawWarning() override { return m_OnDrawWarning; }
    Engine::Event<>& OnDraw() override { return m_OnDraw; }

    int32_t CardIndex() const override { return m_CardIndex; }
    Tarsil::System::DateTime NextDrawTime() const override;
    Tarsil::System::DateTime NextDrawShutdownTime() const override;
    bool IsCashTimeActive() const override;
    Engine::Color CardColor() const override;
    std::vector<std::shared_ptr<Lotto::Data::ProgressBarElementVO>>& Progress() override;
    bool HadCheatingError() const override { return m_HadCheatingError; }

    void Init() override;
    float GetSecondsUntilNextDrawShutdown() const override;
    float GetSecondsUntilNextDraw() const override;
    bool HasTimeForNextNode() const override;
    Engine::Color GetKenoColorForCard(int32_t cardIndex) const override;
    std::shared_ptr<KenoPathStateVO> GetCurrentPathState() const override;
    void UpdateProgress(const std::shared_ptr<Lotto::Data::ProgressBarVO>& progress) override;
    std::shared_ptr<Tarsil::Command::ICommand> CheckPath() override;
    // A new do-nothing coaching on every call: the keno path shows no tutorial.
    std::shared_ptr<ITutorialController> GetTutorialController() const override;

    // The server's current time as this clock reckons it.
    Tarsil::System::DateTime GetServerAccurateUTCNow() const;

    // The new-contest reset on its own.
    void Reset();
    // Developer aid: the shutdown 10 s and the draw 70 s from now.
    void CheatSetClockForward();

    // Set when a keno path starts; nothing reads it.
    bool CheatModeAutoPlayPath = false;

    // The application resumed: check again.
    void HandleAppResumed();

protected:
    void DisposeSelf() override;

private:
    void StartCheck();
    void HandleCheckComplete();
    void ScheduleRetry();
    void Tick();
    void ResetProgress();

    Engine::Event<> m_OnDrawWarning;
    Engine::Event<> m_OnDraw;
    std::shared_ptr<KenoPathStateVO> m_KenoPathState;
    std::shared_ptr<CheckKenoPathCommand> m_CheckPathCommand;
    Engine::ListenerToken m_CheckToken = 0;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    bool m_IsInitialized = false;
    uint32_t m_UpdateDrawTimeLeft = 0;
    uint32_t m_RetryCallID = 0;
    std::shared_ptr<KenoControllerInitData> m_InitData;
    std::shared_ptr<Lotto::Data::ProgressBarVO> m_Progress;
    bool m_DispatchedDrawWarning = false;
    bool m_DispatchedDraw = false;
    int32_t m_CardIndex = 0;
    bool m_HadCheatingError = false;
    Engine::ListenerToken m_AppResumedToken = 0;
};

}  // namespace Vexlo::Keno
