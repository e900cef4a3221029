/*
 * Runs the download and wipe commands against bundles that are really packed, served over local
 * HTTP and cached on disk. SetUp packs the libraries, starts the server and points the asset
 * manager at it; the tests then execute commands through Run or by hand and look at the cache, the
 * server's request log and the recorded tracking events. Disk work goes on in the background, so
 * SettleDisk separates steps that depend on what the cache holds. One plain test covers the
 * splitting of key lists without this set-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "devserver/GameServer.h"
#include "engine/assets/Resources.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/threading/ThreadPool.h"
#include "server/data/AppDataVO.h"
#include "server/data/LaunchVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/DownloadInitialBundlesCommand.h"
#include "shell/app/WipeCachedBundlesCommand.h"
#include "shell/context/AppContent.h"
#include "tools/packer/BundlePacker.h"

namespace {

using namespace Vexlo::Lotto::Command;
using namespace Tarsil::AssetManagement;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;

constexpr const char* GROUP = Tarsil::Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES;

// The eight initial libraries and two more, each one downloaded package, packed in a fresh folder
// and served by the local game server; the asset manager in its 2X mode points at it.
class BundleCommandsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<std::string> keys = DownloadInitialBundlesCommand::InitialLibraryKeys();
        keys.insert(keys.end(), {"LibraryOldA", "LibraryOldB", "LibraryOldC"});
        for (const auto& key : keys) {
            const std::string lib = dir.str() + "/gamedata/libraries/" + key;
            Engine::Testing::WriteFile(
                lib + "/library.json",
                Engine::Testing::BytesOf(R"({"Packages": {"PackageCommon": {"Type": 1, "Version": 1}}})"));
            // The file is named after its library, so the packages differ although their text is
            // the same.
            Engine::Testing::WriteFile(lib + "/PackageCommon/" + key + ".txt",
                                       Engine::Testing::BytesOf(std::string(4096, 'x')));
        }
        // Packing reads the files written above and fills the out folder, which the resource root
        // and the server use from here on; it has to stay between the two.
        Vexlo::Tools::BundlePacker::Pack({dir.str() + "/gamedata", dir.str() + "/out", "ANDROID"});
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        server.SetBundleFolder(dir.str() + "/out/bundles");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.Start());
        auto manager = AssetManager::Instance();
        auto mode = Make<AssetModeVO>();
        mode->AssetMultiplier = 2.0f;
        mode->PackageFallbackOrder = AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X;
        manager->InitAssetMode(mode);
        // Ends in the folder that BundlePath starts with, so the scripted and counted paths match
        // the requests made.
        manager->SetDefaultLibraryAssetBundlesURL(server.BaseURL() + "bundles/ANDROID/");
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        // Empty launch data; the wipe tests write their key lists into it.
        app->AppData->Launch = Make<Vexlo::Lotto::Data::LaunchVO>();
        // Held in an optional so that it is built here, after the engine's set-up, and not
        // together with the fixture object.
        tracking.emplace();
    }
    void TearDown() override {
        // Pending disk work uses the cache and files under dir, so it has to end before the engine
        // is torn down.
        SettleDisk();
        EngineTest::TearDown();
        server.Stop();
    }

    // Executes the command and runs frames until it completes or the time limit passes; returns
    // whether it completed.
    template <typename T>
    bool Run(const std::shared_ptr<T>& command, double wallSeconds = 10.0) {
        // The flag is shared and not a local captured by reference: after a timeout the command
        // may still complete when Run has returned.
        auto done = std::make_shared<bool>(false);
        // Added before Execute because a command can complete inside it, as the wipe does with
        // empty lists.
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        RunUntilNetwork([done] { return *done; }, wallSeconds);
        return *done;
    }
    // Waits until neither the thread pool nor the cache has work queued. Without a cache manager
    // the pool alone decides.
    void SettleDisk() {
        auto cache = AssetManager::Instance()->CacheManager();
        RunUntilNetwork([&] {
            return Engine::ThreadPool::PendingCount() == 0 && (!cache || cache->PendingRequestCount() == 0);
        });
        Frames(2, 0);
    }
    // Looks under the cached name, which has no version number, unlike the server's name in
    // BundlePath.
    static bool Cached(const std::string& key) {
        return AssetManager::Instance()->CacheManager()->IsFileInCache(GROUP,
                                                                       key + "_PackageCommon_ANDROID.bundle");
    }
    static std::string BundlePath(const std::string& key) {
        return "/bundles/ANDROID/" + key + "_PackageCommon_ANDROID_1.bundle";
    }
    // The packed bundle as the server would send it, for tests that script the answer to its path
    // themselves.
    std::vector<uint8_t> BundleBytes(const std::string& key) const {
        return Engine::FileSystem::ReadAllBytes(dir.str() + "/out/bundles/ANDROID/" + key +
                                                "_PackageCommon_ANDROID_1.bundle");
    }

    // Declared before the server, so it is destroyed after it and the served folder outlives the
    // server.
    Engine::Testing::TempDir dir;
    Vexlo::DevServer::GameServer server;
    std::optional<Vexlo::Testing::TrackingRecorder> tracking;
};

}  // namespace

// The first list splits into "", " a ", " ", "b" and "", of which a and b remain. Blanks inside a
// key stay, as "one two" shows; only those around it go.
TEST(WipeCachedBundlesKeys, EmptyPiecesAndBlanksAreDropped) {
    struct Case {
        const char* list;
        std::vector<std::string> keys;
    };
    for (const Case& c : std::vector<Case>{{", a , ,b,", {"a", "b"}},
                                           {"", {}},
                                           {" , ,,", {}},
                                           {"LibraryX", {"LibraryX"}},
                                           {"\tone two ,three", {"one two", "three"}}}) {
        EXPECT_EQ(WipeCachedBundlesCommand::SplitLibraryKeys(c.list), c.keys) << c.list;
    }
}

// Holding back one bundle proves the parallel download: if the libraries came one after another, a
// stalled one would block those behind it. It also freezes the progress at a known point, seven of
// eight.
TEST_F(BundleCommandsTest, TheInitialLibrariesDownloadInParallelAndTheirProgressIsPassedOn) {
    const auto& keys = DownloadInitialBundlesCommand::InitialLibraryKeys();
    // The seven and the 7/8 below depend on this count.
    ASSERT_EQ(keys.size(), 8u);
    // The last library's bundle is held back: the other seven arrive meanwhile.
    server.Http().ScriptNext(BundlePath(keys.back()),
                             Answer::Bytes(BundleBytes(keys.back()), "application/octet-stream").Stall());
    std::vector<float> progress;
    bool completed = false;
    auto download = Make<DownloadInitialBundlesCommand>([&](float p) { progress.push_back(p); });
    download->OnComplete().Add([&] { completed = true; });
    download->Execute();
    RunUntilNetwork([&] {
        size_t done = 0;
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            done += Cached(keys[i]) ? 1 : 0;
        // Also waits for the held-back request to reach the server, so that the download is known
        // to be stalled and not merely late.
        return done == 7 && server.Http().CountOn(BundlePath(keys.back())) == 1;
    });
    Frames(3);
    EXPECT_FALSE(completed);
    ASSERT_FALSE(progress.empty());
    // Seven finished libraries give 0.875; the margin puts the bound at 0.865. Staying below 1
    // shows that the stalled one is not counted as done.
    EXPECT_GE(progress.back(), 7.0f / 8.0f - 0.01f);
    EXPECT_LT(progress.back(), 1.0f);
    // Progress may repeat a value but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    server.Http().ReleaseStalled();
    RunUntilNetwork([&] { return completed; });
    EXPECT_TRUE(completed);
    for (const auto& key : keys)
        EXPECT_TRUE(Cached(key)) << key;
    // The whole list is compared, so a missing, doubled or swapped event fails. It is read before
    // the second download below.
    EXPECT_EQ(tracking->Events(),
              (std::vector<std::string>{"DEBUG_LOADING_START", "DEBUG_LOADING_COMPLETE"}));
    // Without a callback it completes just the same; the cached libraries are not fetched again.
    ASSERT_TRUE(Run(Make<DownloadInitialBundlesCommand>()));
    EXPECT_EQ(server.Http().CountOn(BundlePath(keys.front())), 1u);
}

TEST_F(BundleCommandsTest, TheOutdatedLibrariesOfBothListsAreDeletedFromDisk) {
    const auto& keys = DownloadInitialBundlesCommand::InitialLibraryKeys();
    ASSERT_TRUE(Run(Make<DownloadInitialBundlesCommand>()));
    // The bundles must be in the cache before the wipe, or the check at the end could pass for
    // files that never arrived.
    SettleDisk();
    auto& launch = *AppContent::Instance()->AppData->Launch;
    // The stray commas and blanks test the splitting inside the command: keys 0 and 1 come from
    // the main list, key 2 from the path list.
    launch.CacheClearMainBundles = ", " + keys[0] + " , ," + keys[1] + ",";
    launch.CacheClearPathBundles = keys[2];
    ASSERT_TRUE(Run(Make<WipeCachedBundlesCommand>()));
    SettleDisk();
    // Keys 0 to 2 are gone, and 3 to 7 are still cached, so the wipe touches listed libraries
    // only.
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Cached(keys[i]), i > 2) << keys[i];
    // The first key stood between blanks in the list; no library may be registered under that
    // untrimmed form.
    EXPECT_FALSE(AssetManager::Instance()->HasLibraryVO(" " + keys[0] + " "));
}

TEST_F(BundleCommandsTest, EmptyListsCompleteAtOnceAndOfflineBothWait) {
    auto& launch = *AppContent::Instance()->AppData->Launch;
    for (const char* list : {"", " , ,"}) {
        launch.CacheClearMainBundles = list;
        launch.CacheClearPathBundles = list;
        bool completed = false;
        auto wipe = Make<WipeCachedBundlesCommand>();
        wipe->OnComplete().Add([&] { completed = true; });
        wipe->Execute();
        // No frame has run since Execute, so the completion came from within the call.
        EXPECT_TRUE(completed) << list;
    }

    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool wiped = false, downloaded = false;
    auto wipe = Make<WipeCachedBundlesCommand>();
    wipe->OnComplete().Add([&] { wiped = true; });
    wipe->Execute();
    auto download = Make<DownloadInitialBundlesCommand>();
    download->OnComplete().Add([&] { downloaded = true; });
    download->Execute();
    // The retry at 5 seconds still finds no network. The connection returns at 9.9, and the next
    // 0.2 seconds pass the retry at 10.
    Advance(9.9);
    EXPECT_FALSE(wiped);
    EXPECT_TRUE(server.Http().Received().empty());
    // The download's start event is not sent either while the command waits.
    EXPECT_TRUE(tracking->Deliveries().empty());
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    // Both lists still hold the blank text from the loop above, so the wipe needs no disk work and
    // is done with the retry itself.
    EXPECT_TRUE(wiped);
    RunUntilNetwork([&] { return downloaded; });
    EXPECT_TRUE(downloaded);
}
