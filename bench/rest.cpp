// Queued REST calls against the loopback server, beside bare libcurl multi making the same requests
// in the same run. Both run sequentially over one kept-alive connection; the ratio is the cost of the
// service layer: frames, update handles, URL building, judging and events.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BareMulti.h"
#include "devserver/Server.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "framework/net/RESTService.h"

namespace {

constexpr int kCalls = 1000;

Vexlo::DevServer::Server& BenchServer() {
    static Vexlo::DevServer::Server server;
    if (!server.IsRunning()) {
        server.Start();
        server.Route("api/2.0/bench", [](const Vexlo::DevServer::ReceivedRequest&) {
            return Vexlo::DevServer::Answer::Json(R"({"errorCode":0,"errorDescription":"","value":42})");
        });
    }
    return server;
}

class BenchService : public Tarsil::Net::RESTService {
public:
    BenchService(const std::string& base, int i) {
        SetURL(base + "api/2.0/bench");
        SetShouldUseCacheBusting(true);
        AddParam("gmt", "player-1");
        AddParam("emh", "abc123");
        AddParam("tileId", i);
    }

protected:
    void PreSendHook() override {
        AddParam("requestId", ++s_RequestId);
        ConstructInternalURL();
    }
    static inline int s_RequestId = 0;
};

std::string PlainURL(const std::string& base, int cb, int i, int requestId) {
    return base + "api/2.0/bench?cb=" + std::to_string(cb) +
           "&gmt=player-1&emh=abc123&tileId=" + std::to_string(i) + "&requestId=" + std::to_string(requestId);
}

// Each run makes 1,000 queued calls through the service and the same 1,000 requests bare, in turns,
// so both see the same load; the benchmark's time is the services'.
void BM_QueuedRESTCalls(benchmark::State& state) {
    auto& server = BenchServer();
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    BenchSupport::BareMulti bare;
    int bareFailed = 0, failed = 0, cb = 0, requestId = 0;
    BenchSupport::Stopwatch serviceTime, bareTime;
    bool bareFirst = false;
    auto runBare = [&] {
        bareTime.Start();
        for (int i = 0; i < kCalls; ++i) {
            // The hook rebuilds the URL, so each call takes two cache-buster numbers.
            bareFailed += !bare.Get(PlainURL(server.BaseURL(), cb + 1, i, ++requestId));
            cb += 2;
        }
        bareTime.Stop();
    };
    for (auto _ : state) {
        Engine::Runtime::Reset();
        Engine::Log::Clear();
        if (bareFirst) runBare();
        serviceTime.Start();
        int done = 0;
        for (int i = 0; i < kCalls; ++i) {
            auto svc = Make<BenchService>(server.BaseURL(), i);
            svc->Call([&](Engine::Object*, const auto&) { ++done; },
                      [&](Engine::Object*, const auto&) {
                          ++done;
                          ++failed;
                      });
        }
        while (done < kCalls) {
            Engine::WebRequest::WaitForNetwork(0.01);
            Engine::Runtime::Step(0);
        }
        state.SetIterationTime(serviceTime.Stop());
        if (!bareFirst) runBare();
        bareFirst = !bareFirst;
        server.ClearReceived();
    }
    if (failed != 0) state.SkipWithError("a call failed");
    if (bareFailed != 0) state.SkipWithError("a bare request failed");
    BenchSupport::ReportAgainstBaseline(state, serviceTime, bareTime, kCalls);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_QueuedRESTCalls)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
