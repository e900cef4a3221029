#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/nodes/tests/TilePathTestSupport.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace TilePathTesting {

// A game tile played through its path against the local game server's cases, by a signed-in
// player on a 1920x1080 screen: tracking, submission notices and the lobby commands go to the
// timeline, and so do the path's exit ("exit:REASON") and completion ("complete") once started.
class GamePathTest : public ScreenTesting::ScreenTest {
protected:
    // The cache groups the tile's games use, the tile's name and how long a drive may take.
    GamePathTest(std::vector<const char*> cacheGroups, std::string tileName, double driveSeconds)
        : m_CacheGroups(std::move(cacheGroups)),
          m_TileName(std::move(tileName)),
          m_DriveSeconds(driveSeconds) {}

    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        auto app = AppContent::Instance();
        app->Init();
        InitCacheGroups(m_CacheGroups);
        SignIn();
        RecordTracking(timeline);
        auto tl = timeline;
        Vexlo::Lotto::Path::PathGameScreens::SubmissionNotification = [tl](const std::string& message,
                                                                           float) {
            tl->Add("notice:" + message);
            return nullptr;
        };
        AppContent::SetAppLobbyCommandFactory([tl](const std::vector<int32_t>&, int32_t completeOn) {
            return std::shared_ptr<Tarsil::Command::ICommand>(Make<Tarsil::Command::ExecuteActionCommand>(
                [tl, completeOn] { tl->Add("lobby:" + std::to_string(completeOn)); }));
        });
    }

    // Runs frames (waiting for the network between them) until the predicate holds; fails after
    // the wall-clock limit (the fixture's when none is given).
    void Drive(const std::function<bool()>& predicate, double wallLimit = 0) {
        DriveFrames(predicate, wallLimit > 0 ? wallLimit : m_DriveSeconds);
    }

    // Starts the tile's path with the load-tile case of the server.
    void Start(const char* fixtureCase) {
        server->SetCase("/api/2.0/lotto/load-tile", fixtureCase);
        AppContent::Instance()->StartTilePath(Make<Vexlo::Lotto::Data::PathDataVO>(
            12, m_TileName, std::nullopt, std::string("landscape"), false));
        auto controller = AppContent::Instance()->CurrentPathController();
        ASSERT_NE(controller, nullptr);
        RecordPathEnd(controller, timeline);
    }

    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();

private:
    std::vector<const char*> m_CacheGroups;
    std::string m_TileName;
    double m_DriveSeconds;
};

}  // namespace TilePathTesting
