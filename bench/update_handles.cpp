// Cost of the frame loop with many update handles, and of scheduling and cancelling a call.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/UpdateHandle.h"

using Tarsil::DelayedExecution::UpdateHandle;

static void BM_FrameWith1000HandlesEachWithPendingCall(benchmark::State& state) {
    Engine::Runtime::Reset();
    std::vector<std::shared_ptr<UpdateHandle>> handles;
    for (int i = 0; i < 1000; ++i) {
        auto h = UpdateHandle::Create("bench");
        h->CallLaterSeconds(1e9f, [] {});
        handles.push_back(h);
    }
    Engine::Runtime::Step(0);  // every handle begins
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
    for (auto& h : handles)
        h->Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWith1000HandlesEachWithPendingCall)->Unit(benchmark::kMicrosecond);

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
