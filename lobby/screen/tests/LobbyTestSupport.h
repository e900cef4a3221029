#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/net/WebRequest.h"
#include "engine/threading/ThreadPool.h"
#include "framework/system/DateTime.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/screen/AppLobbyInitDataVO.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "lobby/tiles/AppLobbySidebarTile.h"
#include "lobby/tiles/BaseAppLobbyTile.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/PathDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace LobbyTesting {

using Tarsil::System::DateTime;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::BaseAppLobbyTile;
using Vexlo::Lotto::AppLobby::ShowAppLobbyCommand;
using Vexlo::Lotto::AppLobby::ViewAppLobbyController;
using Vexlo::Lotto::Data::AppLobbyTileDataVO;

// Keeps the names of the events sent to the tracking manager.
class EventLog : public Tarsil::Core::TAbstractDisposable, public Vexlo::Common::Tracking::ITrackableSDK {
public:
    explicit EventLog(std::vector<std::string>& log) : m_Log(log) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>&) override {
        m_Log.push_back(event);
    }
    std::string ToString() const override { return "Tests.EventLog"; }

private:
    std::vector<std::string>& m_Log;
};

// The lobby against the local game server and the packed game data: the app context made, a
// signed-in player, the tile progress store, the tile picture cache, the device clock following the
// engine's from a fixed start and the server's clock pinned to that start (its fixtures' day-parting
// times are relative to it).
class LobbyTest : public ScreenTesting::ScreenTest {
protected:
    static constexpr int64_t START_MS = 1768478400000;  // 2026-01-15 12:00 UTC

    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        app->AppLobbyTileProgressController = Make<Vexlo::Lotto::Path::AppLobbyTileProgressController>();
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            BaseAppLobbyTile::THEME_CACHE_GROUP, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        tracking = Make<Vexlo::Common::Tracking::TrackingManager>();
        tracking->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                       Make<EventLog>(events));
        app->TrackingManager = tracking;
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(START_MS));
        serverNow->store(START_MS);
        server->SetClock([now = serverNow] { return now->load(); });
        AppContent::SetTilePathStarter([this](const std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>& path) {
            startedPaths.push_back(path);
        });
    }
    void TearDown() override {
        // Screens go and disk-cache writes finish before the engine resets.
        if (auto manager = Manager()) manager->Clear("UGUI VIEW");
        RunUntilNetwork([] {
            return Engine::ThreadPool::PendingCount() == 0 &&
                   Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->PendingRequestCount() ==
                       0;
        });
        tracking->Dispose();
        tracking.reset();
        ScreenTest::TearDown();
    }

    static std::shared_ptr<ViewAppLobbyController> Lobby() {
        return std::dynamic_pointer_cast<ViewAppLobbyController>(Active("UGUI VIEW"));
    }
    static void SetUserType(int32_t type) { AppContent::Instance()->UserData()->SetUserType(type); }

    // Runs a lobby show to its completion (or until the limit), and returns the lobby it made.
    std::shared_ptr<ViewAppLobbyController> ShowLobby(
        std::shared_ptr<ShowAppLobbyCommand> command = Make<ShowAppLobbyCommand>()) {
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        SyncServerClock();
        // A lobby shown before stays on screen until this one replaces it.
        const std::weak_ptr<ViewAppLobbyController> previous = Lobby();
        command->Execute();
        command.reset();
        // The loads take wall time and no engine time; the intro then takes engine time.
        RunUntilNetwork([done, previous] {
            auto lobby = Lobby();
            return *done || (lobby && lobby != previous.lock() && lobby->AreTilesAttached());
        });
        RunUntil([done] { return *done; }, 10.0);
        RunUntil([] { return Lobby() && Lobby()->AreTilesAttached(); }, 1.0);
        return Lobby();
    }
    // Frames of engine time (a 60th each) with the network served between them, until the
    // predicate holds or the wall-clock limit passes (then the test fails).
    static void Settle(const std::function<bool()>& predicate, double wallLimitSeconds = 10.0) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallLimitSeconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= limit) {
                ADD_FAILURE() << "condition not met within " << wallLimitSeconds << " s";
                return;
            }
            Engine::WebRequest::WaitForNetwork(0.005);
            Frames(1);
        }
    }
    // The server's "now" of its fixtures becomes the device clock's.
    void SyncServerClock() { serverNow->store(DateTime::UtcNow().ToUnixTimeMilliseconds()); }
    // What a tap on the tile's button raises.
    static void Click(const std::shared_ptr<BaseAppLobbyTile>& tile) {
        tile->OnClick.Invoke(tile.get(), Vexlo::Lotto::AppLobby::AppLobbyTileEventArgs(tile->Data()));
    }
    static std::shared_ptr<BaseAppLobbyTile> TileNamed(const ViewAppLobbyController& lobby,
                                                       const std::string& name) {
        for (const auto& tile : lobby.SpawnedMainAreaTiles())
            if (tile && tile->Data()->Name == name) return tile;
        for (const auto& tile : lobby.SpawnedSidebarTiles())
            if (tile && tile->Data()->Name == name) return tile;
        return nullptr;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<AppLobbyTileDataVO>>& tiles) {
        std::vector<std::string> names;
        for (const auto& tile : tiles)
            names.push_back(tile->Name.value_or(""));
        return names;
    }
    bool Tracked(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // A lobby answer from the fixture with its main tiles replaced.
    static std::string LobbyAnswer(const std::string& mainTilesJson, bool lobbyComplete = false,
                                   const std::string& extra = "") {
        return R"({"errorCode": 0, "errorDescription": "OK", "mainTiles": )" + mainTilesJson +
               R"(, "sidebarTiles": [], "isLobbyComplete": )" + (lobbyComplete ? "true" : "false") + extra +
               "}";
    }
    static std::string Tile(int id, const std::string& name, const std::string& type,
                            const std::string& action, const std::string& more = "") {
        return "{\"id\": " + std::to_string(id) + ", \"name\": \"" + name + "\", \"type\": \"" + type +
               "\", \"actionType\": \"" + action + "\", \"orientation\": \"landscape\"" + more + "}";
    }
    void ScriptLobby(const std::string& body) {
        server->Http().ScriptNext("api/2.0/lotto/load-lobby", Vexlo::DevServer::Answer::Json(body));
    }

    std::shared_ptr<std::atomic<int64_t>> serverNow = std::make_shared<std::atomic<int64_t>>(0);
    std::shared_ptr<Vexlo::Common::Tracking::TrackingManager> tracking;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::PathDataVO>> startedPaths;
};

}  // namespace LobbyTesting
