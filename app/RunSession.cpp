#include "app/RunSession.h"

#include <poll.h>

#include <fmt/format.h>
#include <atomic>
#include <chrono>

#include "app/AccountCommands.h"
#include "app/Console.h"
#include "app/LobbyLine.h"
#include "app/MenuCommands.h"
#include "app/Output.h"
#include "app/ScreenPrinter.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "framework/core/RunMonitor.h"

namespace Vexlo::Run {

using Tarsil::Core::RunMonitor;

namespace {
std::atomic<bool> s_StopRequested{false};
}

void RunSession::RequestStop() {
    s_StopRequested.store(true);
}

RunSession::RunSession(RunOptions options) : m_Options(std::move(options)) {}

void RunSession::Init(int inputFd) {
    m_Printer = Make<ScreenPrinter>();
    m_Console = Make<Console>(inputFd, m_Printer);
    m_ScratchLine = Make<ScratchCardLine>();
    AddAccountCommands(*m_Console);
    AddMenuCommands(*m_Console);
    m_Console->AddTargetFinder(&LobbyLine::FindTile);
    RunMonitor::OnState().Add(this, [](Engine::Object*, const RunMonitor::StateArgs& args) {
        Say("state " + args.state);
        if (args.state == "lobby") LobbyLine::Print();
    });
    RunMonitor::OnLoading().Add(this, [this](Engine::Object*, const RunMonitor::LoadingArgs& args) {
        if (args.percent == m_LastLoading) return;
        m_LastLoading = args.percent;
        Say(fmt::format("loading {}%", args.percent));
    });
    RunMonitor::OnFatalError().Add(this, [this](Engine::Object*, const RunMonitor::FatalErrorArgs& args) {
        std::string line = "FATAL ERROR: " + args.header;
        if (!args.message.empty()) line += " / " + args.message;
        if (!args.context.empty()) line += " (" + args.context + ")";
        Say(line);
        if (m_FatalAt < 0) m_FatalAt = m_RunTime;
    });
}

int RunSession::Run() {
    const int scenes = Engine::SceneDocument::RegisterAll();
    if (!Engine::SceneManager::IsRegistered(FIRST_SCENE)) {
        Say(fmt::format("cannot start: no scene {} among the {} built-in scenes", FIRST_SCENE, scenes));
        return StartFailed;
    }
    Engine::SceneManager::LoadSceneAsync(FIRST_SCENE);

    const bool realtime = m_Options.clock == RunOptions::Clock::Realtime;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t frame = 0;; ++frame) {
        m_Console->BeforeFrame(m_RunTime);
        Engine::Runtime::Step(FRAME_SECONDS);
        m_RunTime = static_cast<double>(frame + 1) * FRAME_SECONDS;
        m_Printer->AfterFrame();
        m_KenoLine.AfterFrame();
        m_ScratchLine->AfterFrame();

        if (m_Options.until != "never" && RunMonitor::Reached(m_Options.until)) {
            Say("reached " + m_Options.until + fmt::format(" after {:.1f} s", m_RunTime));
            return Reached;
        }
        if (m_FatalAt >= 0 && m_RunTime - m_FatalAt >= FATAL_GRACE_SECONDS) {
            Say("ended by a fatal error");
            return FatalError;
        }
        if (m_Console->QuitRequested()) return Reached;
        if (s_StopRequested.load()) {
            Say("interrupted");
            return Interrupted;
        }
        if (Engine::Runtime::isQuitting()) {
            Say("the app quit");
            return Reached;
        }
        if (m_Options.timeLimit > 0 && m_RunTime >= m_Options.timeLimit) {
            Say(fmt::format("time limit: {:g} s passed before {}", m_Options.timeLimit,
                            m_Options.until == "never" ? "the end" : "reaching " + m_Options.until));
            return TimeLimit;
        }

        if (!realtime) {
            // Requests in flight get a moment of wall time per frame, so that the run's clock does
            // not race through their time-outs before the server could answer.
            Engine::WebRequest::WaitForNetwork(FAST_NETWORK_WAIT_SECONDS);
            continue;
        }
        // The next frame is due on the wall clock; typed commands wake the wait early only to be
        // read, they run with that frame.
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(m_RunTime));
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{m_Console->WaitDescriptor(), POLLIN, 0};
            if (p.fd < 0) {
                poll(nullptr, 0, static_cast<int>(left.count()));
                continue;
            }
            if (poll(&p, 1, static_cast<int>(left.count())) > 0) m_Console->ReadInput();
        }
    }
}

}  // namespace Vexlo::Run
