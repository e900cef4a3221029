// Cost of the keno card screen. Its set-up (80 number buttons and five tiles of 99 cells made from
// their templates, the grid, the tiles, the countdown) against making as many template copies
// alone; and one frame with the card's countdowns (the card's and the keno HUD's) ticking, and one
// while its completion plays, against a frame of the same scene without the card.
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
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/locale/LocaleManager.h"
#include "games/keno/card/KenoCardCompleteElement.h"
#include "games/keno/card/KenoCardCompleteNumberElement.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Keno::KenoCardCompleteElement;
using Vexlo::Keno::KenoCardCompleteNumberElement;
using Vexlo::Keno::KenoNumberButton;
using Vexlo::Keno::ViewKenoCardsController;
using Vexlo::Keno::ViewKenoCardsInitData;
using Vexlo::Lotto::AppContent;

constexpr int kButtons = 80;
constexpr int kTiles = 5;

using BenchApp::LoadLibrary;
using BenchApp::Pump;

// The app context on the bench's game server, with the built-in libraries and the card's own
// libraries in memory for the whole run.
struct App {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-keno-card";
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> persistent, card;

    bool Prepare() {
        if (!BenchApp::PrepareApp(dataDir, persistent)) return false;
        auto app = AppContent::Instance();
        BenchApp::SignIn();
        return LoadLibrary(
            card, "BenchKeno",
            {ViewKenoCardsController::COMMON_LIBRARY, ViewKenoCardsController::MAIN_MENU_LIBRARY});
    }
    void Release() {
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
};

std::shared_ptr<ViewKenoCardsController> ShowCard() {
    auto init = Make<ViewKenoCardsInitData>(7, 70, "CG_KenoCards", 0, 10, kButtons, true,
                                            Make<Vexlo::Keno::NullKenoTutorialController>());
    init->KenoCardSelections = Make<Vexlo::Keno::KenoCardSelectionVO>();
    auto card = Make<ViewKenoCardsController>(init);
    AppContent::Instance()->ContentManager->Show(card);
    return card;
}

void ClearView() {
    AppContent::Instance()->ContentManager->GetContentGroup("UGUI VIEW")->Clear();
    Pump(
        [] {
            return !AppContent::Instance()->ContentManager->GetContentGroup("UGUI VIEW")->ActiveController();
        },
        10.0);
}

}  // namespace

// From the show to the set-up done: the layout made, the 80 buttons and the tiles' 495 cells made
// and placed. Items: screens.
static void BM_KenoCardSetUp(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the libraries did not load");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto card = ShowCard();
        const bool ready = Pump([&] { return card->Content() != nullptr; }, 10.0, 0.0);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ready) {
            state.SkipWithError("the card did not load");
            break;
        }
        state.PauseTiming();
        ClearView();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
BENCHMARK(BM_KenoCardSetUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The baseline of the set-up: as many copies of the button and cell templates, made and destroyed.
static void BM_KenoCardTemplateCopies(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the libraries did not load");
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (auto _ : state) {
        std::vector<std::shared_ptr<Engine::SceneObject>> made;
        for (int i = 0; i < kButtons; ++i)
            made.push_back(
                assets
                    ->CreateUnmanagedComponent<KenoNumberButton>(ViewKenoCardsController::NUMBER_BUTTON_ASSET)
                    ->SceneObject());
        for (int i = 0; i < kTiles * KenoCardCompleteElement::CELL_COUNT; ++i)
            made.push_back(assets
                               ->CreateUnmanagedComponent<KenoCardCompleteNumberElement>(
                                   KenoCardCompleteElement::NUMBER_ELEMENT_ASSET)
                               ->SceneObject());
        for (const auto& object : made)
            Engine::Runtime::DestroyImmediate(object);
    }
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
BENCHMARK(BM_KenoCardTemplateCopies)->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame of the scene: 0 without the card, 1 with the card ticking its countdown, 2 with the
// card's completion playing (restarted whenever it has played out).
static void BM_KenoCardFrame(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the libraries did not load");
    std::shared_ptr<ViewKenoCardsController> card;
    auto open = [&] {
        card = ShowCard();
        if (!Pump([&] { return card->CurrentViewState == ViewKenoCardsController::ViewState::Normal; }, 10.0))
            return false;
        if (state.range(0) == 2) {
            // The self-submitting road makes the card close with its completion.
            card->HandlePostRegistrationSuccess();
            if (!Pump(
                    [&] { return card->CurrentViewState == ViewKenoCardsController::ViewState::PostSubmit; },
                    10.0))
                return false;
            card->Close();
        }
        return true;
    };
    if (state.range(0) > 0 && !open()) return state.SkipWithError("the card did not come up");
    for (auto _ : state) {
        Engine::Runtime::Step(1.0 / 60.0);
        if (state.range(0) == 2 && card->IsDisposed()) {
            state.PauseTiming();
            if (!open()) {
                state.SkipWithError("the card did not come up again");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    card.reset();
    app.Release();
}
BENCHMARK(BM_KenoCardFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
