// vexlo-app: the app, headless, against the local game server (or a given one); see --help.
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ads/appnexus/CheckSweepsService.h"
#include "ads/promo/PromoConstants.h"
#include "app/Output.h"
#include "app/RunOptions.h"
#include "app/RunSession.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/Settings.h"
#include "platform/ads/MoPubPluginStandIn.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidBridgeStandIn.h"
#include "platform/android/AppNexusSDKStandIn.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

#ifdef VEXLO_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

using Vexlo::Lotto::Data::ServerConstants;
using Vexlo::Run::RunOptions;
using Vexlo::Run::RunSession;
using Vexlo::Run::Say;

int Fail(const std::string& text) {
    std::fprintf(stderr, "vexlo-app: %s\n", text.c_str());
    return RunSession::StartFailed;
}

int PortOf(const std::string& baseURL) {
    const auto colon = baseURL.rfind(':');
    if (colon == std::string::npos) return 0;
    return std::atoi(baseURL.c_str() + colon + 1);
}

// A fresh folder under the system's temporary folder, or "" when none can be made.
std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-run-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

// Whether the fixture folder holds the case's answer: PATH.CASE.json, a name without a way out of
// the folder.
bool CaseExists(const std::string& folder, const std::string& path, const std::string& caseName) {
    const std::string relative = path.substr(1) + "." + caseName + ".json";
    if (relative.find("..") != std::string::npos || caseName.find('/') != std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / relative, ec);
}

extern "C" void HandleStopSignal(int) {
    RunSession::RequestStop();
}

pid_t s_RunPid = 0;

extern "C" void ForwardStopSignal(int stop) {
    if (s_RunPid > 0) kill(s_RunPid, stop);
}

// A temporary data folder goes however the run ends, a crash or a kill included: the process forks,
// the child runs the app and returns from here, and the parent waits for it, removes the folder and
// ends as the child did. A stop signal sent to the parent is passed on, so the run stops as asked;
// the child goes with its parent should the parent be killed.
void RemoveFolderWhenTheRunEnds(const std::string& folder) {
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    // Without a parent to watch it the run still removes its folder when it ends normally.
    if (child < 0) return;
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(RunSession::StartFailed);
        return;
    }
    s_RunPid = child;
    struct sigaction forward {};
    forward.sa_handler = ForwardStopSignal;
    sigemptyset(&forward.sa_mask);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(stop, &forward, nullptr);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (WIFSIGNALED(status)) {
        // Ends by the same signal, so the caller sees what the run met (no second core dump).
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
        _exit(128 + WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : RunSession::StartFailed);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef VEXLO_MIMALLOC
    // Pages freed go back to the system at once rather than after a delay: a run left open for
    // days frees and allocates in bursts (every lobby reload, every keno round), and held pages
    // made its resident set creep with each.
    mi_option_set(mi_option_decommit_delay, 0);
#endif
    std::string error;
    const auto options = RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return Fail(error + " (see --help)");
    if (options->help) {
        std::fputs(RunOptions::Usage().c_str(), stdout);
        return 0;
    }

    const std::string settings =
        options->settingsFile.empty()
            ? (std::filesystem::path(VEXLO_DEVSERVER_DIR) / "local.settings.json").string()
            : options->settingsFile;
    if (!Tarsil::Core::Settings::LoadFile(settings, &error)) return Fail(error);

    std::string dataDir = options->dataDir;
    const bool temporary = dataDir.empty();
    if (temporary) {
        dataDir = MakeTempFolder();
        if (dataDir.empty()) return Fail("cannot make a temporary data folder");
        RemoveFolderWhenTheRunEnds(dataDir);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec || !std::filesystem::is_directory(dataDir))
            return Fail("cannot use the data folder " + dataDir + ": " + ec.message());
    }
    Engine::FileSystem::SetPersistentDataPath(std::filesystem::absolute(dataDir).string());

    Vexlo::DevServer::GameServer server;
    std::string serverURL = options->server;
    if (serverURL.empty()) {
        if (ServerConstants::SHARED_KEY_HEX().empty())
            return Fail(std::string("no shared key configured (") + ServerConstants::SETTING_SHARED_KEY +
                        ")");
        // The local server keeps its players in the data folder, so a second run finds their tokens;
        // the file of the earlier JSON format is imported once.
        const auto players = std::filesystem::path(dataDir) / "local-server-players.db";
        const auto earlier = std::filesystem::path(dataDir) / "local-server-players.json";
        std::error_code ec;
        if (!std::filesystem::exists(players, ec) && std::filesystem::is_regular_file(earlier, ec))
            std::filesystem::rename(earlier, players, ec);
        bool failed = false;
        const std::string warning = server.SetStateFile(players.string(), &failed);
        if (failed) return Fail(warning);
        if (!warning.empty()) std::fprintf(stderr, "[warning] %s\n", warning.c_str());
        if (!server.Start(PortOf(ServerConstants::ENVIRONMENT_LOCAL())) && !server.Start(0))
            return Fail("cannot start the local game server");
        serverURL = server.BaseURL();
        // The keno schedule and the server's time follow the run's clock, fast or not.
        server.SetClock(&RunSession::ClockMilliseconds);
        for (const auto& [path, caseName] : options->cases) {
            if (!CaseExists(server.Http().FixtureFolder(), path, caseName))
                return Fail("--case " + path.substr(1) + "=" + caseName +
                            ": no such fixture case (the cases are the files PATH.CASE.json in " +
                            server.Http().FixtureFolder() + ")");
            server.SetCase(path, caseName);
        }
    }
    // The run's server is the local environment, whatever its port, so the app names it "LOCAL".
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_ENVIRONMENT_LOCAL, serverURL);
    Vexlo::Lotto::AppContent::SetStartEnvironment(serverURL);

    Say("game server " + serverURL + (options->server.empty() ? " (in this process)" : ""));
    Say("data folder " + dataDir + (temporary ? " (temporary)" : ""));

    // The device side reports this build's number, as the installed app's package would.
    const auto ads = options->ads == "failure"   ? Platform::ScriptedAnswer::Failure
                     : options->ads == "silence" ? Platform::ScriptedAnswer::Silence
                                                 : Platform::ScriptedAnswer::Success;
    if (auto device = std::dynamic_pointer_cast<Platform::Android::AndroidBridgeStandIn>(
            Platform::Android::AndroidBridge::Current())) {
        device->SetStaticStringAnswer("com.tarsil.utils.BuildNumberUtil", "getBuildNumber",
                                      VEXLO_BUILD_NUMBER);
        device->AppNexusSDK().SetDefaultAnswer(ads);
        if (!options->launchUrl.empty())
            device->SetStaticStringAnswer(Tarsil::DeepLink::LaunchURLUtil::MAIN_ACTIVITY_CLASS,
                                          Tarsil::DeepLink::LaunchURLUtil::GET_LAUNCH_URL_METHOD,
                                          options->launchUrl);
    }
    if (auto mopub = std::dynamic_pointer_cast<Platform::Ads::MoPubPluginStandIn>(
            Platform::Ads::MoPubPlugin::Current()))
        mopub->SetDefaultAnswer(ads);
    // The sweepstakes-status service of the run is the game server, unless the settings name one.
    using Tarsil::Ads::NetworkAppNexus::CheckSweepsService;
    if (!Tarsil::Core::Settings::Find(CheckSweepsService::SETTING_BASE_URL))
        Tarsil::Core::Settings::Set(CheckSweepsService::SETTING_BASE_URL, serverURL);

    // So is the promo service, unless the settings name one.
    using Vexlo::Common::Promo::PromoConstants;
    if (Tarsil::Core::Settings::Get(PromoConstants::SETTING_SERVER_ENVIRONMENT, "").empty())
        Tarsil::Core::Settings::Set(PromoConstants::SETTING_SERVER_ENVIRONMENT, serverURL);

    if (options->verbose) Engine::Log::SetEchoLevel(Engine::LogLevel::Info);

    std::signal(SIGINT, HandleStopSignal);
    std::signal(SIGTERM, HandleStopSignal);

    int status = RunSession::StartFailed;
    {
        auto session = Make<RunSession>(*options);
        session->Init(STDIN_FILENO);
        if (options->server.empty())
            session->SetSlotCaseSetter([&server](const std::string& path, const std::string& caseName) {
                if (!caseName.empty() && !CaseExists(server.Http().FixtureFolder(), path, caseName))
                    return false;
                server.SetCase(path, caseName);
                return true;
            });
        status = session->Run();
    }
    Engine::Runtime::Reset();
    server.Stop();
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    return status;
}
