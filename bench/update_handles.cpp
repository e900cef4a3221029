// Cost of the frame loop with many update handles, and of scheduling and cancelling a call.
//
// The frame benchmarks carry their own baseline, measured in the same run: 1,000 calls of bare
// std::function callbacks, the least a frame that calls something per handle could cost. The
// counters give the frame (frame_us), the baseline (baseline_us) and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/UpdateHandle.h"

using Tarsil::DelayedExecution::UpdateHandle;

namespace {

constexpr int kHandles = 1000;

// Microseconds for one pass over 1,000 std::function callbacks: the median of several samples.
double BaselineMicroseconds() {
    int counter = 0;
    std::vector<std::function<void()>> calls;
    for (int i = 0; i < kHandles; ++i)
        calls.emplace_back([&counter] { ++counter; });
    constexpr int kPasses = 2000;
    std::vector<double> samples;
    for (int sample = 0; sample < 7; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (auto& call : calls)
                call();
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        samples.push_back(took.count() / kPasses);
    }
    benchmark::DoNotOptimize(counter);
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Runs frames of 1/60 s for the benchmark and reports them against the baseline.
void RunFrames(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    const double frame = took.count() / static_cast<double>(state.iterations());
    const double baseline = BaselineMicroseconds();
    state.counters["frame_us"] = frame;
    state.counters["baseline_us"] = baseline;
    state.counters["ratio"] = frame / baseline;
    state.SetItemsProcessed(state.iterations() * kHandles);
}

template <typename Setup>
void FrameWithHandles(benchmark::State& state, Setup setup) {
    Engine::Runtime::Reset();
    std::vector<std::shared_ptr<UpdateHandle>> handles;
    for (int i = 0; i < kHandles; ++i) {
        auto h = UpdateHandle::Create("bench");
        setup(*h);
        handles.push_back(h);
    }
    Engine::Runtime::Step(0);  // every handle begins
    RunFrames(state);
    for (auto& h : handles)
        h->Dispose();
    Engine::Runtime::Reset();
}

}  // namespace

// Handles waiting on a call due in seconds, as services waiting on a time-out do.
static void BM_FrameWith1000HandlesEachWithPendingCall(benchmark::State& state) {
    FrameWithHandles(state, [](UpdateHandle& h) { h.CallLaterSeconds(1e9f, [] {}); });
}
BENCHMARK(BM_FrameWith1000HandlesEachWithPendingCall)->Unit(benchmark::kMicrosecond);

// Handles with nothing scheduled, as queued services are.
static void BM_FrameWith1000IdleHandles(benchmark::State& state) {
    FrameWithHandles(state, [](UpdateHandle&) {});
}
BENCHMARK(BM_FrameWith1000IdleHandles)->Unit(benchmark::kMicrosecond);

// Handles that must tick every frame: a call counted in frames.
static void BM_FrameWith1000HandlesEachCountingFrames(benchmark::State& state) {
    FrameWithHandles(state,
                     [](UpdateHandle& h) { h.CallLaterFrames(std::numeric_limits<uint32_t>::max(), [] {}); });
}
BENCHMARK(BM_FrameWith1000HandlesEachCountingFrames)->Unit(benchmark::kMicrosecond);

// Handles with an update listener, which runs every frame.
static void BM_FrameWith1000HandlesEachWithListener(benchmark::State& state) {
    int calls = 0;
    FrameWithHandles(state, [&calls](UpdateHandle& h) { h.AddOnUpdateCallback([&calls] { ++calls; }); });
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWith1000HandlesEachWithListener)->Unit(benchmark::kMicrosecond);

static void BM_ScheduleAndCancelCall(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto h = UpdateHandle::Create("bench");
    for (auto _ : state) {
        uint32_t id = h->CallLaterSeconds(1.0f, [] {});
        h->CancelCall(id);
        benchmark::DoNotOptimize(id);
    }
    h->Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(BM_ScheduleAndCancelCall);
