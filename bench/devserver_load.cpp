// The local game server under hostile load: how long a normal GET waits while 1,000 clients hold
// connections open without sending anything (goal: within 100 ms), while 2,000 clients trickle a
// byte every 1.5 s into their requests' headers or bodies (goal: within 100 ms; past the thread
// bound, 2,100 of them, a GET once their deadlines cut them off), and how much the process's
// resident memory grows while a client posts 512 MiB, declared and chunked (goal: within 64 MB;
// status 0 is a connection the server closed on a chunked body).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/Server.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::DevServer::ReceivedRequest;
using Vexlo::DevServer::Server;

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void BM_GetBehindIdleConnections(benchmark::State& state) {
    Server server;
    server.Route("ping", [](const ReceivedRequest&) { return Answer::Json("pong"); });
    if (!server.Start()) {
        state.SkipWithError("cannot start the server");
        return;
    }
    const int idle = static_cast<int>(state.range(0));
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int> fds;
        for (int i = 0; i < idle; ++i) {
            const int fd = Connect(server.Port());
            if (fd >= 0) fds.push_back(fd);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(120, 0);
        auto res = client.Get("/ping");
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worstMs = std::max(worstMs, ms);
        state.PauseTiming();
        if (!res || res->body != "pong") state.SkipWithError("the GET was not answered");
        for (const int fd : fds)
            close(fd);
        state.ResumeTiming();
        if (fds.size() != static_cast<size_t>(idle)) state.SkipWithError("not every idle client connected");
    }
    state.counters["idle_connections"] = idle;
    state.counters["worst_get_ms"] = worstMs;
    server.Stop();
}
BENCHMARK(BM_GetBehindIdleConnections)
    ->Arg(14)
    ->Arg(60)
    ->Arg(1000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Clients each sending a byte every 1.5 s into a request, half into the headers, half into a body
// of 1,000 bytes declared; a GET is timed 2 s into the trickle and again 8 s into it, past the
// request deadlines. The trickle ends after 10 s.
void BM_GetBehindSlowSenders(benchmark::State& state) {
    Server server;
    server.Route("ping", [](const ReceivedRequest&) { return Answer::Json("pong"); });
    server.Route("upload", [](const ReceivedRequest&) { return Answer::Json("{}"); });
    if (!server.Start()) {
        state.SkipWithError("cannot start the server");
        return;
    }
    const int slow = static_cast<int>(state.range(0));
    double duringMs = 0, afterMs = 0;
    size_t closed = 0;
    const auto timedGet = [&]() {
        const auto start = std::chrono::steady_clock::now();
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(60, 0);
        auto res = client.Get("/ping");
        if (!res || res->body != "pong") state.SkipWithError("the GET was not answered");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        std::vector<int> fds;
        for (int i = 0; i < slow; ++i) {
            const int fd = Connect(server.Port());
            if (fd < 0) continue;
            const std::string start =
                i % 2 ? "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n"
                      : "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
            send(fd, start.data(), start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            fds.push_back(fd);
        }
        if (fds.size() != static_cast<size_t>(slow)) state.SkipWithError("not every slow client connected");
        std::vector<bool> open(fds.size(), true);
        std::atomic<bool> stop{false};
        const auto trickleStart = std::chrono::steady_clock::now();
        std::thread trickle([&] {
            const auto end = trickleStart + std::chrono::seconds(10);
            while (!stop && std::chrono::steady_clock::now() < end) {
                for (size_t i = 0; i < fds.size(); ++i) {
                    // What the server answered (a 400) is read and dropped, up to its closing.
                    char buffer[1024];
                    ssize_t n = 0;
                    while (open[i] && (n = recv(fds[i], buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
                    }
                    if (n == 0 || (n < 0 && errno != EAGAIN)) open[i] = false;
                    if (open[i] && send(fds[i], "s", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
                        open[i] = false;
                }
                for (int w = 0; w < 15 && !stop; ++w)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        std::this_thread::sleep_until(trickleStart + std::chrono::seconds(2));
        duringMs = timedGet();
        std::this_thread::sleep_until(trickleStart + std::chrono::seconds(8));
        afterMs = timedGet();
        stop = true;
        trickle.join();
        closed = static_cast<size_t>(std::count(open.begin(), open.end(), false));
        for (const int fd : fds)
            close(fd);
    }
    state.counters["slow_senders"] = slow;
    state.counters["get_during_ms"] = duringMs;
    state.counters["get_after_deadlines_ms"] = afterMs;
    state.counters["cut_off"] = static_cast<double>(closed);
    server.Stop();
}
BENCHMARK(BM_GetBehindSlowSenders)
    ->Arg(2000)
    ->Arg(2100)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_HugePost(benchmark::State& state) {
    const bool chunked = state.range(0) != 0;
    constexpr size_t kTotal = size_t{512} << 20;
    Server server;
    server.Route("upload", [](const ReceivedRequest&) { return Answer::Json("{}"); });
    if (!server.Start()) {
        state.SkipWithError("cannot start the server");
        return;
    }
    const std::string chunk(64 << 10, 'x');
    double growthMB = 0;
    int status = 0;
    for (auto _ : state) {
        const double before = ResidentMB();
        httplib::Client client("127.0.0.1", server.Port());
        client.set_write_timeout(120, 0);
        client.set_read_timeout(120, 0);
        auto provideChunked = [&](size_t offset, httplib::DataSink& sink) {
            if (offset >= kTotal) {
                sink.done();
                return true;
            }
            return sink.write(chunk.data(), std::min(chunk.size(), kTotal - offset));
        };
        auto provideDeclared = [&](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(chunk.data(), std::min(chunk.size(), length));
        };
        auto res =
            chunked
                ? client.Post("/upload", httplib::ContentProviderWithoutLength(provideChunked), "text/plain")
                : client.Post("/upload", kTotal, httplib::ContentProvider(provideDeclared), "text/plain");
        status = res ? res->status : 0;
        growthMB = std::max(growthMB, ResidentMB() - before);
    }
    // A declared length over the bound is refused before it is read; a chunked one is dropped as it
    // comes until the server stops reading and closes, so its client may see the connection go
    // instead of the 413.
    if (status != 413 && (status != 0 || !chunked)) state.SkipWithError("the huge post was not refused");
    state.counters["status"] = status;
    state.counters["resident_growth_MB"] = growthMB;
    server.Stop();
}
BENCHMARK(BM_HugePost)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
