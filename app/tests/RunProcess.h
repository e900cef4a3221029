#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"

namespace Vexlo::Run::Testing {

// The built executable run as a child process: its standard input is a pipe the test writes to, its
// standard output and error go to one pipe the test reads. Every wait has a bound of wall time.
class RunProcess {
public:
    // env: "NAME=VALUE" settings added to the test's own environment.
    explicit RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
    ~RunProcess();
    RunProcess(const RunProcess&) = delete;
    RunProcess& operator=(const RunProcess&) = delete;

    static std::string ExecutablePath();

    void Write(const std::string& text);
    void CloseInput();
    // Reads until the output holds the fragment (at or after the position from); false when the
    // process ends or the bound passes first.
    bool WaitForOutput(const std::string& fragment, double boundSeconds, size_t from = 0);
    // Reads until the output is longer than size; false when the process ends or the bound passes.
    bool WaitForMoreOutput(size_t size, double boundSeconds);
    // Reads to the end and reaps the process; its exit status, or -1 (after killing it) when the
    // bound passes first.
    int WaitForExit(double boundSeconds);

    const std::string& Output() const { return m_Output; }
    pid_t Pid() const { return m_Pid; }

private:
    // Reads what arrives within the time left; false once the output has ended.
    bool ReadSome(int timeoutMs);

    pid_t m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    bool m_Ended = false;
    int m_Status = -1;
    std::string m_Output;
};

// Where a run's clock starts unless a test says: five minutes into the keno contest under way, or on
// from the clock of a run started less than ten minutes before (whose contest is then still open).
int64_t IntoContestClock();

// Waits for the fragment after position `seen` of the run's output; the text from `seen` to the
// fragment's end, `seen` moved past it. A fragment that never comes fails the test and gives "".
std::string NextOutput(RunProcess& run, size_t& seen, const std::string& fragment, double boundSeconds);

// From the lobby, signs the local e-mail player ("Local Player") in through the account prompts,
// as a person at the console would, and waits for the lobby to come back.
void SignInLocalEmailPlayer(RunProcess& run, size_t& seen, double boundSeconds);

// Loads the local server's settings and starts a game server of the test's own on a free port.
// With intoContest its clock stands five minutes into a keno contest (contests run every 20
// minutes), so that a run whose clock races meets no closing or drawing whenever the test runs.
void StartLocalServer(std::unique_ptr<DevServer::GameServer>& server, bool intoContest = true);

// The arguments of a run that lasts until it is told to quit, on the fast clock, then `more`.
std::vector<std::string> FastRunArgs(const std::vector<std::string>& more = {});

// Expects no text the run printed to show a placeholder its copy left unfilled ("{name}").
void ExpectNoRawPlaceholder(const std::string& output);

// Tells the run to quit and expects it to end with the status in the bound.
void QuitRun(RunProcess& run, double boundSeconds, int status = 0);

// A test of the run from its console: the run once started, the position its output has been
// read up to, and the game server of the test's own where it starts one. A run still going at
// the end is told to quit and must end well.
class ConsoleRunTest : public ::testing::Test {
protected:
    static constexpr double RUN_BOUND = 90;

    void TearDown() override {
        if (run) Quit();
    }
    // Waits for the fragment after the last one seen; the text from there to the fragment's end.
    std::string Next(const std::string& fragment) { return NextOutput(*run, seen, fragment, RUN_BOUND); }
    // Tells the run to quit, expects it to end with the status, and lets it go.
    void Quit(int status = 0) {
        QuitRun(*run, RUN_BOUND, status);
        run.reset();
    }

    // From the live drawing's screen of a contest the player has no cards in through its no-wins
    // dialog to the lobby.
    void PlayTheTokenDrawingToTheLobby() {
        Next("screen [UGUI VIEW] ViewLiveDrawingController");
        Next("BannerLbl \"LIVE TOKEN DRAWING NOW!\"");
        const std::string drawing = Next("screen [UGUI ERROR] GenericErrorController");
        EXPECT_EQ(drawing.find("LiveDrawingCardElement"), std::string::npos) << "no cards: " << drawing;
        Next("HeaderLabel \"No Wins\"");
        run->Write("tap CONTINUE\n");
        Next("closed [UGUI ERROR] GenericErrorController");
        Next("closed [UGUI VIEW] ViewLiveDrawingController");
        Next("lobby:");
    }

    std::unique_ptr<DevServer::GameServer> server;
    std::unique_ptr<RunProcess> run;
    size_t seen = 0;
};

}  // namespace Vexlo::Run::Testing
