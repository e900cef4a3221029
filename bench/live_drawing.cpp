// Cost of the keno live drawing and of the ball-launch game's path table. A frame of a drawing of 20
// numbers and ten cards while it reveals, against a frame of as many plain tweens as the drawing
// runs then, without the screen; and building the path table, against copying its 5,300 nodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/GlobalAssetLookupMergeRuleEnum.h"
#include "assets/management/LibraryHandle.h"
#include "bench/BenchApp.h"
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/data/SerializationUtil.h"
#include "framework/locale/LocaleManager.h"
#include "games/ballpath/BallPathManager.h"
#include "games/ballpath/BallPathTableData.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::UI::LiveDrawingInitData;
using Vexlo::Lotto::UI::ViewLiveDrawingController;
namespace Paths = Vexlo::Lotto::Game::PowerBall;

using BenchApp::LoadLibrary;
using BenchApp::Pump;

// The app context on the bench's game server with the drawing's libraries in memory.
struct App {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-live-drawing";
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> persistent, drawing;

    bool Prepare() {
        if (!BenchApp::PrepareApp(dataDir, persistent)) return false;
        auto app = AppContent::Instance();
        BenchApp::SignIn();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->GamePlayKenoMode = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
            Vexlo::Lotto::Data::KenoModeGamePlayVO>(
            R"({"cashTimePayouts":[{"cash":[0,0,0,0,0,0,5,50,500,5000,100000]},
                                       {"tokens":[0,0,0,20,40,100,200,1000,2000,10000,20000]}],
                    "standardPayouts":[{"tokens":[0,0,0,10,20,50,100,500,1000,5000,10000]}]})");
        return LoadLibrary(
            drawing, "BenchLiveDrawing",
            {ViewLiveDrawingController::LIBRARY, ViewLiveDrawingController::DID_I_WIN_LIBRARY});
    }
    void Release() {
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
};

// Twenty numbers drawn and ten played cards, each holding two of them: a replay, so that no dialog
// follows.
std::shared_ptr<ViewLiveDrawingController> ShowDrawing() {
    std::string numbers, cards;
    for (int i = 0; i < 20; ++i)
        numbers += (i ? "," : "") + std::to_string(3 * i + 1);
    for (int c = 0; c < 10; ++c) {
        std::string picks;
        for (int k = 0; k < 10; ++k)
            picks += (k ? "," : "") + std::to_string(k < 2 ? 6 * c + 1 + 3 * k : 61 + k + c);
        cards += std::string(c ? "," : "") + R"({"cardIndex":)" + std::to_string(c) +
                 R"(,"status":"completed","numberOfMatches":2,"userNumbers":[)" + picks + "]}";
    }
    auto response =
        Tarsil::Data::SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::Data::LoadKenoDrawingSRVO>(
            R"({"errorCode":0,"cashDrawing":false,"winningNumbers":[)" + numbers + R"(],"cardResults":[)" +
            cards + "]}");
    auto screen = Make<ViewLiveDrawingController>(std::make_shared<LiveDrawingInitData>(
        response,
        Make<Vexlo::Lotto::Data::KenoLiveDrawVO>(Tarsil::System::DateTime::UtcNow(), false, false)));
    AppContent::Instance()->ContentManager->Show(screen, true);
    return screen;
}

bool Revealing(const std::shared_ptr<ViewLiveDrawingController>& screen) {
    return screen && screen->DrawingSequence() && screen->DrawingSequence()->IsActive();
}

// The tweens running at a moment of the reveal, for the baseline.
size_t g_RevealTweens = 0;

// The values plain tweens write.
struct Values : Engine::Object {
    std::vector<float> v;
};

}  // namespace

// One frame while the drawing reveals its numbers (a new drawing replaces one that has revealed all).
static void BM_LiveDrawingRevealFrame(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the libraries did not load");
    std::shared_ptr<ViewLiveDrawingController> screen;
    auto open = [&] {
        screen = ShowDrawing();
        if (!Pump([&] { return Revealing(screen); }, 20.0)) return false;
        // Into the reveal, where the cards' selections run.
        for (int i = 0; i < 90; ++i)
            Engine::Runtime::Step(1.0 / 60.0);
        g_RevealTweens = Engine::Tweening::Tweens::ActiveCount();
        return Revealing(screen);
    };
    if (!open()) return state.SkipWithError("the drawing did not start");
    for (auto _ : state) {
        Engine::Runtime::Step(1.0 / 60.0);
        if (!Revealing(screen)) {
            state.PauseTiming();
            if (!open()) {
                state.SkipWithError("the drawing did not start again");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.counters["tweens"] = static_cast<double>(g_RevealTweens);
    screen.reset();
    app.Release();
}
BENCHMARK(BM_LiveDrawingRevealFrame)->Unit(benchmark::kMicrosecond);

// The baseline: a frame of as many plain float tweens as the reveal runs, without the screen.
static void BM_LiveDrawingRevealBaselineTweens(benchmark::State& state) {
    Engine::Runtime::Reset();
    const size_t count = g_RevealTweens ? g_RevealTweens : 400;
    auto values = Make<Values>();
    values->v.resize(count);
    for (size_t i = 0; i < count; ++i)
        Engine::Tweening::Tweens::To(values, &values->v[i], 1.0f, 0.5f)
            ->SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
    for (auto _ : state)
        Engine::Runtime::Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values->v.data());
    state.counters["tweens"] = static_cast<double>(count);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_LiveDrawingRevealBaselineTweens)->Unit(benchmark::kMicrosecond);

// Building the ball-launch game's path table, as each game screen does.
static void BM_BallPathManagerBuild(benchmark::State& state) {
    for (auto _ : state) {
        Paths::BallPathManager manager;
        benchmark::DoNotOptimize(manager.Paths.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Paths::BallPathTableData::NODE_COUNT));
}
BENCHMARK(BM_BallPathManagerBuild)->Unit(benchmark::kMicrosecond);

// The baseline: copying the 5,300 nodes into eleven lists.
static void BM_BallPathNodesCopy(benchmark::State& state) {
    namespace Table = Paths::BallPathTableData;
    for (auto _ : state) {
        std::vector<std::vector<Paths::BallPathNodeVO>> lists(Table::PATH_COUNT);
        for (size_t i = 0; i < Table::PATH_COUNT; ++i) {
            const auto& header = Table::HEADERS[i];
            const auto* first = Table::NODES + header.FirstNode;
            lists[i].reserve(header.NodeCount);
            for (const auto* node = first; node != first + header.NodeCount; ++node)
                lists[i].push_back({node->X, node->Y, node->Angle});
        }
        benchmark::DoNotOptimize(lists.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Paths::BallPathTableData::NODE_COUNT));
}
BENCHMARK(BM_BallPathNodesCopy)->Unit(benchmark::kMicrosecond);
