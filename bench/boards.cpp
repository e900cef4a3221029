// Cost of a frame of the bingo board while it is scratched: the pointer moved over the caller
// numbers and one drag event (the brush stamp, the whole-mask write and upload, the test of the
// pointer against the 24 spots and the cards' squares), then the frame. BM_VoravAveviFrame/0 is an
// idle frame of the same board, its baseline.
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
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/data/SerializationUtil.h"
#include "framework/locale/LocaleManager.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "games/instantwin/scratch/ScratchSurface.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/VoravAveviConfigVO.h"
#include "server/data/CopyConstants.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Scratch::ViewScratchVoravAveviController;
using Vexlo::Lotto::Scratch::ViewVoravAveviInitData;

using BenchApp::LoadLibrary;
using BenchApp::Pump;

std::string Numbers(int from, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + std::to_string(from + i);
    return out;
}

std::string Squares(int from) {
    std::string out;
    for (int i = 0; i < 25; ++i)
        out += std::string(i ? "," : "") + R"({"value":)" + std::to_string(from + i) + "}";
    return out;
}

// The app context on the bench's game server with the built-in and the board's libraries, and the
// board shown and past its intro.
struct Board {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-boards";
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> persistent, libraries;
    std::shared_ptr<ViewScratchVoravAveviController> board;

    bool Prepare() {
        if (!BenchApp::PrepareApp(dataDir, persistent)) return false;
        auto app = AppContent::Instance();
        if (!LoadLibrary(
                libraries, "BenchBoards",
                {ViewScratchVoravAveviController::LIBRARY, ViewScratchVoravAveviController::LIBRARY_BG}))
            return false;
        auto data = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
            Vexlo::Lotto::AppLobby::BingoCardGameDataVO>(
            R"({"gameId": 1, "pickedNumbers": [)" + Numbers(1, 24) + R"(], "cardOne": {"squares": [)" +
            Squares(1) + R"(]}, "cardTwo": {"squares": [)" + Squares(13) + "]}}");
        auto init = Make<ViewVoravAveviInitData>(
            nullptr, data, Make<Vexlo::Lotto::Data::VoravAveviConfigVO>(*data), "CG_ScratchCardsBingo", true);
        board = Make<ViewScratchVoravAveviController>(init);
        app->ContentManager->Show(board);
        return Pump([&] { return board->IsInteractive(); }, 20.0);
    }
    void Release() {
        board.reset();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
};

}  // namespace

// One frame of the board past its intro: 0 idle, 1 with a drag event over the caller numbers
// (never the last, so the results never start). Items: frames.
static void BM_VoravAveviFrame(benchmark::State& state) {
    Board b;
    if (!b.Prepare()) return state.SkipWithError("the board did not come up");
    const auto& surface = b.board->Content()->ScratchSurface;
    // A sweep to and fro over the upper rows of the caller board; the spots it passes stay uncovered.
    std::vector<Engine::Vector2> path;
    Engine::Vector2 from, to;
    Engine::UI::EventSystem::ScreenPointOf(*b.board->BoardElements()[0]->sceneObject(), from);
    Engine::UI::EventSystem::ScreenPointOf(*b.board->BoardElements()[5]->sceneObject(), to);
    for (int i = 0; i <= 100; ++i)
        path.push_back({from.x + (to.x - from.x) * static_cast<float>(i) / 100.0f, from.y});
    size_t i = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            const size_t at = i++ % (2 * path.size());
            Engine::Input::SetPointerState(path[at < path.size() ? at : 2 * path.size() - 1 - at], 1);
            surface->OnScratchUpdate.Invoke(surface.get());
        }
        Engine::Runtime::Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
    b.Release();
}
BENCHMARK(BM_VoravAveviFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
