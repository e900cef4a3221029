// Cost of instantiating a layout of 500 scene objects, each with a rect transform, an image or a
// label, and every tenth with a component holding object and component references and a list. Each
// item is one instance built (fields bound, OnCreate run) and destroyed again, so the inverse of
// items_per_second is the cost per instance.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

// Builds a 501-object layout as JSON text and times two things on it: instantiating and destroying
// the whole tree from one loaded prefab, and loading the text into a fresh prefab. Layout puts a
// Links component on each group, with fields that name that group's own items by path, so building
// an instance includes references between objects. The type name registered for Links has to equal
// the one Layout writes.
class Links : public Component {
public:
    std::shared_ptr<SceneObject> Target;
    std::shared_ptr<UI::Label> Caption;
    std::vector<std::shared_ptr<UI::Image>> Icons;
    int32_t Index = 0;
    static void DescribeFields(FieldTable<Links>& f) {
        f.Field("Target", &Links::Target);
        f.Field("Caption", &Links::Caption);
        f.Field("Icons", &Links::Icons);
        f.Field("Index", &Links::Index);
    }
};
const bool kRegistered = ComponentRegistry::Register<Links>("Bench.Links");

// 50 groups of 9 children under one root: 1 + 50 + 450 = 501 objects.
std::string Layout() {
    std::string out =
        R"({"name": "ViewBench_TProc", "transform": {"type": "Engine.UI.RectTransform"}, "children": [)";
    for (int g = 0; g < 50; ++g) {
        const std::string group = fmt::format("Group{}", g);
        // Doubled braces are fmt's escape for a literal JSON brace. For g = 3 the Target text
        // becomes Group3/Item0 and the Caption text Group3/Item1; only g = 0 goes without the
        // leading comma.
        out += fmt::format(R"({}{{"name": "{}", "transform": {{"type": "Engine.UI.RectTransform"}},
            "components": [{{"type": "Bench.Links", "fields": {{"Target": "{}/Item0", "Caption": "{}/Item1",
            "Icons": ["{}/Item0", "{}/Item2", "{}/Item4"], "Index": {}}}}}], "children": [)",
                           g ? "," : "", group, group, group, group, group, group, g);
        for (int c = 0; c < 9; ++c) {
            // Odd items are labels and even ones images, and the group's references rely on it:
            // Caption names Item1, Icons name Items 0, 2 and 4. The image text is an argument and
            // not a format string, so its braces stand single.
            const std::string component =
                c % 2
                    ? fmt::format(
                          R"({{"type": "Engine.UI.Label", "fields": {{"text": "Label {}", "color": "#FFFFFFFF"}}}})",
                          c)
                    : std::string(
                          R"({"type": "Engine.UI.Image", "fields": {"color": [1, 0.5, 0.25, 1], "fillAmount": 0.5}})");
            out += fmt::format(
                R"({}{{"name": "Item{}", "transform": {{"type": "Engine.UI.RectTransform", "fields":
                {{"sizeDelta": [40, 20], "anchoredPosition": [{}, 0]}}}}, "components": [{}]}})",
                c ? "," : "", c, c * 10, component);
        }
        out += "]}";
    }
    return out + "]}";
}

}  // namespace

static void BM_Instantiate500ObjectLayout(benchmark::State& state) {
    Runtime::Reset();
    auto prefab = Make<Prefab>();
    prefab->Load("ViewBench_TProc.prefab", Layout(), nullptr);
    if (prefab->document()->ObjectCount() != 501) state.SkipWithError("the layout is not 501 objects");
    for (auto _ : state) {
        auto root = prefab->Instantiate();
        benchmark::DoNotOptimize(root.get());
        // Destruction is inside the timed loop, so it counts in the figure and trees do not pile
        // up between iterations.
        Runtime::DestroyImmediate(root);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["objects"] = static_cast<double>(prefab->document()->ObjectCount());
    Runtime::Reset();
}
BENCHMARK(BM_Instantiate500ObjectLayout)->Unit(benchmark::kMicrosecond);

static void BM_Read500ObjectLayout(benchmark::State& state) {
    const std::string text = Layout();
    for (auto _ : state) {
        // A new prefab each time makes every iteration load the text from the start; the text
        // itself is built once, outside the timing.
        auto prefab = Make<Prefab>();
        prefab->Load("ViewBench_TProc.prefab", text, nullptr);
        benchmark::DoNotOptimize(prefab.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Read500ObjectLayout)->Unit(benchmark::kMicrosecond);
