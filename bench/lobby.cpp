// A lobby of 10, 60 and 240 tiles (a grid of 1x1 slots two rows high, ten sidebar tiles) built and
// shown from an answer already in hand, so that the cost's growth with the lobby's size shows: the time from
// the lobby show's start to the first frame on which its tiles take clicks, with the screen's libraries
// served by the local game server (from the disk cache: an untimed show goes first) and the 1.8 s intro
// stepped at 60 frames a second.
//
// Then the same lobbies left alone: once one has played in and settled, the CPU of each further
// frame at 60 frames a second, beside the CPU of a frame of an engine with nothing in it (goal: an
// idle lobby frame of 60 tiles at most 40 us and at most 10x the empty frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "lobby/tiles/BaseAppLobbyTile.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

#include "LogGuard.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::ShowAppLobbyCommand;
using Vexlo::Lotto::AppLobby::ViewAppLobbyController;

Vexlo::DevServer::GameServer& BenchServer() {
    static Vexlo::DevServer::GameServer server;
    static bool started = server.Start(0);
    (void)started;
    return server;
}

std::string Lobby(const std::string& media, int64_t count) {
    std::string tiles;
    for (int64_t i = 0; i < count; ++i) {
        if (i) tiles += ",";
        tiles += "{\"id\": " + std::to_string(5000 + i) + ", \"name\": \"Tile " + std::to_string(i) +
                 "\", \"type\": \"" + (i % 3 == 0 ? "vevazEdede" : "standard") +
                 "\", \"actionType\": \"directLink\", \"jackpotAmount\": 1000000, \"imagePath1x1\": \"" +
                 media + "lobby/daily-scratch-1x1.png\"}";
    }
    std::string sidebar;
    for (int i = 0; i < 10; ++i) {
        if (i) sidebar += ",";
        sidebar += "{\"id\": " + std::to_string(6000 + i) + ", \"name\": \"Side " + std::to_string(i) +
                   "\", \"type\": \"standard\", \"actionType\": \"deeplink\"}";
    }
    return "{\"errorCode\": 0, \"mainTiles\": [" + tiles + "], \"sidebarTiles\": [" + sidebar + "]}";
}

std::string Layout(int64_t count) {
    std::string slots;
    for (int64_t i = 0; i < count; ++i)
        slots += "{\"size\": \"1x1\", \"positionX\": " + std::to_string(i / 2) +
                 ", \"positionY\": " + std::to_string(i % 2) + "},";
    slots += "{\"size\": \"1x1\", \"positionX\": " + std::to_string((count + 1) / 2) + ", \"positionY\": 0}";
    return "{\"errorCode\": 0, \"mainTiles\": [" + slots + "]}";
}

template <typename P>
bool Pump(P done, double wallSeconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Engine::WebRequest::WaitForNetwork(0.001);
        Engine::Runtime::Step(1.0 / 60.0);
    }
    return true;
}

bool PrepareApp(const std::string& dataDir) {
    Engine::Runtime::Reset();
    Engine::Log::Clear();
    auto& server = BenchServer();
    Engine::FileSystem::SetPersistentDataPath(dataDir);
    const auto binary = std::filesystem::canonical("/proc/self/exe").parent_path();
    Engine::Resources::SetRootPath((binary / "Resources").string());
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
    mode->AssetMultiplier = 1.0f;
    mode->PackageFallbackOrder = Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
    assets->InitAssetMode(mode);
    assets->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");
    auto app = AppContent::Instance();
    app->Environment = server.BaseURL();
    app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
    Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
    app->Init();
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    user->SetGMT("G-1");
    user->SetUserType(1);
    app->SetUserData(user);
    app->ContentManager = Make<Tarsil::Content::ContentManager>();
    Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*app->ContentManager, nullptr);
    app->AppLobbyTileProgressController = Make<Vexlo::Lotto::Path::AppLobbyTileProgressController>();
    assets->CacheManager()->InitCacheGroup(Vexlo::Lotto::AppLobby::BaseAppLobbyTile::THEME_CACHE_GROUP,
                                           Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
                                           Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
    auto persistent = Tarsil::AssetManagement::LibraryHandle::Create("Bench", {"LibraryProcessedPrefabs"});
    bool loaded = false;
    persistent->OnLoadIntoMemoryComplete.Add([&loaded] { loaded = true; });
    persistent->LoadIntoMemory(Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    return Pump([&] { return loaded; }, 10.0);
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool LobbyInteractive() {
    auto shown = std::dynamic_pointer_cast<ViewAppLobbyController>(
        AppContent::Instance()->ContentManager->GetContentGroup("UGUI VIEW")->ActiveController());
    return shown && shown->AreListenersOn();
}

// The tile count is the benchmark's argument.
void BM_ShowLobby(benchmark::State& state) {
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    const Bench::LogGuard errors;
    const auto dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-lobby";
    std::filesystem::create_directories(dataDir);
    const std::string lobby = Lobby(BenchServer().BaseURL() + "media/", state.range(0));
    const std::string layout = Layout(state.range(0));
    // One show first, untimed: the libraries reach the disk cache and the process its first-use
    // costs, so that every tile count is timed alike.
    if (!PrepareApp(dataDir.string())) {
        state.SkipWithError("the layouts did not load");
        return;
    }
    {
        auto warm = Make<ShowAppLobbyCommand>(lobby, layout);
        warm->Execute();
        warm.reset();
        if (!Pump(LobbyInteractive, 30.0)) {
            state.SkipWithError("the lobby did not become interactive");
            return;
        }
    }
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!PrepareApp(dataDir.string())) {
            state.SkipWithError("the layouts did not load");
            break;
        }
        auto command = Make<ShowAppLobbyCommand>(lobby, layout);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        command->Execute();
        command.reset();
        const uint64_t firstFrame = Engine::Time::frameCount();
        const bool interactive = Pump(LobbyInteractive, 30.0);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        frames += static_cast<double>(Engine::Time::frameCount() - firstFrame);
        if (!interactive) {
            state.SkipWithError("the lobby did not become interactive");
            break;
        }
    }
    state.counters["frames"] = frames / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    Engine::Runtime::Reset();
    std::filesystem::remove_all(dataDir);
    errors.Check(state);
}
BENCHMARK(BM_ShowLobby)
    ->ArgName("tiles")
    ->Arg(10)
    ->Arg(60)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The baseline: a frame of the engine with nothing in it.
void BM_EmptyEngineFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

// A frame of the lobby with nothing happening (the tile count is the argument): shown, played in, and five
// seconds of frames later (its tweens and the pictures' loads done), frame after frame at 60 a second.
void BM_IdleLobbyFrame(benchmark::State& state) {
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    const Bench::LogGuard errors;
    const auto dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-lobby-idle";
    std::filesystem::create_directories(dataDir);
    if (!PrepareApp(dataDir.string())) {
        state.SkipWithError("the layouts did not load");
        return;
    }
    auto command = Make<ShowAppLobbyCommand>(Lobby(BenchServer().BaseURL() + "media/", state.range(0)),
                                             Layout(state.range(0)));
    command->Execute();
    command.reset();
    if (!Pump(LobbyInteractive, 30.0)) {
        state.SkipWithError("the lobby did not become interactive");
        return;
    }
    const uint64_t settled = Engine::Time::frameCount() + 300;
    Pump([settled] { return Engine::Time::frameCount() >= settled; }, 30.0);
    const double start = ThreadCpuSeconds();
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    const double idle =
        (ThreadCpuSeconds() - start) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    Engine::Runtime::Reset();
    std::filesystem::remove_all(dataDir);
    // The empty frame in the same run, for the ratio.
    constexpr int kEmpty = 20000;
    const double emptyStart = ThreadCpuSeconds();
    for (int i = 0; i < kEmpty; ++i)
        Engine::Runtime::Step(1.0 / 60.0);
    const double empty = (ThreadCpuSeconds() - emptyStart) / kEmpty;
    state.counters["x_empty"] = empty > 0 ? idle / empty : 0;
    Engine::Runtime::Reset();
    errors.Check(state);
}
BENCHMARK(BM_IdleLobbyFrame)->ArgName("tiles")->Arg(10)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
