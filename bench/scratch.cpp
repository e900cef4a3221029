// Cost of a drag event over a 7-of-15 scratch card whose foreground is 1024 x 1024: the brush stamp,
// the whole-mask write and upload that every event makes, and the test of the pointer against the
// card's 22 cells. BM_ScratchStamp is the bare stamp, the baseline of BM_ScratchDragEvent.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"

using namespace Engine;
using namespace Engine::UI;
using Vexlo::Lotto::Scratch::ScratchAreaControl;

namespace {

std::shared_ptr<Texture2D> Filled(int w, int h, uint8_t alpha) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(
        std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), Color32(255, 255, 255, alpha)));
    return t;
}

// The card's scratch area (1340 x 820 layout units over a 1024 x 1024 foreground), a round 48-pixel
// brush, and 22 cells laid out as the card lays them out: a row of 7 over a 5 x 3 grid.
struct Card {
    std::shared_ptr<SceneObject> canvas;
    std::vector<std::shared_ptr<RectTransform>> cells;
    std::unique_ptr<ScratchAreaControl> mask;

    Card() {
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto brush = std::make_shared<Texture2D>(48, 48);
        std::vector<Color32> round;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                round.emplace_back(255, 255, 255, (x - 24) * (x - 24) + (y - 24) * (y - 24) <= 576 ? 255 : 0);
        brush->SetPixels32(round);
        mask = std::make_unique<ScratchAreaControl>(std::make_shared<Material>(), brush,
                                                    Filled(1024, 1024, 255), Rect(-670, -410, 1340, 820));
        auto add = [&](Vector2 at, Vector2 size) {
            auto o = SceneObject::CreateWithTransform<RectTransform>("Cell", canvas->transform());
            auto rect = std::dynamic_pointer_cast<RectTransform>(o->transform());
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(at);
            cells.push_back(rect);
        };
        for (int i = 0; i < 7; ++i)
            add({-486.0f + 162.0f * i, 300}, {150, 110});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                add({-400.0f + 200.0f * c, 120.0f - 180.0f * r}, {190, 170});
        Runtime::Step(1.0 / 60);
    }
    // A drag from left to right across the area, one point per event.
    static Vector2 Point(int64_t i) {
        return {static_cast<float>(i % 1300) - 650.0f, static_cast<float>((i / 1300) % 800) - 400.0f};
    }
};

void BM_ScratchDragEvent(benchmark::State& state) {
    Card card;
    int64_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Vector2 p = Card::Point(i++);
        card.mask->Scratch(p);
        // The screen point of the local point (the canvas fills a 1920 x 1080 screen here).
        const Vector2 screen{p.x + 960.0f, p.y + 540.0f};
        for (const auto& cell : card.cells)
            if (RectTransformUtility::RectangleContainsScreenPoint(*cell, screen)) {
                ++hits;
                break;
            }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ScratchDragEvent);

void BM_ScratchStamp(benchmark::State& state) {
    Card card;
    int64_t i = 0;
    for (auto _ : state)
        card.mask->Stamp(Card::Point(i++));
    benchmark::DoNotOptimize(card.mask->MaskColors().data());
}
BENCHMARK(BM_ScratchStamp);

}  // namespace
