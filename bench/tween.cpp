// Cost of the tween step with 10,000 tweens running at once. Each item is one tween advanced by
// one frame, so the inverse of items_per_second is the cost per tween per frame.
//
// The float benchmarks carry their own baseline, measured in the same run: the same 10,000 values
// eased inline (OutQuad) and stored, with nothing else around. The counters give the cost per
// tween (tween_ns), the baseline's per value (baseline_ns) and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

constexpr int kTweens = 10000;
constexpr int64_t kFrameNs = 16666667;

float Duration(int i) {
    return 1.0f + static_cast<float>(i) * 1e-4f;
}

// Nanoseconds per value for one frame of the inline loop: the median of several samples. Like a
// tween, it writes each value through a pointer to it.
double BaselineNanoseconds() {
    std::vector<float> values(kTweens);
    std::vector<float*> fields(kTweens);
    std::vector<double> durations(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        fields[i] = &values[i];
        durations[i] = static_cast<double>(Duration(i)) * 1e9;
    }
    int64_t clock = 0;
    constexpr int kFrames = 200;
    std::vector<double> samples;
    for (int sample = 0; sample < 7; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            clock = (clock + kFrameNs) % 1000000000;  // stays within every value's first loop
            const double elapsed = static_cast<double>(clock);
            for (int i = 0; i < kTweens; ++i) {
                const double t = elapsed / durations[i];
                *fields[i] = static_cast<float>(-t * (t - 2));
            }
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        samples.push_back(took.count() / (kFrames * kTweens));
    }
    benchmark::DoNotOptimize(values.data());
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Runs frames of 1/60 s for the benchmark; with a baseline, reports them against it.
void RunFrames(benchmark::State& state, bool withBaseline) {
    Runtime::Step(1.0 / 60.0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * kTweens);
    if (!withBaseline) return;
    const double perTween = took.count() / static_cast<double>(state.iterations() * kTweens);
    const double baseline = BaselineNanoseconds();
    state.counters["tween_ns"] = perTween;
    state.counters["baseline_ns"] = baseline;
    state.counters["ratio"] = perTween / baseline;
}

// The values the field tweens write, owned by an object that guards them.
struct Values : Object {
    std::vector<float> v = std::vector<float>(kTweens);
};

}  // namespace

// Float fields written in place.
static void BM_Frame10000FloatFieldTweens(benchmark::State& state) {
    Runtime::Reset();
    auto values = Make<Values>();
    for (int i = 0; i < kTweens; ++i)
        Tweens::To(values, &values->v[i], 1.0f, Duration(i))->SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, true);
    benchmark::DoNotOptimize(values->v.data());
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000FloatFieldTweens)->Unit(benchmark::kMicrosecond);

// Floats through a getter and a setter.
static void BM_Frame10000FloatTweens(benchmark::State& state) {
    Runtime::Reset();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, Duration(i))
            ->SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, true);
    benchmark::DoNotOptimize(values.data());
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000FloatTweens)->Unit(benchmark::kMicrosecond);

static void BM_Frame10000AnchoredMoves(benchmark::State& state) {
    Runtime::Reset();
    std::vector<std::shared_ptr<UI::RectTransform>> rects;
    for (int i = 0; i < kTweens; ++i) {
        auto o = SceneObject::CreateWithTransform<UI::RectTransform>("r");
        auto rect = std::dynamic_pointer_cast<UI::RectTransform>(o->transform());
        MoveAnchored(rect, {100, 200}, Duration(i))->SetLoops(-1, LoopType::Yoyo);
        rects.push_back(rect);
    }
    RunFrames(state, false);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000AnchoredMoves)->Unit(benchmark::kMicrosecond);

// 2,500 sequences of four tweens each (two appended, one joined, one inserted) and a callback.
static void BM_Frame10000TweensIn2500Sequences(benchmark::State& state) {
    Runtime::Reset();
    std::vector<float> values(kTweens);
    int calls = 0;
    auto tween = [&](int i) {
        float* v = &values[i];
        return Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f);
    };
    for (int i = 0; i < kTweens; i += 4) {
        Tweens::NewSequence()
            ->Append(tween(i))
            ->Join(tween(i + 1))
            ->Append(tween(i + 2))
            ->Insert(0.25f, tween(i + 3))
            ->InsertCallback(0.5f, [&calls] { ++calls; })
            ->SetLoops(-1, LoopType::Restart);
    }
    RunFrames(state, false);
    benchmark::DoNotOptimize(calls);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000TweensIn2500Sequences)->Unit(benchmark::kMicrosecond);

// The same frame without tweens, to tell the tween step's share from the engine's own.
static void BM_Frame10000ObjectsWithoutTweens(benchmark::State& state) {
    Runtime::Reset();
    for (int i = 0; i < kTweens; ++i)
        SceneObject::CreateWithTransform<UI::RectTransform>("r");
    RunFrames(state, false);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000ObjectsWithoutTweens)->Unit(benchmark::kMicrosecond);
