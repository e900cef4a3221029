#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vexlo::Run {

// The executable's command line.
struct RunOptions {
    enum class Clock { Realtime, Fast };

    // The persistent data folder; empty: a fresh temporary one, removed at the end of the run.
    std::string dataDir;
    // The game server's base URL; empty: the local game server, started in this process.
    std::string server;
    // The state that ends the run with success; "never" runs until a quit, a fatal error or the limit.
    // Empty (the default): the run shows the lobby and stays until a quit; once the lobby is up,
    // the end of the input is a quit too.
    std::string until;
    // Seconds of the run's clock after which it ends with failure; 0: no limit. Unless given: the
    // default run's limit to reach the lobby, a longer one for "draw" (a contest can be 20 minutes
    // away) and DEFAULT_TIME_LIMIT for the rest.
    double timeLimit = DEFAULT_TIME_LIMIT;
    bool timeLimitGiven = false;
    static constexpr double DEFAULT_TIME_LIMIT = 120;
    static constexpr double DEFAULT_DRAW_TIME_LIMIT = 25 * 60;
    Clock clock = Clock::Realtime;
    // The settings file; empty: the local game server's.
    std::string settingsFile;
    // Fixture cases of the local game server: endpoint path and case name, as --case gave them.
    std::vector<std::pair<std::string, std::string>> cases;
    // How the ad networks' stand-ins answer: "success" (every ad loads, shows and closes),
    // "failure" (every request fails) or "silence" (nothing answers).
    std::string ads = "success";
    // The URL the app was launched with, as the Android main activity reports it; empty: none.
    std::string launchUrl;
    // How long tap, type and drag wait on the run's clock for their target.
    double tapWait = 10;
    // Every line of the app's log goes to standard error, not only warnings and errors.
    bool verbose = false;
    bool help = false;

    // The states --until accepts.
    static const std::vector<std::string>& States();
    static std::string Usage();
    // The options, or none with the reason in error.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace Vexlo::Run
