// Cost of a page of the keno did-I-win prompt, paged through the drawings of one day: 20 winning
// numbers and five cards of ten picks each. The page build (the clones, the card list's two layout
// rebuilds and the alignment with the widest card) against making and filling the same clones
// alone.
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
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "framework/data/SerializationUtil.h"
#include "framework/locale/LocaleManager.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "results/keno/KenoDidIWinCardElement.h"
#include "results/keno/KenoDidIWinNumberElement.h"
#include "results/keno/KenoDidIWinPromptContent.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::LoadKenoDidIWinSRVO;
using Vexlo::Lotto::UI::KenoDidIWinCardElement;
using Vexlo::Lotto::UI::KenoDidIWinNumberElement;
using Vexlo::Lotto::UI::KenoDidIWinPromptController;

constexpr int kNumbers = 20;
constexpr int kCards = 5;
constexpr int kPicks = 10;

using BenchApp::LoadLibrary;
using BenchApp::Pump;

// One drawing's reply: numbers 1 to 20 drawn, five cards of ten picks.
std::shared_ptr<LoadKenoDidIWinSRVO> Reply() {
    std::string numbers, cards;
    for (int i = 1; i <= kNumbers; ++i)
        numbers += (i > 1 ? "," : "") + std::to_string(i);
    for (int c = 0; c < kCards; ++c) {
        std::string picks;
        for (int p = 0; p < kPicks; ++p)
            picks += (p ? "," : "") + std::to_string(1 + c * 7 + p * 3);
        cards += std::string(c ? "," : "") + R"({"cardIndex": )" + std::to_string(c) +
                 R"(, "userNumbers": [)" + picks + R"(], "numberOfMatches": )" + std::to_string(c + 2) +
                 R"(, "status": "completed"})";
    }
    return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<LoadKenoDidIWinSRVO>(
        R"({"errorCode": 0, "winningNumbers": [)" + numbers + R"(], "cardResults": [)" + cards +
        R"(], "cashDrawing": true})");
}

// The app context on the bench's game server with the prompt's libraries in memory and the prompt
// open on the server's newest drawing.
struct App {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "vexlo-bench-keno-did-i-win";
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> persistent, prompt;
    std::shared_ptr<KenoDidIWinPromptController> screen;

    bool Prepare() {
        if (!BenchApp::PrepareApp(dataDir, persistent)) return false;
        auto app = AppContent::Instance();
        BenchApp::SignIn();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->GamePlayKenoMode = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
            Vexlo::Lotto::Data::KenoModeGamePlayVO>(
            R"({"cashTimePayouts": [{"cash": [0, 0, 0, 0, 0, 0, 0, 10, 100, 1000, 100000]}, {"tokens": [0]}],
                    "standardPayouts": [{"tokens": [0, 0, 0, 10, 20, 50, 100, 250, 500, 1000, 5000]}]})");
        if (!LoadLibrary(
                prompt, "BenchDidIWin",
                {KenoDidIWinPromptController::LIBRARY, KenoDidIWinPromptController::MINI_PATH_LIBRARY}))
            return false;
        screen = Make<KenoDidIWinPromptController>();
        app->ContentManager->Show(screen);
        return Pump([this] { return screen->Content() != nullptr || screen->IsDisposed(); }, 20.0) &&
               screen->Content() != nullptr;
    }
    void Release() {
        screen.reset();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir);
    }
};

}  // namespace

// One page: the reply applied, its 20 numbers and 5 cards (50 picks) made, the card list laid out,
// every card aligned with the widest and laid out again. The slide is played out between pages,
// untimed. Items: pages.
static void BM_KenoDidIWinPageBuild(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the prompt did not load");
    const auto reply = Reply();
    for (auto _ : state) {
        app.screen->ShowReply(reply);
        state.PauseTiming();
        // The slide out of the old page, which then goes.
        Engine::Runtime::Advance(0.6);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
BENCHMARK(BM_KenoDidIWinPageBuild)->Unit(benchmark::kMillisecond)->Iterations(50);

// The baseline: the same clones, made and filled under the page's containers (and destroyed, untimed),
// without the layout rebuilds and the alignment.
static void BM_KenoDidIWinPageClones(benchmark::State& state) {
    App app;
    if (!app.Prepare()) return state.SkipWithError("the prompt did not load");
    const auto reply = Reply();
    const auto& content = *app.screen->Content();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (auto _ : state) {
        std::vector<std::shared_ptr<Engine::SceneObject>> made;
        for (int32_t number : *reply->WinningNumbers) {
            auto ball = assets->CreateUnmanagedComponent<KenoDidIWinNumberElement>(
                KenoDidIWinPromptController::NUMBER_LAYOUT);
            ball->Init(content.DrawingNumbersContainer, number, true);
            made.push_back(ball->SceneObject());
        }
        for (const auto& result : *reply->CardResults) {
            auto card = assets->CreateUnmanagedComponent<KenoDidIWinCardElement>(
                KenoDidIWinPromptController::CARD_LAYOUT);
            card->Init(content.KenoCardsContainer, result, *reply->WinningNumbers, true);
            made.push_back(card->SceneObject());
        }
        // Untimed, as the page build's outgoing page goes between its pages.
        state.PauseTiming();
        for (const auto& object : made)
            Engine::Runtime::DestroyImmediate(object);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    app.Release();
}
BENCHMARK(BM_KenoDidIWinPageClones)->Unit(benchmark::kMillisecond)->Iterations(50);
