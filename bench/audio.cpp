// Cost of playing sounds through the audio manager: a one-shot sound taken from the warm pool and
// recycled, and a frame with many sounds playing (each checks its source once a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioManager.h"

using Tarsil::Audio::AudioElement;
using Tarsil::Audio::AudioManager;

namespace {

// A PCM WAV header for so many seconds of 8 kHz mono 16-bit sound; the samples are not needed.
std::shared_ptr<Engine::AudioClip> Clip(double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * 8000);
    std::vector<uint8_t> b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    tag("RIFF");
    le(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(8000, 4);
    le(16000, 4);
    le(2, 2);
    le(16, 2);
    tag("data");
    le(frames * 2, 4);
    b.resize(b.size() + frames * 2, 0);
    return Make<Engine::AudioClip>(std::move(b), Engine::AudioType::WAV, false, false, false);
}

}  // namespace

// Play, stop and the frame that recycles the element: the pool never grows after the first take.
static void BM_OneShotFromTheWarmPool(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto manager = AudioManager::Create();
    auto clip = Clip(0.5);
    Engine::Runtime::Step(0);
    for (auto _ : state) {
        auto e = manager->Play(clip, -1, 1, 0);
        e->Stop();
        Engine::Runtime::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(e.get());
    }
    state.SetItemsProcessed(state.iterations());
    manager->Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(BM_OneShotFromTheWarmPool);

// One frame with so many endless sounds playing.
static void BM_FrameWithPlayingSounds(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto manager = AudioManager::Create();
    auto clip = Clip(10);
    std::vector<std::shared_ptr<AudioElement>> playing;
    for (int64_t i = 0; i < state.range(0); ++i)
        playing.push_back(manager->Play(clip, static_cast<int32_t>(i % 4), -1, 0));
    Engine::Runtime::Step(0);
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    manager->Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithPlayingSounds)->Arg(10)->Arg(100);
