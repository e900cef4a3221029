#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace Vexlo::DevServer {
class GameServer;
}

namespace Vexlo::Run::Testing {

// The built executable run as a child process: its standard input is a pipe the test writes to, its
// standard output and error go to one pipe the test reads. Every wait has a bound of wall time.
class RunProcess {
public:
    explicit RunProcess(const std::vector<std::string>& args);
    ~RunProcess();
    RunProcess(const RunProcess&) = delete;
    RunProcess& operator=(const RunProcess&) = delete;

    static std::string ExecutablePath();

    void Write(const std::string& text);
    void CloseInput();
    // Reads until the output holds the fragment (at or after the position from); false when the
    // process ends or the bound passes first.
    bool WaitForOutput(const std::string& fragment, double boundSeconds, size_t from = 0);
    // Reads to the end and reaps the process; its exit status, or -1 (after killing it) when the
    // bound passes first.
    int WaitForExit(double boundSeconds);

    const std::string& Output() const { return m_Output; }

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

// Tells the run to quit and expects it to end with the status in the bound.
void QuitRun(RunProcess& run, double boundSeconds, int status = 0);

}  // namespace Vexlo::Run::Testing
