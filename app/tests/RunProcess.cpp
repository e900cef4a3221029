/*
 * Starts the built app as a child process, feeds it console commands through one pipe and gathers
 * its printed text through another. The waits share a pattern: ReadSome appends what has arrived
 * to m_Output until the wanted text is there, the output ends or the deadline passes. The free
 * functions build on this with a `seen` position that moves forward through the output, so a later
 * wait cannot match text an earlier one took. Clock helpers place runs and the test's own server
 * early in a keno contest. QuitRun comes last, as it waits for the process to end.
 */
#include "app/tests/RunProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <stdexcept>

#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "framework/core/Settings.h"

namespace Vexlo::Run::Testing {
namespace {

using Clock = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative timeout as no limit: a deadline passed 3 ms ago must
// give 0, not -3.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int64_t WallMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Rounds the wall time down to its contest's beginning and adds five minutes. With 20-minute
// contests, a first run at 12:13 starts at 12:05. A second at 12:15 takes the later of 12:05 and
// 12:05 plus two minutes, so 12:07. One at 12:21 gets 12:25, which is later than 12:13.
int64_t IntoContestClock() {
    constexpr int64_t INTO_CONTEST = 5 * 60 * 1000;
    // Runs soon after one another go on from the last one's clock (a second run over a data folder
    // finds the time moved on); later ones start in the contest under way again, far from its closing.
    constexpr int64_t CONTINUES_FOR = 10 * 60 * 1000;
    static std::mutex mutex;
    static int64_t lastStart = 0, lastWall = 0;
    std::lock_guard lock(mutex);
    const int64_t now = WallMilliseconds();
    int64_t start = now - now % DevServer::KenoSchedule::CONTEST_MILLISECONDS + INTO_CONTEST;
    if (lastWall != 0 && now - lastWall < CONTINUES_FOR)
        start = std::max(start, lastStart + (now - lastWall));
    // The anchor moves on the first call or once the ten minutes are over, so the window counts
    // from the run that set it. A start carried on from the anchor thus stays under 5 + 10 = 15
    // minutes into the anchor's contest.
    if (lastWall == 0 || now - lastWall >= CONTINUES_FOR) {
        lastStart = start;
        lastWall = now;
    }
    return start;
}

std::string RunProcess::ExecutablePath() {
    return std::string(VEXLO_BINARY_DIR) + "/vexlo-app";
}

RunProcess::RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int in[2], out[2];
    // Close-on-exec keeps the pipes' own descriptors out of the child; the dup2 copies lose the
    // flag and survive. A child that kept in[1] would hold its own input open and never read its
    // end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // A write to a child that has ended must fail, not end the test program.
    signal(SIGPIPE, SIG_IGN);
    const std::string path = ExecutablePath();
    // argv and envp borrow the characters of path, args and added, so none of these may change
    // between here and execve.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The environment is made before the fork: the child of a threaded test only execs. Unless the
    // test says otherwise, a run's clock starts five minutes into a keno contest (and goes on from
    // there for every later run of the program), so that no closing or drawing comes at a random
    // moment of the wall clock.
    std::vector<std::string> added = env;
    const auto named = [&](const std::string& name) {
        return std::getenv(name.c_str()) ||
               std::any_of(added.begin(), added.end(),
                           [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    };
    if (!named("VEXLO_RUN_CLOCK_START"))
        added.push_back("VEXLO_RUN_CLOCK_START=" + std::to_string(IntoContestClock()));
    std::vector<char*> envp;
    for (const auto& e : added)
        envp.push_back(const_cast<char*>(e.c_str()));
    // The test's settings stand before the inherited ones, so a lookup that takes the first match
    // finds the test's value when a name occurs twice.
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    m_Pid = fork();
    if (m_Pid < 0) throw std::runtime_error("fork failed");
    if (m_Pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execve(path.c_str(), argv.data(), envp.data());
        // Reached when execve fails; the test then sees exit status 127. _exit skips the exit
        // handlers and buffered output copied from the test program.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end, reading would never report the end of the output.
    close(out[1]);
    m_In = in[1];
    m_Out = out[0];
}

// Kills and reaps a child whose exit was not collected, so a failed test leaves no process behind.
// After WaitForExit either m_Status is set or m_Pid is -1, so an already reaped pid gets no
// signal.
RunProcess::~RunProcess() {
    if (m_Pid > 0 && m_Status == -1) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    CloseInput();
    if (m_Out >= 0) close(m_Out);
}

// Loops because a pipe may take part of the text. Once the input is closed, or the child is gone,
// the rest is dropped silently and the next wait reports the trouble.
void RunProcess::Write(const std::string& text) {
    size_t done = 0;
    while (m_In >= 0 && done < text.size()) {
        const ssize_t n = write(m_In, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void RunProcess::CloseInput() {
    if (m_In >= 0) close(m_In);
    m_In = -1;
}

// True means the output may go on, not that something came: a timeout or an interrupted call gives
// true as well. The callers therefore check their own condition and deadline again.
bool RunProcess::ReadSome(int timeoutMs) {
    if (m_Ended) return false;
    pollfd p{m_Out, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (ready <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(m_Out, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        m_Ended = true;
        return false;
    }
    m_Output.append(buffer, static_cast<size_t>(n));
    return true;
}

// Searches again from `from` after each read, so a fragment split between two reads is still
// found. Text already gathered succeeds without reading, even with a bound of 0.
bool RunProcess::WaitForOutput(const std::string& fragment, double boundSeconds, size_t from) {
    const auto deadline = After(boundSeconds);
    while (m_Output.find(fragment, from) == std::string::npos) {
        if (Clock::now() >= deadline || !ReadSome(MillisecondsLeft(deadline))) return false;
    }
    return true;
}

bool RunProcess::WaitForMoreOutput(size_t size, double boundSeconds) {
    const auto deadline = After(boundSeconds);
    while (m_Output.size() <= size) {
        if (Clock::now() >= deadline || !ReadSome(MillisecondsLeft(deadline))) return false;
    }
    return true;
}

// Drains the output before reaping, since a child blocked on a full pipe could not exit. A
// collected status is kept, and later calls return it at once.
int RunProcess::WaitForExit(double boundSeconds) {
    if (m_Status != -1) return m_Status;
    const auto deadline = After(boundSeconds);
    while (!m_Ended && Clock::now() < deadline)
        ReadSome(MillisecondsLeft(deadline));
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(m_Pid, &status, WNOHANG);
        if (done == m_Pid) break;
        if (Clock::now() >= deadline) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
            m_Status = -1;
            // The process is reaped; forgetting its pid keeps the destructor from signalling a
            // number the system may give to another process.
            m_Pid = -1;
            return -1;
        }
        // The output has ended; the process is on its way out.
        poll(nullptr, 0, 10);
    }
    // A death by signal follows the shell's convention: SIGABRT, signal 6, gives 134.
    m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_Status;
}

// With seen at 100 and a six-character fragment found at 140, seen becomes 146 and the 46
// characters from 100 are returned. On a miss seen stays put.
std::string NextOutput(RunProcess& run, size_t& seen, const std::string& fragment, double boundSeconds) {
    const size_t from = seen;
    EXPECT_TRUE(run.WaitForOutput(fragment, boundSeconds, from))
        << "\"" << fragment << "\" never came after:\n"
        << run.Output().substr(from);
    const size_t at = run.Output().find(fragment, from);
    if (at == std::string::npos) return {};
    seen = at + fragment.size();
    return run.Output().substr(from, seen - from);
}

// Waits for each prompt's screen line before writing its commands. As seen moves along, the final
// wait needs a lobby line printed after the e-mail prompt, not the one from before signing in.
void SignInLocalEmailPlayer(RunProcess& run, size_t& seen, double boundSeconds) {
    run.Write("account\n");
    NextOutput(run, seen, "screen [UGUI USER LOGIN] GenericErrorController", boundSeconds);
    run.Write("wait 1\ntap Sign In\n");
    NextOutput(run, seen, "screen [UGUI USER LOGIN] EmailEntryPromptController", boundSeconds);
    run.Write(
        "wait 1\ntype \"Enter Vexlo Email Address\" local.player@example.com\ntype Password hunter22\n"
        "tap SIGN IN\n");
    NextOutput(run, seen, "state lobby\n", boundSeconds);
}

void StartLocalServer(std::unique_ptr<DevServer::GameServer>& server, bool intoContest) {
    std::string error;
    ASSERT_TRUE(Tarsil::Core::Settings::LoadFile(VEXLO_DEVSERVER_DIR "/local.settings.json", &error))
        << error;
    server = std::make_unique<DevServer::GameServer>();
    if (intoContest) {
        const auto systemNow = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
        // Worked out once, so the server's clock still runs at wall speed. With 20-minute
        // contests, a start 13 minutes in gives a shift of -8 minutes, and one 2 minutes in gives
        // +3.
        const int64_t shift = 5 * 60 * 1000 - systemNow() % DevServer::KenoSchedule::CONTEST_MILLISECONDS;
        server->SetClock([systemNow, shift] { return systemNow() + shift; });
    }
    ASSERT_TRUE(server->Start(0));
}

std::vector<std::string> FastRunArgs(const std::vector<std::string>& more) {
    std::vector<std::string> args{"--until", "never", "--clock", "fast", "--time-limit", "600"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The pattern needs a letter or underscore after the brace: "Hi {name}" is caught, "{0}" is not.
// Barring line breaks keeps a quote on one line from pairing with one on the next.
void ExpectNoRawPlaceholder(const std::string& output) {
    // A screen's texts print in quotes, one to a line.
    static const std::regex placeholder(R"re("[^"\n]*\{[A-Za-z_][A-Za-z0-9_]*\}[^"\n]*")re");
    std::smatch m;
    EXPECT_FALSE(std::regex_search(output, m, placeholder)) << "a raw placeholder on screen: " << m.str(0);
}

// WaitForExit has read the output to its end by the time the placeholders are looked for, so the
// texts printed while quitting are checked too.
void QuitRun(RunProcess& run, double boundSeconds, int status) {
    run.Write("quit\n");
    EXPECT_EQ(run.WaitForExit(boundSeconds), status) << run.Output();
    ExpectNoRawPlaceholder(run.Output());
}

}  // namespace Vexlo::Run::Testing
