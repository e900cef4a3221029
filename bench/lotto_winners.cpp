// Cost of a tab switch of the lotto winners screen with 300 winners a tab: the old cells destroyed,
// the template copied for every further winner, each cell filled and the grid's cell size set,
// against copying the same 300 template cells without their data.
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
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "results/winners/LottoWinnerCell.h"
#include "results/winners/LottoWinnerDataVO.h"
#include "results/winners/LottoWinnersInitData.h"
#include "results/winners/LottoWinnersList.h"
#include "results/winners/ViewLottoWinnersContent.h"
#include "results/winners/ViewLottoWinnersConteroller.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Winners::LottoWinnerCell;
using Vexlo::Lotto::Winners::LottoWinnerDataVO;
using Vexlo::Lotto::Winners::LottoWinnersInitData;
using Vexlo::Lotto::Winners::LottoWinnersList;
using Vexlo::Lotto::Winners::ViewLottoWinnersConteroller;

// Prepare waits until the list holds exactly this many cells, and the baseline makes the same
// number of copies, so changing it keeps the two timings comparable.
constexpr int kWinners = 300;

// Both benchmarks share one server: the function's statics construct and start it on the first
// call, and later calls return the same object.
Vexlo::DevServer::GameServer& BenchServer() {
    static Vexlo::DevServer::GameServer server;
    static bool started = server.Start(0);
    (void)started;
    return server;
}

// Steps the engine until done() holds, or returns false once wallSeconds of real time have passed.
// Each turn advances the engine by `step` however long the turn really took, so engine time and
// the limit run on separate clocks.
template <typename P>
bool Pump(P done, double wallSeconds, double step = 1.0 / 60.0) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested before the limit: one that already holds costs no step, and one that
    // comes true in the last step still counts as success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        Engine::WebRequest::WaitForNetwork(0.001);
        Engine::Runtime::Step(step);
    }
    return true;
}

// Runs the two phases in order, to disk and then into memory, each with its own limit of 20
// seconds, so a call can wait about 40. The handle is stored in the caller's variable before
// either phase and stays there when one fails.
bool LoadLibrary(std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& handle, const std::string& name,
                 const std::vector<std::string>& libraries) {
    handle = Tarsil::AssetManagement::LibraryHandle::Create(name, libraries);
    // The handler owns a share of the flag, because it stays on the handle after this function
    // returns: a completion that arrives after a timeout then writes to a live bool and not to a
    // dead stack frame.
    auto downloaded = std::make_shared<bool>(false);
    // Added before the download starts, so that a completion raised during the call itself is not
    // missed.
    handle->OnDownloadToDiskComplete.Add([downloaded] { *downloaded = true; });
    handle->DownloadToDisk();
    if (!Pump([downloaded] { return *downloaded; }, 20.0)) return false;
    auto loaded = std::make_shared<bool>(false);
    handle->OnLoadIntoMemoryComplete.Add([loaded] { *loaded = true; });
    handle->LoadIntoMemory(Tarsil::AssetManagement::GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    return Pump([loaded] { return *loaded; }, 20.0);
}

// Prizes run from "$100" to "$399"; even entries get "mobile" and odd ones "app".
LottoWinnersInitData::WinnerList Winners(const std::string& source) {
    LottoWinnersInitData::WinnerList list;
    for (int i = 0; i < kWinners; ++i)
        list.push_back(Make<LottoWinnerDataVO>("$" + std::to_string(100 + i),
                                               Vexlo::Lotto::Data::PrizeType::Cash, source, "J.", "TX",
                                               i % 2 ? "app" : "mobile"));
    return list;
}

// The app context on the bench's game server with the screen's libraries in memory and the winners
// screen shown, played in and filled with 300 winners in each list.
struct App {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-lotto-winners";
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> persistent, winners;
    std::shared_ptr<ViewLottoWinnersConteroller> screen;

    // Builds everything from a reset runtime, in order: paths and asset mode, app context,
    // libraries, then the screen. False means that a library or the screen was not ready in time.
    bool Prepare() {
        Engine::Runtime::Reset();
        Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
        Engine::Screen::SetResolution(1920, 1080);
        std::filesystem::create_directories(dataDir);
        auto& server = BenchServer();
        Engine::FileSystem::SetPersistentDataPath(dataDir.string());
        // Resources are looked up beside the executable, so the benchmark can be started from any
        // working directory.
        const auto binary = std::filesystem::canonical("/proc/self/exe").parent_path();
        Engine::Resources::SetRootPath((binary / "Resources").string());
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        auto mode = Make<Tarsil::AssetManagement::AssetModeVO>();
        mode->AssetMultiplier = 1.0f;
        mode->PackageFallbackOrder = Tarsil::AssetManagement::AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_1X;
        assets->InitAssetMode(mode);
        assets->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");
        auto app = AppContent::Instance();
        app->Environment = server.BaseURL();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        app->Init();
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-1");
        app->SetUserData(user);
        app->ContentManager = Make<Tarsil::Content::ContentManager>();
        Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*app->ContentManager, nullptr);
        // The second library is requested only after the first is in memory.
        if (!LoadLibrary(persistent, "Bench", {"LibraryProcessedPrefabs"}) ||
            !LoadLibrary(winners, "BenchWinners", {ViewLottoWinnersConteroller::LIBRARY}))
            return false;
        auto data = Make<LottoWinnersInitData>();
        data->DailyWinners = Winners("Daily");
        data->LottoWinners = Winners("Lotto");
        data->InstantWinnersRecent = Winners("Recent");
        data->InstantWinnersTop = Winners("Top");
        screen = Make<ViewLottoWinnersConteroller>(data);
        app->ContentManager->Show(screen);
        // A disposed screen also ends the wait, so a failed show is reported at once and not after
        // 20 seconds; the content is then tested to tell the two cases apart.
        if (!Pump([this] { return screen->Content() != nullptr || screen->IsDisposed(); }, 20.0) ||
            !screen->Content())
            return false;
        // Played in and filled.
        return Pump([this] { return screen->Content()->m_List->Cells().size() == kWinners; }, 20.0);
    }
    // The screen is let go before the runtime is reset, and the data directory is deleted last.
    // The library handles live on until the App itself is destroyed.
    void Release() {
        screen.reset();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
};

}  // namespace

// One switch between the daily and the lotto tab: the 299 copies of the tab left destroyed, 299 new
// copies of the template, 300 cells filled, the cell size set and the entrance started. The frame
// that ends the destroyed cells is untimed. Items: switches.
static void BM_LottoWinnersTabSwitch(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the winners screen did not load");
    auto& content = *app.screen->Content();
    // The first pass asks for "lotto", the second for "daily" and so on: 30 iterations make 15
    // switches to each.
    bool daily = false;
    for (auto _ : state) {
        content.SetCategory(daily ? "daily" : "lotto");
        daily = !daily;
        state.PauseTiming();
        Engine::Runtime::Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
// With a fixed count the library runs no trial rounds to find one, so the costly Prepare is not
// repeated for them.
BENCHMARK(BM_LottoWinnersTabSwitch)->Unit(benchmark::kMillisecond)->Iterations(30);

// The baseline: the same 300 copies of the template cell made under the grid without their data
// (and destroyed, untimed).
static void BM_LottoWinnersCellCopies(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the winners screen did not load");
    auto& content = *app.screen->Content();
    content.SetCategory("lotto");
    content.m_List->SetData({});
    // Taken from the template, so that the copies get the same parent as the template cell.
    auto grid = content.m_List->m_CellTemplate->transform()->parent();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (auto _ : state) {
        // Keeps the objects for the untimed destruction. The vector's growth, and its release at
        // the end of the pass, fall inside the timing.
        std::vector<std::shared_ptr<Engine::SceneObject>> made;
        for (int i = 0; i < kWinners; ++i) {
            auto cell = assets->CreateUnmanagedComponent<LottoWinnerCell>(LottoWinnersList::CELL_LAYOUT);
            cell->transform()->SetParent(grid, false);
            cell->SceneObject()->SetActive(true);
            made.push_back(cell->SceneObject());
        }
        // Destroyed at once, without a frame, so that copies do not pile up under the grid from
        // pass to pass.
        state.PauseTiming();
        for (const auto& object : made)
            Engine::Runtime::DestroyImmediate(object);
        state.ResumeTiming();
    }
    // One item is a whole set of 300 copies, to be set against one tab switch.
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
BENCHMARK(BM_LottoWinnersCellCopies)->Unit(benchmark::kMillisecond)->Iterations(30);
