// Cost of the tween step with 10,000 tweens running at once. Each item is one tween advanced by
// one frame, so the inverse of items_per_second is the cost per tween per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {
constexpr int kTweens = 10000;
}

static void BM_Frame10000FloatTweens(benchmark::State& state) {
    Runtime::Reset();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 1.0f + i * 1e-4f)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000FloatTweens)->Unit(benchmark::kMicrosecond);

static void BM_Frame10000AnchoredMoves(benchmark::State& state) {
    Runtime::Reset();
    std::vector<std::shared_ptr<UI::RectTransform>> rects;
    for (int i = 0; i < kTweens; ++i) {
        auto o = SceneObject::CreateWithTransform<UI::RectTransform>("r");
        auto rect = std::dynamic_pointer_cast<UI::RectTransform>(o->transform());
        MoveAnchored(rect, {100, 200}, 1.0f + i * 1e-4f)->SetLoops(-1, LoopType::Yoyo);
        rects.push_back(rect);
    }
    Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kTweens);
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
    Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kTweens);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000TweensIn2500Sequences)->Unit(benchmark::kMicrosecond);

// The same frame without tweens, to tell the tween step's share from the engine's own.
static void BM_Frame10000ObjectsWithoutTweens(benchmark::State& state) {
    Runtime::Reset();
    for (int i = 0; i < kTweens; ++i)
        SceneObject::CreateWithTransform<UI::RectTransform>("r");
    Runtime::Step(1.0 / 60.0);
    for (auto _ : state)
        Runtime::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kTweens);
    Runtime::Reset();
}
BENCHMARK(BM_Frame10000ObjectsWithoutTweens)->Unit(benchmark::kMicrosecond);
