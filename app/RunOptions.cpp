/*
 * Turns the command line into a RunOptions, or into an error text for the first argument that does
 * not fit. Parse walks the arguments once from left to right, checking each value as it is read,
 * and settles what depends on several options only after the walk, so their order does not matter.
 * States is the list that --until is checked against, and Usage is the help text, with the
 * console's own command list set in its middle.
 */
#include "app/RunOptions.h"

#include "app/Console.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vexlo::Run {

const std::vector<std::string>& RunOptions::States() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> states{"boot-end", "post-login",   "lobby-asked", "lobby",
                                                 "draw",     "live-drawing", "never"};
    return states;
}

std::string RunOptions::Usage() {
    // The defaults and state names in this text are written out by hand: a change to States(),
    // timeLimit (120), DEFAULT_DRAW_TIME_LIMIT (25 * 60 = 1500) or tapWait (10) has to be repeated
    // here.
    return std::string(R"(usage: vexlo-app [options]

Runs the app headless and prints what a player would see: each screen or dialog as it opens (its
content group, controller and visible texts, buttons marked [button]), the loading percentage, the
states the app reaches, each keno contest with its countdowns once signed in and a line for a fatal
error. Warnings and errors go to standard error.

options:
  --data-dir FOLDER     the app's data folder (default: a fresh temporary one, removed at the end)
  --server URL          the game server's base URL (default: the local game server, started in
                        this process on port 8642 when free, else on any free port)
  --until STATE         end with success when the app reaches STATE (default: none, the run
                        shows the lobby and stays until quit; once the lobby is up, the end of
                        the input quits too):
                          boot-end    the sign-in flow has handed over to the app
                          post-login  the post-login work starts
                          lobby-asked the post-login checks have ended and ask for the lobby
                          lobby       the lobby is on screen
                          draw        a keno drawing starts
                          live-drawing
                                      the live drawing of a contest the player played shows
                          never       run until quit, a fatal error or the time limit (the
                                      end of the input ends nothing)
  --time-limit SECONDS  end with failure after this long on the run's clock (0: none; default:
                        120, for the default run to reach the lobby; 1500 for --until draw
                        and --until live-drawing); the clock that waits for a typed line
                        does not count
  --clock realtime|fast frames at 60 per second of wall time (default), or as fast as possible
                        (each frame still advances the run's clock by 1/60 s, and waits a moment
                        for the network while requests are in flight)
  --settings FILE       the settings file (default: devserver/local.settings.json)
  --case PATH=CASE      the local game server answers the endpoint PATH from its fixture case CASE,
                        the file devserver/fixtures/PATH.CASE.json
                        (api/2.0/lotto/load-lobby=partial-wins); may be given again for others
  --ads success|failure|silence
                        how the ad networks answer (default success: each ad loads, shows and
                        closes; failure: every request fails; silence: nothing answers)
  --launch-url URL      the app was launched by this link (vexlo://open?promo-key=KEY, for
                        instance), as the Android main activity reports it
  --tap-wait SECONDS    how long tap, type and drag wait for their target to show and take a
                        finger, on the run's clock (default 10; 0: not at all)
  --verbose             every line of the app's log goes to standard error (by default only
                        warnings and errors)
  --help                this text

commands on standard input, one per line, read between frames:
)" + Console::CommandList() +
                       R"(

exit status: 0 the state was reached (or quit), 1 a fatal error, 2 a usage or start-up error,
3 the time limit passed first.
)");
}

namespace {

// Accepts a text only if all of it is one finite number of at least 0. "2.5" and "1e3" pass; "10s"
// fails because ptr stops at the "s", and "inf" and "nan" parse but fail isfinite. A refused text
// may still have changed out ("10s" leaves 10 there), so callers must drop the result on false.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

}  // namespace

// A repeated option overrides its earlier value, except --case, which collects. --help does not
// end the walk, so a bad argument after it still gives an error. The error text is written only
// when nothing is returned.
std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i onto it, through the reference capture, so the loop
        // does not read the value as an option. Only a leading "--" is refused: "--time-limit -5"
        // gets as far as ParseSeconds and fails there with its own message. An empty argument
        // counts as a value.
        auto value = [&](std::string& out) {
            // An option right after is not this one's value: "--until --clock fast" lacks the state.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
            // An empty folder name stands for the temporary folder that is removed at the end, so
            // one given explicitly is refused instead of quietly choosing that.
            if (options.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (arg == "--server") {
            if (!value(v)) return std::nullopt;
            // rfind with position 0 matches at the start only. An empty value fails here too,
            // which is what makes v.back() below valid.
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                error = "--server needs an http:// or https:// address, not \"" + v + "\"";
                return std::nullopt;
            }
            if (v.back() != '/') v += '/';
            options.server = v;
        } else if (arg == "--until") {
            if (!value(v)) return std::nullopt;
            // RunSession hands this text to RunMonitor::Reached as it stands, so the spelling has
            // to match exactly, case included.
            if (std::find(States().begin(), States().end(), v) == States().end()) {
                error = "unknown state \"" + v + "\" for --until";
                return std::nullopt;
            }
            options.until = v;
        } else if (arg == "--time-limit") {
            if (!value(v)) return std::nullopt;
            // Records that a limit was given, whatever its value: "--time-limit 120 --until draw"
            // keeps 120 although that equals the default. RunSession also reads the flag, to go on
            // applying a given limit after the lobby is up.
            options.timeLimitGiven = true;
            if (!ParseSeconds(v, options.timeLimit)) {
                error = "--time-limit needs a number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--clock") {
            if (!value(v)) return std::nullopt;
            if (v == "realtime")
                options.clock = Clock::Realtime;
            else if (v == "fast")
                options.clock = Clock::Fast;
            else {
                error = "--clock is realtime or fast, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--settings") {
            if (!value(options.settingsFile)) return std::nullopt;
        } else if (arg == "--case") {
            if (!value(v)) return std::nullopt;
            const size_t eq = v.find('=');
            // Both sides must have text: "=partial" and "load-lobby=" are refused. The split is at
            // the first "=", so any later one belongs to the case name.
            if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) {
                error = "--case needs PATH=CASE, not \"" + v + "\"";
                return std::nullopt;
            }
            std::string path = v.substr(0, eq);
            // Stored paths start with a slash, so "api/x=c" and "/api/x=c" both give the path
            // "/api/x". front() is valid because eq is not 0 here.
            if (path.front() != '/') path.insert(0, "/");
            // The pairs stay in the order given, and the same path twice is kept twice.
            options.cases.emplace_back(path, v.substr(eq + 1));
        } else if (arg == "--tap-wait") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, options.tapWait)) {
                error = "--tap-wait needs a number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--launch-url") {
            if (!value(options.launchUrl)) return std::nullopt;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v != "success" && v != "failure" && v != "silence") {
                error = "--ads is success, failure or silence, not \"" + v + "\"";
                return std::nullopt;
            }
            options.ads = v;
        } else {
            // Plain words end up here as well, since no option takes more than one value: in
            // "--verbose yes" the "yes" is unknown.
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // The cases are the run's own server's: an outside server would never hear of them.
    if (!options.server.empty() && !options.cases.empty()) {
        error = "--case needs the run's own local server: with --server, set the case on that server";
        return std::nullopt;
    }
    // Only these two states raise the limit, and only if none was given. A given 0 stays 0 and
    // means no limit.
    if (!options.timeLimitGiven && (options.until == "draw" || options.until == "live-drawing"))
        options.timeLimit = DEFAULT_DRAW_TIME_LIMIT;
    return options;
}

}  // namespace Vexlo::Run
