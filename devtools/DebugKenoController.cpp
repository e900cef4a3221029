/*
 * Runs a keno clock on the device's local time and ties its life to one keno run. Init derives a
 * warning and a draw time from the init data and starts a one-second tick; the tick announces the
 * clock update, logs the countdown and dispatches the warning and the draw once each. Init has to
 * come before the tick is started, because it creates the update handle. StartDebugKenoPath wires
 * this up and disposes the controller when the run completes.
 */
#include "devtools/DebugKenoController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/TimeSpan.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/path/KenoPathStarter.h"
#include "games/keno/path/StartKenoPathCommand.h"
#include "games/keno/records/ProgressBarVO.h"
#include "path/engine/CloseGameViewCommand.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

using Tarsil::System::DateTime;

// The null state lets the time getters be called before Init has set real times.
DebugKenoController::DebugKenoController(std::shared_ptr<DebugKenoControllerInitData> initData)
    : m_KenoPathState(Make<Keno::NullKenoPathStateVO>()),
      m_InitData(std::move(initData)),
      m_Progress(Make<Data::ProgressBarVO>()) {}

DateTime DebugKenoController::NextDrawTime() const {
    return m_KenoPathState->NextDrawTime();
}

DateTime DebugKenoController::NextDrawShutdownTime() const {
    return m_KenoPathState->NextDrawWarningTime();
}

bool DebugKenoController::IsCashTimeActive() const {
    return m_KenoPathState->IsCashTimeActive();
}

void DebugKenoController::Init() {
    m_CardIndex = 3;
    Tarsil::Core::RunMonitor::ReportNote(
        "the developer keno clock counts 3 keno cards completed for its drawing, whatever was played");
    // NextDraw has to be local time, as the countdown subtracts DateTime::Now: a draw at 12:05
    // warns at 12:04.
    const DateTime warning = m_InitData->NextDraw.AddMinutes(-1);
    m_KenoPathState =
        Make<Keno::KenoPathStateVO>(true, false, false, false, false, warning, m_InitData->NextDraw, 0.0);
    if (!m_UpdateHandle) m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("KenoController");
    StartKenoClockUpdate();
}

void DebugKenoController::StartKenoClockUpdate() {
    // Cancels a running tick first, so a restart doesn't leave two ticks dispatching.
    StopKenoClockUpdate();
    m_UpdateDrawTimeLeft = m_UpdateHandle->CallLaterEverySeconds(
        1.0f, Engine::Bound(this, [this] { UpdateKenoDrawTimeLeft(); }), 0);
}

void DebugKenoController::StopKenoClockUpdate() {
    if (m_UpdateHandle && m_UpdateDrawTimeLeft != 0) m_UpdateHandle->CancelCall(m_UpdateDrawTimeLeft);
    m_UpdateDrawTimeLeft = 0;
}

void DebugKenoController::UpdateKenoDrawTimeLeft() {
    Dispatch(OnKenoClockUpdate, this);
    const auto span = Tarsil::System::TimeSpan::FromSeconds(GetSecondsUntilNextDrawShutdown());
    // Counts down to the warning, not the draw: 90 seconds left prints 01:30, and the clamp holds
    // it at 00:00 once the warning time has passed.
    Engine::Log::Info(fmt::format("{0:02}:{1:02}", std::max(0, span.Minutes()), std::max(0, span.Seconds())));
    // Each event fires on the first tick with less than a second left, its flag set before the
    // dispatch to stop repeats. The draw is tested first, so if both are due in one tick the
    // warning follows on the next.
    if (GetSecondsUntilNextDraw() < 1 && !m_DispatchedDraw) {
        m_DispatchedDraw = true;
        Dispatch(m_OnDraw, this);
    } else if (GetSecondsUntilNextDrawShutdown() < 1 && !m_DispatchedDrawWarning) {
        m_DispatchedDrawWarning = true;
        Dispatch(m_OnDrawWarning, this);
    }
}

float DebugKenoController::GetSecondsUntilNextDraw() const {
    return static_cast<float>((m_KenoPathState->NextDrawTime() - DateTime::Now()).TotalSeconds());
}

float DebugKenoController::GetSecondsUntilNextDrawShutdown() const {
    return static_cast<float>((m_KenoPathState->NextDrawWarningTime() - DateTime::Now()).TotalSeconds());
}

Engine::Color DebugKenoController::GetKenoColorForCard(int32_t) const {
    return Engine::Color(1, 0, 1, 1);
}

std::shared_ptr<Keno::KenoPathStateVO> DebugKenoController::GetCurrentPathState() const {
    // A copy, so that changes made by the caller don't reach the state the clock runs on.
    return Make<Keno::KenoPathStateVO>(*m_KenoPathState);
}

std::shared_ptr<Tarsil::Command::ICommand> DebugKenoController::CheckPath() {
    return Make<Path::NullWatchCheckKenoPathCommand>();
}

std::shared_ptr<Keno::ITutorialController> DebugKenoController::GetTutorialController() const {
    return Make<Keno::NullKenoTutorialController>();
}

// Moves up to :20, :40 or the full hour: 12:07 goes to 12:20, 12:21 to 12:40 and 12:41 to 13:00.
// 12:20 and 12:40 stay, 12:00 moves to 12:20, and seconds are kept.
DateTime DebugKenoController::RoundToTwentiethMinute(DateTime time) {
    const int32_t minute = time.Minute();
    if (minute >= 41) return time.AddMinutes(60 - minute);
    if (minute < 21) return time.AddMinutes(20 - minute);
    return time.AddMinutes(40 - minute);
}

void DebugKenoController::DisposeSelf() {
    StopKenoClockUpdate();
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    m_OnDraw.Clear();
    m_OnDrawWarning.Clear();
    OnKenoClockUpdate.Clear();
    TAbstractDisposable::DisposeSelf();
}

void AppContent::StartDebugKenoPath() {
    auto initData = Make<DebugKenoControllerInitData>();
    // With the draw a minute away, the warning time is about now, so the warning is due on the
    // first tick.
    initData->NextDraw = DateTime::Now().AddMinutes(1);
    if (AppData && AppData->Config)
        initData->TimeForActivitiesThreshold = AppData->Config->KenoTimeForActivitiesThreshold();
    auto controller = Make<DebugKenoController>(initData);
    controller->Init();
    // The start command logs "Keno Path Complete!" and shows the lobby when the run ends.
    auto run = Keno::KenoPathStarter::StartKenoPath(controller);
    // Nothing else holds the debug clock: it ends with its run, so that its tick does not outlive it.
    using Tarsil::Command::CommandStateEnum;
    // A run that is missing or already over would give no later completion, so the clock is
    // disposed here.
    if (!run || run->State() == CommandStateEnum::COMPLETE || run->State() == CommandStateEnum::DISPOSED) {
        controller->Dispose();
        return;
    }
    // Held weakly so the callback doesn't keep the controller alive; if it is gone by then,
    // nothing is done.
    std::weak_ptr<DebugKenoController> clock = controller;
    run->OnComplete().Add(controller.get(), [clock] {
        if (auto ended = clock.lock()) ended->Dispose();
    });
}

}  // namespace Vexlo::Lotto
