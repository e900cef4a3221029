// vexlo-devserver: the local game server on 127.0.0.1.
//   vexlo-devserver [port] [--settings FILE] [--bundles FOLDER] [--state FILE] [--response-encryption]
//                   [--request-encryption] [--no-cookie]
// The port defaults to the one of the local environment's base URL; 0 picks a free one. The shared
// key comes from the settings: devserver/local.settings.json of the source tree, then any
// --settings file, then the environment. Bundles are served under "bundles/" from the build's packed
// bundles, or from the --bundles folder. The players' tokens and plays live for the run, or in the
// --state file across runs.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "devserver/GameServer.h"
#include "framework/core/Settings.h"
#include "server/net/ServerConstants.h"

namespace {
int PortOf(const std::string& baseURL) {
    const auto colon = baseURL.rfind(':');
    if (colon == std::string::npos) return 0;
    return std::atoi(baseURL.c_str() + colon + 1);
}
}  // namespace

int main(int argc, char** argv) {
    using Vexlo::DevServer::GameServer;
    using Vexlo::Lotto::Data::ServerConstants;

    const auto localSettings = std::filesystem::path(VEXLO_DEVSERVER_DIR) / "local.settings.json";
    if (std::filesystem::exists(localSettings)) Tarsil::Core::Settings::LoadFile(localSettings.string());

    GameServer::Options options;
    int port = -1;
    std::string bundles;
    std::string state;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--settings" && i + 1 < argc) {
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
            port = std::atoi(arg.c_str());
        } else {
            std::fprintf(stderr,
                         "usage: vexlo-devserver [port] [--settings FILE] [--bundles FOLDER] [--state FILE] "
                         "[--response-encryption] "
                         "[--request-encryption] [--no-cookie]\n");
            return 2;
        }
    }
    if (port < 0) port = PortOf(ServerConstants::ENVIRONMENT_LOCAL());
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
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    GameServer server;
    server.SetOptions(options);
    if (!bundles.empty()) server.SetBundleFolder(bundles);
    if (!state.empty()) {
        const std::string warning = server.SetStateFile(state);
        if (!warning.empty()) std::fprintf(stderr, "vexlo-devserver: %s\n", warning.c_str());
    }
    if (!server.Start(port)) {
        std::fprintf(stderr, "vexlo-devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("vexlo-devserver listening on %s\n", server.BaseURL().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
