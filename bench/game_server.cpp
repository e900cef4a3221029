// 1,000 queued 2.0 game-server calls (the play-tile call, plain and with encrypted answers) against
// the local game server, beside bare libcurl multi fetching the same answers in the same run. The
// ratio is the cost of the service layers on top of the transfer: frames, the REST service, the
// common parameters, decryption, parsing the answer into its record and judging its code. The
// stronger baseline (parsed_*) is bare libcurl handed each URL already parsed, as the web requests
// do; the ratios compare wall time and main-thread CPU per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/BareMulti.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Settings.h"
#include "path/engine/PathDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/LaunchVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "server/net/services/PlayTileService.h"
#include "shell/context/AppContent.h"

namespace {

constexpr int kCalls = 1000;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

std::string RandomKey() {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string key;
    for (int i = 0; i < 15; ++i)
        key += alphabet[rd() % 62];
    return key;
}

// The server lives for the whole run; the key is given to it, as the engine's reset clears settings.
Vexlo::DevServer::GameServer& BenchServer(const std::string& key) {
    static Vexlo::DevServer::GameServer server;
    static bool started = false;
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_SHARED_KEY, key);
    if (!started) {
        server.SetSharedKey(key, ServerConstants::SHARED_KEY_HEX());
        started = server.Start(0);
    }
    return server;
}

const std::string& Key() {
    static const std::string key = RandomKey();
    return key;
}

void PrepareApp(const std::string& baseURL, bool encrypted) {
    Engine::Runtime::Reset();
    Engine::Log::Clear();
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_SHARED_KEY, Key());
    auto app = AppContent::Instance();
    app->Environment = baseURL;
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    user->SetGMT("G-1");
    user->SetEmailHash("E-1");
    app->SetUserData(user);
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Launch = Make<Vexlo::Lotto::Data::LaunchVO>();
    app->AppData->Launch->ResponseEncryption = encrypted;
}

std::string PlainURL(const std::string& base, int cb, int gameId, int requestId) {
    return base + "api/2.0/lotto/play-tile?cb=" + std::to_string(cb) +
           "&gmt=G-1&emh=E-1&tileId=12&gameId=" + std::to_string(gameId) +
           "&loadDate=06%2F15%2F2020%2013%3A00%3A00&requestId=" + std::to_string(requestId);
}

// Each run makes 1,000 queued calls through the service and the same 1,000 requests bare, in turns,
// so both see the same load; the benchmark's time is the services'.
void BM_QueuedPlayTileCalls(benchmark::State& state) {
    const bool encrypted = state.range(0) != 0;
    auto& server = BenchServer(Key());
    server.SetOptions({encrypted, false, true});
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    auto tile = Make<Vexlo::Lotto::Data::PathDataVO>(12, "Tile", "logo.png", "landscape", false);
    BenchSupport::BareMulti bare, bareParsed(true);
    int valid = 0, bareFailed = 0, cb = 0, requestId = 0;
    uint64_t frames = 0;
    BenchSupport::Stopwatch serviceTime, bareTime, parsedTime;
    bool bareFirst = false;
    auto runBare = [&] {
        bareTime.Start();
        for (int i = 0; i < kCalls; ++i)
            bareFailed += !bare.Get(PlainURL(server.BaseURL(), cb++, i, ++requestId));
        bareTime.Stop();
        parsedTime.Start();
        for (int i = 0; i < kCalls; ++i)
            bareFailed += !bareParsed.Get(PlainURL(server.BaseURL(), cb++, i, ++requestId));
        parsedTime.Stop();
    };
    for (auto _ : state) {
        PrepareApp(server.BaseURL(), encrypted);
        if (bareFirst) runBare();
        serviceTime.Start();
        int done = 0;
        for (int i = 0; i < kCalls; ++i) {
            auto svc = Make<Vexlo::Lotto::Net::PlayTileService>(tile, i, "06/15/2020 13:00:00");
            svc->Call(
                [&, svc = svc.get()](Engine::Object*, const auto&) {
                    ++done;
                    valid += svc->IsValidResponse();
                },
                [&](Engine::Object*, const auto&) { ++done; });
        }
        const uint64_t firstFrame = Engine::Time::frameCount();
        while (done < kCalls) {
            Engine::WebRequest::WaitForNetwork(0.01);
            Engine::Runtime::Step(0);
        }
        frames += Engine::Time::frameCount() - firstFrame;
        state.SetIterationTime(serviceTime.Stop());
        if (!bareFirst) runBare();
        bareFirst = !bareFirst;
        server.Http().ClearReceived();
    }
    if (valid != static_cast<int>(state.iterations()) * kCalls) state.SkipWithError("a call was not valid");
    if (bareFailed != 0) state.SkipWithError("a bare request failed");
    BenchSupport::ReportAgainstBaseline(state, serviceTime, bareTime, kCalls);
    BenchSupport::ReportAgainstSecondBaseline(state, serviceTime, parsedTime, kCalls, "parsed");
    // Two is the least: the answer is read in one frame and handled, with the next call sent, in the next.
    state.counters["frames_per_call"] =
        static_cast<double>(frames) / (static_cast<double>(state.iterations()) * kCalls);
    Engine::Runtime::Reset();
}
// A repetition's halves run a fifth of a second apart, and this machine's speed swings over seconds: a
// longer repetition averages more of those swings into its ratio.
BENCHMARK(BM_QueuedPlayTileCalls)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("encrypted")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace
