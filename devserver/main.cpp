// vexlo-devserver: the local game server on 127.0.0.1 (see USAGE below and docs/LOCAL-SERVER.md).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "devserver/GameServer.h"
#include "framework/core/Settings.h"
#include "server/net/ServerConstants.h"

namespace {

// The text goes to stdout for --help, which exits with 0, and to stderr after an argument that
// main does not know, which exits with 2.
const char* const USAGE =
    "usage: vexlo-devserver [port] [options]\n"
    "  port                      the port on 127.0.0.1 (default: the local environment's; 0, or one taken: a "
    "free one)\n"
    "  --settings FILE           read settings (the shared key) from FILE too\n"
    "  --bundles FOLDER          serve the asset bundles from FOLDER (default: the build's packed bundles)\n"
    "  --state FILE              keep the players in the database FILE across runs (default: in memory)\n"
    "  --case PATH=CASE          answer the endpoint PATH from its fixture case CASE (PATH.CASE.json)\n"
    "  --response-encryption     encrypt every answer\n"
    "  --request-encryption      require the request verifier of every 1.0 request\n"
    "  --no-cookie               set no load-balancer cookie\n"
    "  --help                    print this and exit\n";

// The name is joined first and then checked: path "a/b" with case "empty" looks for
// <folder>/a/b.empty.json. A ".." anywhere in that name, or a "/" in the case, counts as no such
// case, so a case can only be a file beside the plain answer of its path.
bool CaseExists(const std::string& folder, const std::string& path, const std::string& caseName) {
    const std::string relative = path + "." + caseName + ".json";
    if (relative.find("..") != std::string::npos || caseName.find('/') != std::string::npos) return false;
    std::error_code ec;
    // With the error code, a file that cannot be examined gives false instead of an exception.
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / relative, ec);
}

int PortOf(const std::string& baseURL) {
    const auto colon = baseURL.rfind(':');
    if (colon == std::string::npos) return 0;
    return std::atoi(baseURL.c_str() + colon + 1);
}
}  // namespace

int main(int argc, char** argv) {
    using Vexlo::DevServer::GameServer;
    using Vexlo::Lotto::Data::ServerConstants;

    // This file is optional and is loaded before the arguments are parsed, so a --settings file is
    // read after it.
    const auto localSettings = std::filesystem::path(VEXLO_DEVSERVER_DIR) / "local.settings.json";
    if (std::filesystem::exists(localSettings)) Tarsil::Core::Settings::LoadFile(localSettings.string());

    GameServer::Options options;
    // -1 means that no port was given; 0 cannot serve for that, as it is a valid request for a
    // free port.
    int port = -1;
    std::string bundles;
    std::string state;
    // Cases are only collected while parsing, because checking them needs the fixture folder of
    // the server, which is created later.
    std::vector<std::pair<std::string, std::string>> cases;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--case" && i + 1 < argc) {
            std::string value = argv[++i];
            // The first "=" separates the two, so "a=b=c" is case "b=c" of path "a". An empty path
            // or case is refused.
            const size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == value.size()) {
                std::fprintf(stderr, "vexlo-devserver: --case needs PATH=CASE, not \"%s\"\n", value.c_str());
                return 2;
            }
            std::string path = value.substr(0, eq);
            // CaseExists appends the path to the fixture folder, and std::filesystem drops the
            // folder when the appended part is absolute, so leading slashes have to go.
            while (!path.empty() && path.front() == '/')
                path.erase(path.begin());
            cases.emplace_back(path, value.substr(eq + 1));
        } else if (arg == "--settings" && i + 1 < argc) {
            std::string error;
            if (!Tarsil::Core::Settings::LoadFile(argv[++i], &error)) {
                std::fprintf(stderr, "vexlo-devserver: %s\n", error.c_str());
                return 2;
            }
        } else if (arg == "--bundles" && i + 1 < argc) {
            bundles = argv[++i];
        } else if (arg == "--state" && i + 1 < argc) {
            state = argv[++i];
        } else if (arg == "--response-encryption") {
            options.responseEncryption = true;
        } else if (arg == "--request-encryption") {
            options.requestEncryption = true;
        } else if (arg == "--no-cookie") {
            options.loadBalancerCookie = false;
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            // Only an argument made up of digits gets here; "-1" ends as an unknown argument.
            port = std::atoi(arg.c_str());
        } else {
            std::fprintf(stderr, "vexlo-devserver: unknown argument \"%s\"\n%s", arg.c_str(), USAGE);
            return 2;
        }
    }
    if (port < 0) port = PortOf(ServerConstants::ENVIRONMENT_LOCAL());
    // The key may come from either settings file, so this check has to follow the parsing loop.
    if (ServerConstants::SHARED_KEY_HEX().empty()) {
        std::fprintf(stderr, "vexlo-devserver: no shared key configured (%s)\n",
                     ServerConstants::SETTING_SHARED_KEY);
        return 2;
    }

    // Block the stop signals before the server's threads start, then wait for one.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must precede the server. A
    // thread with SIGINT unblocked could take the signal and end the process by its default
    // action, without Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    GameServer server;
    server.SetOptions(options);
    if (!bundles.empty()) server.SetBundleFolder(bundles);
    for (const auto& [path, caseName] : cases) {
        // A mistyped case ends the run here, before the server listens. Exit code 2 stands for bad
        // arguments or configuration, 1 for a state file or port that fails.
        if (!CaseExists(server.Http().FixtureFolder(), path, caseName)) {
            std::fprintf(stderr,
                         "vexlo-devserver: --case %s=%s: no such fixture case (the cases are the files "
                         "PATH.CASE.json in %s)\n",
                         path.c_str(), caseName.c_str(), server.Http().FixtureFolder().c_str());
            return 2;
        }
        server.SetCase(path, caseName);
    }
    if (!state.empty()) {
        bool failed = false;
        // The returned text is an error when failed is set; otherwise it is a warning, and empty
        // when there is nothing to report.
        const std::string text = server.SetStateFile(state, &failed);
        if (failed) {
            std::fprintf(stderr, "vexlo-devserver: %s\n", text.c_str());
            return 1;
        }
        if (!text.empty()) std::fprintf(stderr, "vexlo-devserver: warning: %s\n", text.c_str());
    }
    // A port that is taken falls back to a free one, as the app's run does.
    if (!server.Start(port)) {
        // When port is 0 the first attempt already asked for a free one, so only another port is
        // worth a second attempt.
        if (port == 0 || !server.Start(0)) {
            std::fprintf(stderr, "vexlo-devserver: cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        std::fprintf(stderr, "vexlo-devserver: port %d is taken; listening on a free one\n", port);
    }
    std::printf("vexlo-devserver listening on %s\n", server.BaseURL().c_str());
    // Stdout is fully buffered when it goes to a pipe or file, so without the flush a program
    // waiting for this line would not see it while main sleeps in sigwait.
    std::fflush(stdout);

    int received = 0;
    // A stop signal that came after the mask was set is still pending and ends this wait at once.
    // Stop then runs as ordinary code, not in a signal handler, so it may lock and join threads.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
