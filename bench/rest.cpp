// Queued REST calls against the loopback server, beside plain libcurl making the same requests.
// Both run sequentially over one kept-alive connection; the ratio of their items per second is the
// cost of the service layer: frames, update handles, URL building, judging and events.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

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

size_t Discard(char*, size_t size, size_t n, void* sink) {
    static_cast<std::string*>(sink)->append(size * n, ' ');
    return size * n;
}

void BM_QueuedRESTCalls(benchmark::State& state) {
    auto& server = BenchServer();
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        Engine::Runtime::Reset();
        Engine::Log::Clear();
        int done = 0;
        for (int i = 0; i < kCalls; ++i) {
            auto svc = Make<BenchService>(server.BaseURL(), i);
            svc->Call([&](Engine::Object*, const auto&) { ++done; },
                      [&](Engine::Object*, const auto&) { ++done; });
        }
        while (done < kCalls) {
            Engine::WebRequest::WaitForNetwork(0.01);
            Engine::Runtime::Step(0);
        }
        server.ClearReceived();
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_QueuedRESTCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCurlSameRequests(benchmark::State& state) {
    auto& server = BenchServer();
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    int requestId = 0, cb = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            body.clear();
            const std::string url = PlainURL(server.BaseURL(), cb, i, ++requestId);
            cb += 2;
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_perform(easy);
        }
        server.ClearReceived();
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_PlainCurlSameRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
