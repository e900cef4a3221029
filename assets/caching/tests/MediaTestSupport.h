#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/core/KeepAlive.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/threading/ThreadPool.h"
#include "shell/context/AppContent.h"

namespace MediaTesting {

using Tarsil::Caching::CachingConstants;
using Vexlo::DevServer::Answer;

// The local game server with its media files, the app context's caches, a fresh data folder and
// the disk-cache groups the fetches use.
class MediaTest : public Engine::Testing::EngineTest {
protected:
    static constexpr const char* GROUP = CachingConstants::CACHE_GROUP_LOTTO_CARDS;

    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.Stop();
    }

    // What the app has at start: its context with the caches and the disk groups.
    void StartRun() {
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        Vexlo::Lotto::AppContent::Instance()->Init();
        for (const char* group : {GROUP, CachingConstants::CACHE_GROUP_UI_IMAGES})
            Cache()->InitCacheGroup(group, CachingConstants::MAX_BYTES_UNLIMITED,
                                    CachingConstants::EXPIRY_NONE(), false);
    }
    // Ends this run of the app and starts the next over the same data folder.
    void Restart() {
        Settle();
        Engine::Runtime::Reset();
        StartRun();
    }

    std::string URL(const std::string& mediaPath) const { return server.BaseURL() + "media/" + mediaPath; }
    size_t Requests(const std::string& mediaPath) { return server.Http().CountOn("/media/" + mediaPath); }

    static std::shared_ptr<Tarsil::Caching::CacheManager> Cache() {
        return Tarsil::AssetManagement::AssetManager::Instance()->CacheManager();
    }
    static std::shared_ptr<Vexlo::Lotto::Manager::MemoryCacheManager> Memory() {
        return Vexlo::Lotto::AppContent::Instance()->MemoryCacheManager();
    }

    // Executes the command and counts its completions.
    template <typename C>
    static std::shared_ptr<int> Start(const std::shared_ptr<C>& command) {
        auto completions = std::make_shared<int>(0);
        command->OnComplete().Add([completions] { ++*completions; });
        command->Execute();
        return completions;
    }
    static void Await(const std::shared_ptr<int>& completions) {
        RunUntilNetwork([&] { return *completions > 0; });
    }
    // Until no download, disk job or running command is left.
    static void Settle() {
        RunUntilNetwork([] {
            return Engine::WebRequest::ActiveCount() == 0 && Engine::ThreadPool::PendingCount() == 0 &&
                   Cache()->PendingRequestCount() == 0 && Engine::KeepAlive::Count() == 0;
        });
        Frames(2, 0);
    }

    Engine::Testing::TempDir dir;
    Vexlo::DevServer::GameServer server;
};

}  // namespace MediaTesting
