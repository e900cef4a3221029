#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/BoardLine.h"
#include "app/KenoLine.h"
#include "app/PagePrinter.h"
#include "app/RewardLine.h"
#include "app/RunOptions.h"
#include "app/ScratchCardLine.h"
#include "app/SlotMachineRun.h"
#include "engine/core/Object.h"

namespace Vexlo::Run {

class Console;
class ScreenPrinter;

// One run of the app: the engine started with the first scene, frames on the chosen clock, the
// console read between frames, and what the app reports printed as it happens.
class RunSession : public Engine::Object {
public:
    enum ExitCode { Reached = 0, FatalError = 1, StartFailed = 2, TimeLimit = 3, Interrupted = 130 };

    explicit RunSession(RunOptions options);

    // Listens to the app's reports; call once the session is shared-owned.
    void Init(int inputFd);
    // Runs frames until the run ends; returns the exit status.
    int Run();
    // How the slots command sets the local server's fixture cases (the run's own server only).
    void SetSlotCaseSetter(SlotMachineRun::CaseSetter setter);
    // Ends the run after the current frame; safe to call from a signal handler.
    static void RequestStop();
    // The run's clock in epoch milliseconds: the wall time at the start of the run plus the run's
    // time, so that on the fast clock a server in this process keeps the app's pace. Before the
    // run starts, the wall clock. Safe to call from any thread.
    static int64_t ClockMilliseconds();

    static constexpr const char* FIRST_SCENE = "SceneMain";
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // How long the run goes on after a fatal error, so that the fatal screen can open and print.
    static constexpr double FATAL_GRACE_SECONDS = 0.5;
    // On the fast clock, the longest a frame waits for the network while requests are in flight.
    static constexpr double FAST_NETWORK_WAIT_SECONDS = 0.002;
    // How often a fast run waiting for a person's line looks for an interrupt.
    static constexpr int STOP_POLL_MILLISECONDS = 100;

private:
    RunOptions m_Options;
    std::shared_ptr<ScreenPrinter> m_Printer;
    std::shared_ptr<Console> m_Console;
    KenoLine m_KenoLine;
    PagePrinter m_PagePrinter;
    std::shared_ptr<ScratchCardLine> m_ScratchLine;
    std::shared_ptr<RewardLine> m_RewardLine;
    std::shared_ptr<SlotMachineRun> m_SlotMachine;
    std::shared_ptr<BoardLine> m_BoardLine;
    double m_RunTime = 0;
    int m_LastLoading = -1;
    double m_FatalAt = -1;
};

}  // namespace Vexlo::Run
