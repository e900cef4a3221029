// Frames of a five-reel slot machine (3 visible rows, 40-symbol strips over one sheet): the reels at
// full speed, the same reels through a win sequence (three lines faded in and out, their symbols
// pulsed), and an idle machine's frame as the baseline. BM_SlotReelStepAllocations counts the heap
// allocations of the steps themselves, which recycle their images and allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "games/instantwin/slots/SlotMachinePayLine.h"
#include "games/instantwin/slots/SlotMachineReel.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

namespace {
// Constant-initialised to 0, so allocations made while other globals are being constructed already
// find a valid counter. It only ever grows, so readers take the difference between two loads.
std::atomic<uint64_t> s_Allocations{0};
}  // namespace

// Every allocation of the program counts; the benchmarks read the difference over what they time.
// Not inlined: g++ would otherwise pair the inlined malloc with the library's delete and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Relaxed order is enough: the counter guards no other data, and the addition itself stays
    // atomic if several threads allocate.
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form is replaced as well, so that both ways of deleting give the memory from malloc
// back to free.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace Engine;
using namespace Engine::UI;
using Vexlo::Lotto::Game::SlotMachineVO;
using Vexlo::Lotto::Game::SlotReelSpriteSheetVO;
using Vexlo::Lotto::Game::SlotMachine::SlotMachinePayLine;
using Vexlo::Lotto::Game::SlotMachine::SlotMachineReel;

namespace {

constexpr double FRAME = 1.0 / 60.0;

std::shared_ptr<SceneObject> UiObject(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
    return SceneObject::CreateWithTransform<RectTransform>(name, parent ? parent->transform() : nullptr);
}

// A complete five-reel machine with three pay lines, built anew by each benchmark so that no run
// starts from another's state. Construction leaves the reels standing; only SpinUp sets them
// going.
struct Machine {
    std::shared_ptr<SceneObject> canvas;
    std::vector<std::shared_ptr<SlotMachineReel>> reels;
    std::vector<std::shared_ptr<SlotMachinePayLine>> lines;

    Machine() {
        canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        std::string strips;
        for (int r = 0; r < 5; ++r) {
            strips += r ? ",{\"symbols\":[" : "{\"symbols\":[";
            // 7 and 8 share no factor, so each run of eight symbols holds all of 0 to 7 and no two
            // neighbours match. Reel 0 reads 0, 7, 6, 5, 4, 3, 2, 1 and repeats. Its 40 symbols
            // are five whole rounds, so the end (1) also leads on to the start (0). Reel r begins
            // at symbol r.
            for (int i = 0; i < 40; ++i)
                strips += (i ? "," : "") + std::to_string((i * 7 + r) % 8);
            strips += "]}";
        }
        auto machine = Make<SlotMachineVO>(
            "{\"reelCount\":5,\"visibleRowCount\":3,\"imageNames\":[\"a\",\"b\",\"c\",\"d\",\"e\",\"f\","
            "\"g\",\"h\"],"
            "\"reelDefinitions\":[" +
            strips + "]}");
        std::string frames = "{\"frames\":{";
        // Lays the eight frames out as 4 columns by 2 rows of 256-pixel cells: i = 5 gives "f" at
        // x 256, y 256. The keys must match the imageNames above, and the cells exactly fill the
        // 1024 x 512 sheet.
        for (int i = 0; i < 8; ++i)
            frames += std::string(i ? "," : "") + "\"" + static_cast<char>('a' + i) +
                      "\":{\"frame\":{\"x\":" + std::to_string((i % 4) * 256) +
                      ",\"y\":" + std::to_string((i / 4) * 256) + ",\"w\":256,\"h\":256}}";
        frames += "}}";
        auto map = Make<SlotReelSpriteSheetVO>(frames);
        auto sheet = std::make_shared<Texture2D>(1024, 512);
        for (int r = 0; r < 5; ++r) {
            auto root = UiObject("Reel", canvas);
            auto reel = root->AddComponent<SlotMachineReel>();
            reel->LayoutElement = root->AddComponent<LayoutElement>();
            reel->SymbolContainer =
                std::dynamic_pointer_cast<RectTransform>(UiObject("Symbols", root)->transform());
            reel->SymbolCopy = UiObject("SymbolCopy", root)->AddComponent<RawImage>();
            reel->Init(r, machine, sheet, map);
            // Centres the five reels around 0: x runs -432, -216, 0, 216, 432. The pay-line points
            // below use the same formula, so a change of spacing must be made in both places.
            root->transform()->SetLocalPosition({-432.0f + 216.0f * r, 0, 0});
            reels.push_back(reel);
        }
        for (int l = 0; l < 3; ++l) {
            auto root = UiObject("PayLine", canvas);
            auto line = root->AddComponent<SlotMachinePayLine>();
            line->LineFader = root->AddComponent<CanvasGroup>();
            line->LineContainer =
                std::dynamic_pointer_cast<RectTransform>(UiObject("Lines", root)->transform());
            line->DropShadowContainer =
                std::dynamic_pointer_cast<RectTransform>(UiObject("Shadows", root)->transform());
            line->LineCopy = UiObject("LineCopy", root)->AddComponent<Image>();
            line->LineConnectorCopy = UiObject("Dot", root)->AddComponent<Image>();
            std::vector<Vector2> points;
            for (int r = 0; r < 5; ++r)
                points.push_back({-432.0f + 216.0f * r, (static_cast<float>((r + l) % 3) - 1) * 160});
            line->Init(l + 1, Color{1, 0, 0, 1}, points, {l % 3, (l + 1) % 3, l % 3, (l + 1) % 3, l % 3},
                       200);
            lines.push_back(line);
        }
    }
    // The body runs before the members are released, so the runtime is reset while the reels and
    // lines still exist.
    ~Machine() { Engine::Runtime::Reset(); }
    // Starts every reel and runs its run-up, so that the reels step at full speed from here on.
    void SpinUp() {
        for (size_t r = 0; r < reels.size(); ++r)
            reels[r]->Spin(0.15f * static_cast<float>(r), Engine::Tweening::Ease::InBack);
        // 120 frames are two seconds of simulated time. Callers do this before their timing loop,
        // which keeps the run-up out of the result.
        Engine::Runtime::RunFrames(120, FRAME);
    }
};

// SpinUp is not called, so this is the cost of stepping a machine that has been built but never
// spun.
void BM_SlotIdleFrame(benchmark::State& state) {
    Machine machine;
    for (auto _ : state)
        Engine::Runtime::Step(FRAME);
}
BENCHMARK(BM_SlotIdleFrame);

void BM_SlotFrameAtFullSpeed(benchmark::State& state) {
    Machine machine;
    machine.SpinUp();
    for (auto _ : state)
        Engine::Runtime::Step(FRAME);
    state.counters["steps/frame"] = benchmark::Counter(static_cast<double>(machine.reels[0]->StepCount()),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SlotFrameAtFullSpeed);

// The reels are not spun here; the work on top of an idle frame comes from the fades and pulses.
void BM_SlotFrameThroughAWinSequence(benchmark::State& state) {
    Machine machine;
    std::shared_ptr<Engine::Tweening::Sequence> sequence;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 450 == 0) {
            // A fresh sequence every 7.5 s: three lines 2.5 s apart, as the screen builds it.
            state.PauseTiming();
            // The old sequence is stopped before its successor is built, so two sequences never
            // drive the same lines. There is none to stop on the first frame.
            if (sequence) sequence->Kill();
            sequence = Engine::Tweening::Tweens::NewSequence();
            for (size_t l = 0; l < machine.lines.size(); ++l) {
                // The lines start at 1, 3.5 and 6 s. Each fades in for 0.5 s and starts to fade
                // out 1 s after its start, so the last ends at 6 + 1 + 0.5 = 7.5 s, just as the
                // 450 frames run out. Other times need another frame count.
                const float t = 1.0f + 2.5f * static_cast<float>(l);
                sequence->Insert(t, machine.lines[l]->DoFade(1, 0.5f));
                // DOPulse may give back null, in which case that reel adds nothing to the
                // sequence.
                for (size_t r = 0; r < machine.reels.size(); ++r)
                    if (auto pulse = machine.reels[r]->DOPulse(machine.lines[l]->PayLinePoints()[r], 0.5f))
                        sequence->Insert(t, pulse);
                sequence->Insert(t + 1.0f, machine.lines[l]->DoFade(0, 0.5f));
            }
            state.ResumeTiming();
        }
        Engine::Runtime::Step(FRAME);
    }
}
BENCHMARK(BM_SlotFrameThroughAWinSequence);

// Heap allocations per reel step at full speed: the frame loop's own allocations are measured over
// idle frames first and taken off.
void BM_SlotReelStepAllocations(benchmark::State& state) {
    Machine machine;
    // Must be measured before SpinUp: with the reels at rest, the difference over these 600 frames
    // belongs to the frame loop alone.
    const uint64_t idleBefore = s_Allocations.load();
    Engine::Runtime::RunFrames(600, FRAME);
    const double idlePerFrame = static_cast<double>(s_Allocations.load() - idleBefore) / 600.0;
    machine.SpinUp();
    uint64_t steps = 0, allocations = 0, frames = 0;
    for (auto _ : state) {
        uint64_t before = 0;
        for (const auto& reel : machine.reels)
            before += reel->StepCount();
        // Read after the step counts are summed, so that only Step lies between the two loads.
        const uint64_t allocated = s_Allocations.load();
        Engine::Runtime::Step(FRAME);
        allocations += s_Allocations.load() - allocated;
        for (const auto& reel : machine.reels)
            steps += reel->StepCount();
        // The new totals are added before the old are taken off, so the unsigned sum never dips
        // below zero. Five reels going from 100 to 101 steps add 505, then lose 500, leaving 5.
        steps -= before;
        ++frames;
    }
    // Worked out in double because the idle share is an average and can exceed what was counted;
    // the small negative result is then raised to 0 below.
    const double extra = static_cast<double>(allocations) - idlePerFrame * static_cast<double>(frames);
    state.counters["allocations/step"] = steps ? std::max(0.0, extra) / static_cast<double>(steps) : 0.0;
    state.counters["steps"] = static_cast<double>(steps);
}
// A fixed count gives every run the same 100 simulated seconds, instead of a length chosen from
// the measured time.
BENCHMARK(BM_SlotReelStepAllocations)->Iterations(6000);

}  // namespace
