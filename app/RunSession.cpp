#include "app/RunSession.h"

#include <poll.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "app/AccountCommands.h"
#include "app/Console.h"
#include "app/LobbyLine.h"
#include "app/MenuCommands.h"
#include "app/Output.h"
#include "app/ScreenPrinter.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/threading/ThreadPool.h"
#include "engine/tween/Tweens.h"
#include "framework/core/RunMonitor.h"
#include "framework/system/DateTime.h"
#include "platform/ads/AdDisplay.h"
#include "server/data/AudioConstants.h"

namespace Vexlo::Run {

using Tarsil::Core::RunMonitor;

namespace {
std::atomic<bool> s_StopRequested{false};
// The run's clock in epoch milliseconds; 0 until the run starts.
std::atomic<int64_t> s_ClockMilliseconds{0};

int64_t WallMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
// Where a fast run's clock starts: now, or at the epoch milliseconds in VEXLO_RUN_CLOCK_START (the
// docs test starts each run a few minutes into a keno contest, so that its flows meet open entries).
int64_t FastClockStart() {
    const char* given = std::getenv("VEXLO_RUN_CLOCK_START");
    if (!given || !*given) return WallMilliseconds();
    int64_t value = 0;
    const char* end = given + std::strlen(given);
    const auto [ptr, ec] = std::from_chars(given, end, value);
    if (ec != std::errc() || ptr != end || value <= 0) {
        Engine::Log::Warning("VEXLO_RUN_CLOCK_START is no epoch millisecond count; the clock starts now");
        return WallMilliseconds();
    }
    return value;
}

}  // namespace

int64_t RunSession::ClockMilliseconds() {
    const int64_t run = s_ClockMilliseconds.load();
    return run != 0 ? run : WallMilliseconds();
}

void RunSession::SetSlotCaseSetter(SlotMachineRun::CaseSetter setter) {
    if (m_SlotMachine) m_SlotMachine->SetCaseSetter(std::move(setter));
}

void RunSession::RequestStop() {
    s_StopRequested.store(true);
}

RunSession::RunSession(RunOptions options) : m_Options(std::move(options)) {}

void RunSession::Init(int inputFd) {
    m_Printer = Make<ScreenPrinter>();
    m_Console = Make<Console>(inputFd, m_Printer);
    m_Console->SetTapWait(m_Options.tapWait);
    // Ready once the lobby is up, or once the boot stops at a screen of its own for the player (a
    // prompt, an error) before it: then what the player types is meant for that screen.
    m_Console->SetReady([] {
        if (RunMonitor::Reached("lobby")) return true;
        for (const auto& entry : ScreenPrinter::Current()) {
            const auto& shown = entry.second;
            static const char* const BOOT[] = {"ViewPreloaderController", "ViewLottoLoaderController",
                                               "ViewNavBarController", "ViewAppLobbyController"};
            if (std::none_of(std::begin(BOOT), std::end(BOOT), [&](const char* name) {
                    return shown.title.size() >= std::strlen(name) &&
                           shown.title.compare(shown.title.size() - std::strlen(name), std::string::npos,
                                               name) == 0;
                }))
                return true;
        }
        return false;
    });
    m_ScratchLine = Make<ScratchCardLine>();
    m_RewardLine = Make<RewardLine>();
    m_SlotMachine = Make<SlotMachineRun>();
    SlotMachineRun::AddCommands(*m_Console, m_SlotMachine);
    m_BoardLine = Make<BoardLine>();
    AddAccountCommands(*m_Console);
    AddMenuCommands(*m_Console);
    m_Console->AddTargetFinder(&LobbyLine::FindTile);
    RunMonitor::OnState().Add(this, [](Engine::Object*, const RunMonitor::StateArgs& args) {
        Say("state " + args.state);
        if (args.state == "lobby") LobbyLine::Print();
    });
    RunMonitor::OnNote().Add(
        this, [](Engine::Object*, const RunMonitor::NoteArgs& args) { Say("note: " + args.text); });
    RunMonitor::OnLoading().Add(this, [this](Engine::Object*, const RunMonitor::LoadingArgs& args) {
        if (args.percent == m_LastLoading) return;
        m_LastLoading = args.percent;
        Say(fmt::format("loading {}%", args.percent));
    });
    // What a player would hear: each clip as it starts, and the music or effects going quiet.
    RunMonitor::OnSound().Add(this, [](Engine::Object*, const RunMonitor::SoundArgs& args) {
        Say("sound " + args.clipKey + (args.muted ? " (muted)" : ""));
    });
    RunMonitor::OnAudioGroupMuted().Add(this, [](Engine::Object*, const RunMonitor::AudioGroupArgs& args) {
        using Lotto::Data::AudioConstants;
        const std::string group = args.groupKey == AudioConstants::GROUP_MUSIC ? "music"
                                  : args.groupKey == AudioConstants::GROUP_SFX
                                      ? "effects"
                                      : std::to_string(args.groupKey);
        Say("sound " + group + (args.muted ? " muted" : " unmuted"));
    });
    // An outside network's ad coming on screen and going.
    Platform::Ads::AdDisplay::OnChanged().Add(
        this, [](Engine::Object*, const Platform::Ads::AdDisplayArgs& args) {
            if (!args.onScreen) {
                Say("ad: closed");
                return;
            }
            Say("ad: " + args.network + (args.kind.empty() ? "" : " " + args.kind) + " \"" + args.adUnit +
                "\" shown");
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
    const int64_t startMilliseconds = realtime ? WallMilliseconds() : FastClockStart();
    s_ClockMilliseconds.store(startMilliseconds);
    // With the server in this process both sides read the run's clock; an outside server keeps its
    // own, so the device clock stays on the wall clock beside it.
    if (m_Options.server.empty())
        Tarsil::System::DateTime::FollowEngineClockFrom(
            Tarsil::System::DateTime(Tarsil::System::DateTime::UnixEpochTicks +
                                         startMilliseconds * Tarsil::System::TimeSpan::TicksPerMillisecond,
                                     Tarsil::System::DateTimeKind::Utc));
    for (int64_t frame = 0;; ++frame) {
        m_Console->BeforeFrame(m_RunTime);
        Engine::Runtime::Step(FRAME_SECONDS);
        m_RunTime = static_cast<double>(frame + 1) * FRAME_SECONDS;
        s_ClockMilliseconds.store(startMilliseconds + static_cast<int64_t>(std::llround(m_RunTime * 1000)));
        m_Printer->AfterFrame();
        m_PagePrinter.AfterFrame();
        m_KenoLine.AfterFrame();
        m_ScratchLine->AfterFrame();
        m_RewardLine->AfterFrame();
        m_SlotMachine->AfterFrame();
        m_BoardLine->AfterFrame();
        m_Console->AfterFrame(m_RunTime, m_Printer->Busy() || Engine::WebRequest::ActiveCount() > 0 ||
                                             Engine::AsyncLoading::PendingCount() > 0 ||
                                             Engine::ThreadPool::PendingCount() > 0 ||
                                             Engine::Tweening::Tweens::EndingCount() > 0);

        const bool stays = m_Options.until.empty();
        if (stays && RunMonitor::Reached("lobby") && m_Console->InputDone(m_RunTime)) {
            Say("end of input");
            return Reached;
        }
        if (!stays && m_Options.until != "never" && RunMonitor::Reached(m_Options.until)) {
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
        // The default run's own limit is for reaching the lobby; then it stays as long as the player.
        const bool limited = !(stays && !m_Options.timeLimitGiven && RunMonitor::Reached("lobby"));
        if (limited && m_Options.timeLimit > 0 && m_RunTime >= m_Options.timeLimit) {
            const std::string goal = stays ? "the lobby" : m_Options.until;
            Say(fmt::format("time limit: {:g} s passed before {}", m_Options.timeLimit,
                            m_Options.until == "never" ? "the end" : "reaching " + goal));
            return TimeLimit;
        }

        if (!realtime) {
            // The fast clock waits while the console waits for a person's next line, so that what
            // is typed late plays as it would piped, and the time limit counts only the clock that ran.
            // A run that goes for a state of its own (--until live-drawing) does not wait.
            const bool personLeads = stays || m_Options.until == "never";
            while (personLeads && m_Console->WaitsForPerson(m_RunTime) && !s_StopRequested.load()) {
                pollfd p{m_Console->WaitDescriptor(), POLLIN, 0};
                if (poll(&p, 1, STOP_POLL_MILLISECONDS) != 0) m_Console->ReadInput();
            }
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
