#pragma once

// The baseline of the service benchmarks: plain libcurl on one multi handle, one request at a time,
// one easy handle reused, so its connection stays open. Nothing else runs: no frames, no parsing of
// headers, no judging. What a service call costs beyond this is the price of the layers above.
// Made with `parsedURLs`, it hands libcurl each URL already parsed (a CURLU), as the web requests
// do: the strongest plain program for the same calls.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <time.h>

#include <chrono>
#include <string>

namespace BenchSupport {

class BareMulti {
public:
    explicit BareMulti(bool parsedURLs = false) : m_Parsed(parsedURLs) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        m_Easy = curl_easy_init();
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, &m_Body);
        curl_easy_setopt(m_Easy, CURLOPT_NOPROXY, "127.0.0.1");
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    }
    ~BareMulti() {
        curl_easy_cleanup(m_Easy);
        if (m_URL) curl_url_cleanup(m_URL);
        curl_multi_cleanup(m_Multi);
    }
    BareMulti(const BareMulti&) = delete;
    BareMulti& operator=(const BareMulti&) = delete;

    // One GET, driven to its end; false when it failed.
    bool Get(const std::string& url) {
        m_Body.clear();
        if (m_Parsed) {
            if (!m_URL) m_URL = curl_url();
            if (curl_url_set(m_URL, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
            curl_easy_setopt(m_Easy, CURLOPT_CURLU, m_URL);
        } else {
            curl_easy_setopt(m_Easy, CURLOPT_URL, url.c_str());
        }
        curl_multi_add_handle(m_Multi, m_Easy);
        int running = 1;
        while (true) {
            curl_multi_perform(m_Multi, &running);
            if (running == 0) break;
            curl_multi_poll(m_Multi, nullptr, 0, 10, nullptr);
        }
        bool ok = false;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_Multi, &left))
            if (msg->msg == CURLMSG_DONE) ok = msg->data.result == CURLE_OK;
        curl_multi_remove_handle(m_Multi, m_Easy);
        benchmark::DoNotOptimize(m_Body.data());
        return ok && !m_Body.empty();
    }

private:
    static size_t Collect(char* data, size_t size, size_t n, void* sink) {
        static_cast<std::string*>(sink)->append(data, size * n);
        return size * n;
    }

    bool m_Parsed = false;
    CURLM* m_Multi = nullptr;
    CURL* m_Easy = nullptr;
    CURLU* m_URL = nullptr;  // the parsed URL of the call, with parsedURLs
    std::string m_Body;
};

// Wall-clock and main-thread CPU time of a stretch of work, summed over the runs. The CPU time shows
// the layers' own work apart from the waits for the server, which a busy machine stretches.
class Stopwatch {
public:
    void Start() {
        m_Wall = std::chrono::steady_clock::now();
        m_Cpu = ThreadSeconds();
    }
    // Ends the stretch; returns its wall-clock seconds.
    double Stop() {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Wall).count();
        wallSeconds += wall;
        cpuSeconds += ThreadSeconds() - m_Cpu;
        return wall;
    }

    double wallSeconds = 0;
    double cpuSeconds = 0;

private:
    static double ThreadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point m_Wall;
    double m_Cpu = 0;
};

// Per-call times of the service and of the baseline, and their ratio (baseline time over service
// time: 1 means the service layer costs nothing, 0.8 that a call takes 1.25 times the bare one).
inline void ReportAgainstBaseline(benchmark::State& state, const Stopwatch& service, const Stopwatch& bare,
                                  int callsPerRun) {
    const double calls = static_cast<double>(state.iterations()) * callsPerRun;
    state.counters["us_per_call"] = service.wallSeconds / calls * 1e6;
    state.counters["bare_us_per_call"] = bare.wallSeconds / calls * 1e6;
    state.counters["ratio"] = service.wallSeconds > 0 ? bare.wallSeconds / service.wallSeconds : 0;
    state.counters["cpu_us_per_call"] = service.cpuSeconds / calls * 1e6;
    state.counters["bare_cpu_us_per_call"] = bare.cpuSeconds / calls * 1e6;
    state.counters["cpu_ratio"] = service.cpuSeconds > 0 ? bare.cpuSeconds / service.cpuSeconds : 0;
    state.SetItemsProcessed(static_cast<int64_t>(calls));
}

// The same against a second, stronger baseline, its counters beside the first one's under `name`.
inline void ReportAgainstSecondBaseline(benchmark::State& state, const Stopwatch& service,
                                        const Stopwatch& bare, int callsPerRun, const std::string& name) {
    const double calls = static_cast<double>(state.iterations()) * callsPerRun;
    state.counters[name + "_us_per_call"] = bare.wallSeconds / calls * 1e6;
    state.counters[name + "_cpu_us_per_call"] = bare.cpuSeconds / calls * 1e6;
    state.counters[name + "_ratio"] = service.wallSeconds > 0 ? bare.wallSeconds / service.wallSeconds : 0;
    state.counters[name + "_cpu_ratio"] = service.cpuSeconds > 0 ? bare.cpuSeconds / service.cpuSeconds : 0;
}

}  // namespace BenchSupport
