// 1,000 short tile paths against the local game server, one after another: each path is the null
// check, three game nodes and the "completed" answer, so four load-tile calls. Each answer names a
// known game type (the completion too), so that no answer logs an error inside the timing.
// Every node asks for the next node as it starts and completes at once, which is the shortest a
// real node's flow can be; the time per path is the path engine's and the load calls' cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Settings.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathNodeAbstract.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

#include "LogGuard.h"

namespace {

constexpr int kPaths = 1000;
// The three-game path of the local game server's fixtures.
constexpr int32_t kPathId = 1002;

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;
using namespace Vexlo::Lotto::Path;

std::string RandomKey() {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string key;
    for (int i = 0; i < 15; ++i)
        key += alphabet[rd() % 62];
    return key;
}

class ShortNode : public PathNodeAbstract {
public:
    explicit ShortNode(const std::shared_ptr<IPathController>& controller) : PathNodeAbstract(controller) {}

protected:
    void InternalStart() override {
        auto next = GetLoadNextNodeCommand();
        next->Execute();
        DispatchOnComplete();
    }
    void InternalClose() override {}
};

class ShortNodeProvider : public IPathNodeProvider {
public:
    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>&,
                                      const std::shared_ptr<Vexlo::Lotto::Data::INodeData>&) override {
        ++made;
        return Make<ShortNode>(controller);
    }
    int made = 0;
};

void BM_ShortTilePaths(benchmark::State& state) {
    static const std::string key = RandomKey();
    Tarsil::Core::Settings::Set(ServerConstants::SETTING_SHARED_KEY, key);
    Vexlo::DevServer::GameServer server;
    server.SetSharedKey(key, ServerConstants::SHARED_KEY_HEX());
    if (!server.Start(0)) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    const Bench::LogGuard errors;
    int completed = 0, nodes = 0;
    for (auto _ : state) {
        Engine::Runtime::Reset();
        Engine::Log::Clear();
        Tarsil::Core::Settings::Set(ServerConstants::SETTING_SHARED_KEY, key);
        auto app = AppContent::Instance();
        app->Environment = server.BaseURL();
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-1");
        user->SetEmailHash("E-1");
        app->SetUserData(user);
        auto provider = std::make_shared<ShortNodeProvider>();
        auto table = std::make_shared<PathNodeProviderLookup>();
        (*table)["lottoCard"] = provider;
        (*table)["multiplierCard"] = provider;
        for (int i = 0; i < kPaths; ++i) {
            auto path = Make<Vexlo::Lotto::Data::PathDataVO>(kPathId, std::string("Tile"), std::nullopt,
                                                             std::nullopt, false);
            auto controller =
                Make<PathController>(path, std::make_shared<NullCheckPathServiceProvider>(),
                                     std::make_shared<AppLobbyTileLoadPathServiceProvider>(path),
                                     app->AppLobbyTileProgressController, table,
                                     Vexlo::Lotto::Data::PathControllerTrackingEventVO());
            bool ended = false;
            controller->OnExitPath().Add([&](Engine::Object*, const PathControllerEventArgs& args) {
                ended = true;
                completed += args.ExitReason == ExitReason::PathComplete;
            });
            controller->StartPath();
            while (!ended) {
                Engine::WebRequest::WaitForNetwork(0.01);
                Engine::Runtime::Step(0);
            }
        }
        nodes += provider->made;
        server.Http().ClearReceived();
    }
    Engine::Runtime::Reset();
    server.Stop();
    const auto runs = static_cast<int>(state.iterations());
    if (completed != runs * kPaths) state.SkipWithError("a path did not complete");
    if (nodes != runs * kPaths * 3) state.SkipWithError("a path did not run its three nodes");
    errors.Check(state);
    state.counters["per_path"] = benchmark::Counter(
        static_cast<double>(runs) * kPaths, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(static_cast<int64_t>(runs) * kPaths);
}
BENCHMARK(BM_ShortTilePaths)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
