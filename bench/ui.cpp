// Cost of a frame of a screen with 500 controls (buttons with labels) in 50 rows of a column of
// layout groups: the layout pass, a tap's hit test through the event system, and canvas-group fades
// of the rows. BM_Frame500Controls is one whole frame per iteration (fades, a press or a release,
// the layout pass); the others time the layout pass and the hit test alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr int kRows = 50;
constexpr int kPerRow = 10;

// The screen under test. Its click callbacks hold the address of this object, so it must stay
// where it was built, and alive, for as long as a button can fire.
struct Screen500 {
    std::vector<std::shared_ptr<CanvasGroup>> fades;
    int clicks = 0;
    std::shared_ptr<SceneObject> canvas;

    Screen500() {
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto column = SceneObject::CreateWithTransform<RectTransform>("Column", canvas->transform());
        // The 49 gaps of 2 units take 98 of the 780, which leaves 682 for the 50 rows. Changing
        // these sizes can move the buttons away from the fixed tap point used below.
        std::dynamic_pointer_cast<RectTransform>(column->transform())->SetSizeDelta({1200, 780});
        column->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
        for (int r = 0; r < kRows; ++r) {
            auto row = SceneObject::CreateWithTransform<RectTransform>("Row" + std::to_string(r),
                                                                       column->transform());
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
            // One group per row, so a fade sets 50 alphas rather than one for each of the 500
            // buttons.
            fades.push_back(row->AddComponent<CanvasGroup>());
            for (int c = 0; c < kPerRow; ++c) {
                auto b = SceneObject::CreateWithTransform<RectTransform>("Button" + std::to_string(c),
                                                                         row->transform());
                b->AddComponent<Image>();
                auto button = b->AddComponent<Button>();
                button->onClick.Add(canvas.get(), [this] { ++clicks; });
                auto label = SceneObject::CreateWithTransform<RectTransform>("Label", b->transform());
                label->AddComponent<Label>()->SetText("Play");
                // Keeps the label, which lies over its button, from being the target of the hit
                // test.
                label->GetComponent<Label>()->SetRaycastTarget(false);
            }
        }
        // Runs one frame up front, so that first-frame work is not timed.
        Runtime::Step(1.0 / 60);
    }
};

void BM_Frame500Controls(benchmark::State& state) {
    // Clears what an earlier benchmark left before the screen is built. The closing Reset runs
    // while the screen still exists, since locals are destroyed after it.
    Runtime::Reset();
    Screen500 screen;
    const Vector2 tap{645, 405};  // inside a button, off the rows' spacing
    int64_t frame = 0;
    for (auto _ : state) {
        // Climbs from 0 to 59/60 and drops back to 0, so the value differs from one frame to the
        // next and no SetAlpha repeats the last.
        const float alpha = static_cast<float>(frame % 60) / 60.0f;
        for (auto& g : screen.fades)
            g->SetAlpha(alpha);
        // Even frames press and odd frames release at the same point, so a full tap takes two
        // frames: 1,000 frames can give at most 500 clicks.
        if (frame % 2 == 0)
            EventSystem::FeedPointerDown(tap);
        else
            EventSystem::FeedPointerUp(tap);
        Runtime::Step(1.0 / 60);
        ++frame;
    }
    // Shows whether the taps reached a button; 0 over a long run means the tap point no longer
    // hits one.
    state.counters["clicks"] = screen.clicks;
    state.SetItemsProcessed(state.iterations());
    Runtime::Reset();
}
BENCHMARK(BM_Frame500Controls)->Unit(benchmark::kMicrosecond);

void BM_HitTest500Controls(benchmark::State& state) {
    Runtime::Reset();
    Screen500 screen;
    // No frame is stepped in the loop, so each test meets the layout the constructor left.
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::ObjectAt({645, 405}));
    Runtime::Reset();
}
BENCHMARK(BM_HitTest500Controls)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass500Controls(benchmark::State& state) {
    Runtime::Reset();
    Screen500 screen;
    // Nothing changes between passes, so this times laying out a tree that is already in place.
    for (auto _ : state)
        LayoutRebuilder::LayoutAll();
    Runtime::Reset();
}
BENCHMARK(BM_LayoutPass500Controls)->Unit(benchmark::kMicrosecond);

void BM_Fade50Groups(benchmark::State& state) {
    Runtime::Reset();
    Screen500 screen;
    int64_t frame = 0;
    for (auto _ : state) {
        // The same ramp as in the whole-frame benchmark, but without Step, so neither layout nor
        // input is part of the time.
        const float alpha = static_cast<float>(frame++ % 60) / 60.0f;
        for (auto& g : screen.fades)
            g->SetAlpha(alpha);
        benchmark::DoNotOptimize(CanvasGroup::AlphaOf(*screen.canvas));
    }
    Runtime::Reset();
}
BENCHMARK(BM_Fade50Groups)->Unit(benchmark::kMicrosecond);

}  // namespace
