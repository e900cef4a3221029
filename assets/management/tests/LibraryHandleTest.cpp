/*
 * Drives library handles against a scripted HTTP server, a real cache folder and a clock that
 * tests step by hand. The usual path is a manager first, then a handle, a download to disk, a load
 * into memory, assets created by key, and a release. Handles share packages, and each package
 * counts its references and its holds in memory separately, so tests check both the handle and the
 * packages beneath it. Tests that play a second run reset the runtime, set the data and resource
 * paths again and only then create the next manager.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "assets/caching/CacheGroupVO.h"
#include "assets/caching/tests/CacheTestSupport.h"
#include "assets/management/DownloadLibraryHandleToDiskCommand.h"
#include "assets/management/LoadLibraryHandleIntoMemoryCommand.h"
#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace AssetLibraryTesting;
using Vexlo::DevServer::Answer;

namespace {

constexpr const char* GROUP = Tarsil::Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES;

class LibraryHandleTest : public AssetLibraryTest {
protected:
    // With the default key, a first download means two fetches, Package2X and PackageCommon; the
    // built-in PackageTInternal belongs to the same library but never reaches the server.
    std::shared_ptr<LibraryHandle> Handle(const std::string& id,
                                          std::vector<std::string> keys = {"LibraryDemo"}) {
        return LibraryHandle::Create(id, keys);
    }
    // The version is part of the path, so a request for another version of the same package is not
    // counted here. The count runs on until ClearReceived is called.
    size_t Fetches(const std::string& lookupID, int version) {
        return server.Http().CountOn(BundlePath(lookupID, version));
    }
    // Goes through the live manager, so one must exist. No hash is passed: the answer says that
    // the cache has an entry of this name, not that its bytes are the right ones.
    bool Cached(const std::string& lookupID) {
        return AssetManager::Instance()->CacheManager()->IsFileInCache(GROUP, lookupID + "_ANDROID.bundle");
    }
};

}  // namespace

TEST_F(LibraryHandleTest, ABundleIsFetchedOnceAndFoundInTheCacheOnTheNextRun) {
    {
        auto manager = Manager(2.0f);
        auto handle = Handle("Screen");
        EXPECT_EQ(handle->SceneObject()->name(), "[LH] - Screen");
        EXPECT_EQ(handle->SceneObject()->transform()->parent()->sceneObject()->name(), "[Library Handles]");
        ASSERT_TRUE(Download(handle));
        const auto got = server.Http().ReceivedOn(BundlePath("LibraryDemo_Package2X", 3));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "GET");
        EXPECT_EQ(got[0].queryString, "");
        EXPECT_EQ(Fetches("LibraryDemo_PackageCommon", 1), 1u);
        // PackageOther is in the library's record too, yet the handle asks for neither it nor the
        // 1X variant.
        EXPECT_EQ(Fetches("LibraryDemo_Package1X", 3), 0u);
        EXPECT_EQ(Fetches("LibraryDemo_PackageOther", 1), 0u);
        EXPECT_FLOAT_EQ(handle->ProgressDownloadToDisk(), 1.0f);
        EXPECT_EQ(handle->State(), LibraryHandleStateEnum::IDLE);
        // Cached under a name without the version.
        EXPECT_TRUE(Cached("LibraryDemo_Package2X"));
        EXPECT_TRUE(Cached("LibraryDemo_PackageCommon"));

        ASSERT_TRUE(Load(handle));
        EXPECT_FLOAT_EQ(handle->ProgressLoadIntoMemory(), 1.0f);
        auto image = manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->sceneObject()->name(), "View");
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->rect().width, 4);  // the 2X art
        EXPECT_EQ(manager->CreateUnmanagedAsset<Engine::TextAsset>("Shared.txt")->text(), "demo");
        // This prefab comes from the built-in package, so it shows that one handle loads fetched
        // and built-in packages together.
        auto local = manager->CreateUnmanagedComponent<Engine::UI::Image>("Local_TProc.prefab");
        ASSERT_TRUE(local);
        EXPECT_EQ(local->sceneObject()->name(), "Local");
        EXPECT_TRUE(local->sprite());
        // The second run depends on what this one left on disk, so disk work has to finish before
        // the manager and the handle go out of scope.
        SettleDisk();
    }
    // The next run over the same data folder.
    Engine::Runtime::Reset();
    // Both paths are set after the reset and before the new manager, which then finds the cache
    // the first run filled.
    Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
    Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
    auto manager = Manager(2.0f);
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    // The server's record was not cleared between the runs, so a total of one means that the
    // second run sent no request.
    EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
    EXPECT_EQ(Fetches("LibraryDemo_PackageCommon", 1), 1u);
    EXPECT_TRUE(
        Engine::Log::Contains("<color=#ff954f>[PackageHandle] - DownloadToDisk File "
                              "Cached:LibraryDemo_Package2X_ANDROID.bundle</color>"));
    ASSERT_TRUE(Load(handle));
    EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab"));
}

TEST_F(LibraryHandleTest,
       TheBundleClosesTwoSecondsAfterTheLastHoldAndTheHandleGoesTwoSecondsAfterItsLastReference) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    ASSERT_TRUE(Load(handle));
    auto package = Package("LibraryDemo_Package2X");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->DataState(), AssetPackageDataStateEnum::IN_MEMORY);
    auto bundle = manager->GetAssetBundle("LibraryDemo_Package2X");
    ASSERT_TRUE(bundle);
    // Loading takes a hold in memory and the handle takes a reference; they are counted apart, and
    // each has its own two-second delay after it drops to zero.
    EXPECT_EQ(package->InMemoryCount(), 1);
    EXPECT_EQ(package->ReferenceCount(), 1);
    int unloads = 0;
    package->OnUnloadFromMemoryComplete.Add([&] { ++unloads; });

    handle->Dispose();
    // Dispose gives up both counts at once, but the bundle stays open and its assets stay
    // registered until the delay is over.
    EXPECT_EQ(package->InMemoryCount(), 0);
    EXPECT_EQ(package->ReferenceCount(), 0);
    Advance(1.9);
    EXPECT_TRUE(bundle->isLoaded());
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));
    EXPECT_EQ(Package("LibraryDemo_Package2X"), package);
    // 1.9 s was still inside the delay; 0.2 s more makes 2.1 s. Both delays began at the same
    // Dispose, so the bundle and the package handle are both gone by now.
    Advance(0.2);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(manager->GetAssetBundle("LibraryDemo_Package2X"), nullptr);
    EXPECT_FALSE(manager->HasAssetVO("View_TProc.prefab"));
    EXPECT_FALSE(manager->HasAssetVO("Shared.txt"));
    EXPECT_EQ(Package("LibraryDemo_Package2X"), nullptr);
    // The test's own pointer outlasts the manager's entry, which is why the disposed state can
    // still be read.
    EXPECT_TRUE(package->IsDisposed());
    EXPECT_FALSE(Engine::SceneObject::Find("[Package Handle - LibraryDemo_Package2X]"));
    EXPECT_EQ(manager->PackageHandleCount(), 0u);
}

TEST_F(LibraryHandleTest, ANewHoldWithinTwoSecondsKeepsTheBundleOpenAndLoadsOneFrameLater) {
    auto manager = Manager();
    auto first = Handle("First");
    ASSERT_TRUE(Download(first));
    ASSERT_TRUE(Load(first));
    auto bundle = manager->GetAssetBundle("LibraryDemo_Package2X");
    first->Dispose();
    // Uses up 1.5 s of the two seconds, so the second handle takes its hold with the unload still
    // pending.
    Advance(1.5);
    auto second = Handle("Second");
    ASSERT_TRUE(Download(second));
    bool loaded = false;
    second->OnLoadIntoMemoryComplete.Add([&] { loaded = true; });
    second->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    // Completion is not raised inside the call, even though the bundle is already open. Code that
    // subscribes right after the call still hears it.
    EXPECT_FALSE(loaded);
    // One frame with no time passing: the completion waits for a frame and not for a timer.
    Frames(1, 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(manager->GetAssetBundle("LibraryDemo_Package2X"), bundle);
    // 4.5 s after the first handle let go, far beyond its deadline: the unload it had started must
    // not close the bundle under the new hold.
    Advance(3);
    EXPECT_TRUE(bundle->isLoaded());
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));
}

TEST_F(LibraryHandleTest, ANewHoldAfterTwoSecondsOpensTheFileAgain) {
    auto manager = Manager();
    auto first = Handle("First");
    ASSERT_TRUE(Download(first));
    ASSERT_TRUE(Load(first));
    auto bundle = manager->GetAssetBundle("LibraryDemo_Package2X");
    first->Dispose();
    Advance(2.1);
    EXPECT_FALSE(manager->HasAssetVO("View_TProc.prefab"));
    EXPECT_FALSE(bundle->isLoaded());
    auto second = Handle("Second");
    ASSERT_TRUE(Download(second));
    // Only the copy in memory went away. The file is still cached, so the total stays at the one
    // fetch made for the first handle.
    EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
    ASSERT_TRUE(Load(second));
    auto reopened = manager->GetAssetBundle("LibraryDemo_Package2X");
    ASSERT_TRUE(reopened);
    // Opening again gives a new bundle object and does not revive the closed one, so pointers to
    // the old bundle are of no use after an unload.
    EXPECT_NE(reopened, bundle);
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));
}

TEST_F(LibraryHandleTest, ASecondLoadWhileOpeningReturnsAndBothHearTheOneCompletion) {
    auto manager = Manager();
    auto handle = Handle("Screen", {"LibraryMore"});
    ASSERT_TRUE(Download(handle));
    auto package = Package("LibraryMore_PackageCommon");
    // At 64 bytes a frame the bundle takes several frames to open. Otherwise the second call might
    // come too late to meet an opening in progress, and there would be no partial progress to
    // sample.
    Engine::AsyncLoading::SetBytesPerFrame(64);
    int a = 0, b = 0;
    package->OnLoadIntoMemoryComplete.Add([&] { ++a; });
    package->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    package->OnLoadIntoMemoryComplete.Add([&] { ++b; });
    package->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    // Each call counts as a hold of its own, although the second starts no opening of its own.
    EXPECT_EQ(package->InMemoryCount(), 2);
    float last = 0;
    int frames = 0;
    // The limit of 1000 frames turns an opening that never ends into a failed check instead of a
    // hang. Progress may stand still between frames but must not fall.
    while (package->State() == PackageHandleStateEnum::IS_LOADING_INTO_MEMORY && frames < 1000) {
        Frames(1, 0);
        ++frames;
        EXPECT_GE(package->ProgressLoadIntoMemory(), last);
        last = package->ProgressLoadIntoMemory();
    }
    // Proves that the loop really saw the bundle half open; had it opened in one frame, the
    // progress checks would have shown nothing.
    EXPECT_GT(frames, 2);
    // The first listener was there for both calls, so it would count 2 if each call raised a
    // completion of its own.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(package->DataState(), AssetPackageDataStateEnum::IN_MEMORY);
    EXPECT_EQ(manager->CreateUnmanagedAsset<Engine::TextAsset>("More.txt")->text(), "more only");
}

TEST_F(LibraryHandleTest, ABuiltInPackageIsNeverFetchedAndLoadsOneFrameLater) {
    auto manager = Manager();
    auto demo = manager->GetLibraryVO("LibraryDemo");
    auto internal = manager->GetOrCreatePackageHandle(demo->Packages.At("PackageTInternal"));
    // A built-in package counts as on disk from the start, before any download is asked for.
    EXPECT_EQ(internal->DataState(), AssetPackageDataStateEnum::ON_DISK);
    bool downloaded = false, loaded = false, deleted = false;
    internal->OnDownloadToDiskComplete.Add([&] { downloaded = true; });
    internal->OnLoadIntoMemoryComplete.Add([&] { loaded = true; });
    internal->OnDeleteFromDiskComplete.Add([&] { deleted = true; });
    internal->DownloadToDisk();
    EXPECT_FALSE(downloaded);
    Frames(1, 0);
    EXPECT_TRUE(downloaded);
    internal->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    Frames(1, 0);
    EXPECT_TRUE(loaded);
    // Unlike a fetched package, which goes to IN_MEMORY, a built-in one reports ON_DISK after a
    // load, and after a delete as well. Code that waits for IN_MEMORY would wait in vain here.
    EXPECT_EQ(internal->DataState(), AssetPackageDataStateEnum::ON_DISK);
    internal->DeleteFromDisk();
    Frames(1, 0);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(internal->DataState(), AssetPackageDataStateEnum::ON_DISK);
    EXPECT_EQ(server.Http().Received().size(), 0u);
    EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("Local_TProc.prefab"));
}

TEST_F(LibraryHandleTest, ACachedCopyWithAnotherHashIsFetchedAgainAndReplaced) {
    auto manager = Manager();
    auto cache = manager->CacheManager();
    bool saved = false;
    // Stores other bytes under the very name the bundle will use. That name carries no version, so
    // only the hash can tell that this copy is not the wanted one.
    cache->SaveFileToCache(GROUP, "LibraryDemo_Package2X_ANDROID.bundle",
                           std::make_shared<const Engine::Bytes>(BytesOf("an older bundle")),
                           [&](bool ok, CacheErrorEnum, const std::string&) { saved = ok; });
    // The save answers through a callback, and the handle must not start before the old copy is in
    // place.
    Wait([&] { return saved; });
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
    const auto expected = manager->GetLibraryVO("LibraryDemo")->Packages.At("Package2X")->AssetBundle->MD5;
    // With the hash passed in, the entry must also match the library's record, which the planted
    // bytes would not.
    EXPECT_TRUE(cache->IsFileInCache(GROUP, "LibraryDemo_Package2X_ANDROID.bundle", true, expected));
    ASSERT_TRUE(Load(handle));
}

// A cached bundle damaged on the device between two runs (a flipped byte: it still opens but no
// longer matches its record; cut short: it no longer opens) is fetched once more to replace it, and
// the load goes on; only when the fresh copy is no good either does the load fail.
TEST_F(LibraryHandleTest, ADamagedCachedBundleIsFetchedAgainOnceAndTheLoadGoesOn) {
    struct Case {
        const char* what;
        std::function<void(Engine::Bytes&)> damage;
        // When set, the server's next answer for this bundle is damaged in the same way, so
        // fetching again cannot help.
        bool freshCopyFails;
    };
    // Both kinds of damage scale with the file: of 300 bytes, the flip changes the lowest bit of
    // byte 150 and keeps the length, while the cut leaves the first 100 bytes.
    const std::vector<Case> cases = {
        {"a flipped byte", [](Engine::Bytes& b) { b[b.size() / 2] ^= 0x01; }, false},
        {"cut short", [](Engine::Bytes& b) { b.resize(b.size() / 3); }, false},
        {"a flipped byte, and the fresh copy is damaged too",
         [](Engine::Bytes& b) { b[b.size() / 2] ^= 0x01; }, true},
    };
    const std::string cached = "LibraryDemo_Package2X_ANDROID.bundle";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path;
        {
            auto manager = Manager(2.0f);
            auto handle = Handle("Screen");
            ASSERT_TRUE(Download(handle));
            ASSERT_TRUE(Load(handle));
            // Asked for while the manager is alive, because the file is changed after the reset,
            // when there is no manager to ask.
            path = manager->CacheManager()->GetAbsolutePathToFileInCache(GROUP, cached);
            SettleDisk();
        }
        // Between the runs, on the device.
        Engine::Runtime::Reset();
        auto bytes = Engine::FileSystem::ReadAllBytes(path);
        // Makes sure there is a real bundle to damage; indexing the middle byte of an empty buffer
        // would be undefined.
        ASSERT_GT(bytes.size(), 100u);
        c.damage(bytes);
        Engine::Testing::WriteFile(path, bytes);
        // From here on, the fetch counts cover the second run alone.
        server.Http().ClearReceived();
        if (c.freshCopyFails) {
            // Starts from the bundle the server would send, not from the cached file, which is
            // already damaged: flipping the same bit twice would restore it.
            auto fresh = Engine::FileSystem::ReadAllBytes(BundleFile("LibraryDemo_Package2X", 3));
            c.damage(fresh);
            server.Http().ScriptNext(
                BundlePath("LibraryDemo_Package2X", 3),
                Answer::Bytes(std::vector<unsigned char>(fresh.begin(), fresh.end()), "x"));
        }

        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        auto manager = Manager(2.0f);
        // An empty listener is enough for the error to count as heard; with none, the manager logs
        // that nobody was trying to handle it.
        manager->OnLibraryError.Add([] {});
        auto handle = Handle("Screen");
        // The download step goes by the cache's index and does not notice the damage. It comes to
        // light while loading, and the new fetch happens inside Load.
        ASSERT_TRUE(Download(handle));
        EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 0u);  // the index still names it
        if (c.freshCopyFails) {
            EXPECT_FALSE(Load(handle));
            // The failure is reported as one of loading, although a fetch was part of it, and the
            // count below shows that the fetch is not repeated.
            EXPECT_EQ(handle->ErrorCode(), LibraryHandleErrorEnum::LOAD_INTO_MEMORY);
            EXPECT_NE(handle->ErrorReason().find("Hash Mismatch"), std::string::npos)
                << handle->ErrorReason();
            EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
            // Only a good copy replaces the cached one: until then the next start finds it and heals it.
            SettleDisk();
            EXPECT_EQ(Engine::FileSystem::ReadAllBytes(path), bytes);
        } else {
            ASSERT_TRUE(Load(handle));
            EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
            auto image = manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab");
            ASSERT_TRUE(image);
            EXPECT_EQ(image->sprite()->rect().width, 4);
            SettleDisk();
            // The cached file must now equal the served one byte for byte, so the next start has
            // nothing to repair.
            EXPECT_EQ(Engine::FileSystem::ReadAllBytes(path),
                      Engine::FileSystem::ReadAllBytes(BundleFile("LibraryDemo_Package2X", 3)));
        }
        // Repair is per package: the undamaged one still comes from the cache.
        EXPECT_EQ(Fetches("LibraryDemo_PackageCommon", 1), 0u);
        SettleDisk();
        // Every case needs an empty cache, so the runtime is reset before its data folder is
        // deleted, and the paths are then set for the manager of the next round.
        Engine::Runtime::Reset();
        std::filesystem::remove_all(dir.path() / "data");
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        server.Http().ClearReceived();
    }
}

// A cache that cannot be written (a folder where each bundle file belongs, which the cache never
// deletes; a full disk; a read-only disk) costs the player nothing but the copy on disk: each bundle
// downloaded and checked is opened from memory, and the cache's warning names the path it could not
// write and why. The next run does the same.
TEST_F(LibraryHandleTest, ABundleTheCacheCannotStoreIsOpenedFromMemory) {
    namespace fs = std::filesystem;
    // The two bundles a default handle fetches. Spoiling both means that neither can be stored,
    // whichever the cache tries first.
    const std::vector<std::string> cached = {"LibraryDemo_Package2X_ANDROID.bundle",
                                             "LibraryDemo_PackageCommon_ANDROID.bundle"};
    const std::string data = dir.str() + "/data";
    // Has to match the folder in which the cache keeps this group: the first case plants its
    // folders there, and the expected warning is built from it.
    const std::string group = data + "/TarsilCache/" + GROUP;
    struct Case {
        const char* what;
        // True for cases that need a small file system of their own mounted over the data folder.
        bool mounts;
        // Makes the data folder unwritable in the case's own way, before any manager exists. Only
        // the read-only case uses the disk it is given.
        std::function<void(std::optional<CacheTesting::ScopedTmpfs>&)> spoil;
        std::string reason;
    };
    // The first case creates a file two levels below each bundle's name, which turns that name
    // into a folder with something in it. The second writes 4096-byte blocks until one fails,
    // flushing each so that the error shows in the stream at once. The reasons are the system's
    // own error texts.
    const std::vector<Case> cases = {
        {"a folder where each bundle file belongs", false,
         [&](std::optional<CacheTesting::ScopedTmpfs>&) {
             for (const auto& name : cached)
                 Engine::Testing::WriteFile(
                     group + "/" + Tarsil::Caching::CacheGroupVO::FileNameForItem(name) + "/inside/photo.jpg",
                     Engine::Bytes{'j'});
         },
         "Is a directory"},
        {"a full disk", true,
         [&](std::optional<CacheTesting::ScopedTmpfs>&) {
             std::ofstream fill(data + "/fill", std::ios::binary);
             const std::vector<char> block(4096, 'f');
             while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
                 fill.flush();
         },
         "No space left on device"},
        {"a read-only disk", true,
         [&](std::optional<CacheTesting::ScopedTmpfs>& disk) { ASSERT_TRUE(disk->RemountReadOnly()); },
         "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Runtime::Reset();
        fs::remove_all(data);
        // Declared inside the loop so that each case's mount ends with its round, before the next
        // round deletes the data folder.
        std::optional<CacheTesting::ScopedTmpfs> disk;
        if (c.mounts) {
            // 512 KiB holds at most 128 of the 4096-byte blocks, so the full-disk case fills it
            // quickly.
            disk.emplace(data, 512 * 1024);
            // Skipping also matters for the full-disk case, which would otherwise write until the
            // machine's own disk was full.
            if (!disk->mounted()) continue;  // mounting needs privileges
        }
        c.spoil(disk);
        // The second run meets the same spoiled folder and must behave like the first: nothing was
        // stored, so it fetches again.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "first run" : "next run");
            Engine::Runtime::Reset();
            Engine::FileSystem::SetPersistentDataPath(data);
            Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
            // Requests and log are emptied for each run, so a warning or a fetch from the first
            // run cannot satisfy the checks of the second.
            server.Http().ClearReceived();
            Engine::Log::Clear();
            auto manager = Manager(2.0f);
            bool libraryError = false;
            manager->OnLibraryError.Add([&] { libraryError = true; });
            auto handle = Handle("Screen");
            ASSERT_TRUE(Download(handle)) << handle->ErrorReason();
            ASSERT_TRUE(Load(handle)) << handle->ErrorReason();
            // Failing to store a bundle is a warning only and does not reach the listeners for
            // library errors.
            EXPECT_FALSE(libraryError);
            auto image = manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab");
            ASSERT_TRUE(image);
            EXPECT_EQ(image->sprite()->rect().width, 4);
            EXPECT_EQ(manager->CreateUnmanagedAsset<Engine::TextAsset>("Shared.txt")->text(), "demo");
            EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
            // One save batch may hold both bundles; it stops at the first it cannot write.
            bool named = false;
            for (const auto& name : cached)
                named = named || Engine::Log::Contains("Could not store " + group + "/" +
                                                       Tarsil::Caching::CacheGroupVO::FileNameForItem(name));
            EXPECT_TRUE(named) << "no warning names a bundle file";
            EXPECT_TRUE(Engine::Log::Contains(c.reason)) << "no warning says why";
            // Unloaded and loaded again, it opens from memory once more.
            handle->UnloadFromMemory();
            // 200 frames of 0.05 s make 10 s, well past the two-second delay, so the bundle has
            // really closed. The handle itself was not disposed, so Load needs no new Download
            // although no file exists.
            Frames(200, 0.05f);
            ASSERT_TRUE(Load(handle)) << handle->ErrorReason();
            EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab"));
            SettleDisk();
        }
        // Comes before the end of the round, so that the runtime is reset while the mounted disk
        // is still there.
        Engine::Runtime::Reset();
    }
    // The loop ends on a reset, so both paths are set once more for whatever runs after it.
    Engine::FileSystem::SetPersistentDataPath(data);
    Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
}

// A 20 GB (sparse) file where a cached bundle belongs is not read: it opens as no bundle, is fetched
// again in its place, and the load goes on.
TEST_F(LibraryHandleTest, AHugeFileWhereACachedBundleBelongsIsFetchedAgainUnread) {
    const std::string cached = "LibraryDemo_Package2X_ANDROID.bundle";
    std::string path;
    {
        auto manager = Manager(2.0f);
        auto handle = Handle("Screen");
        ASSERT_TRUE(Download(handle));
        path = manager->CacheManager()->GetAbsolutePathToFileInCache(GROUP, cached);
        SettleDisk();
    }
    Engine::Runtime::Reset();
    {
        // Without O_CREAT the open fails if no cached file is at this path, so the test cannot go
        // on with a file the cache does not know.
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        // The off_t operand makes the shift 64 bits wide: 20 << 30 is 21474836480, which does not
        // fit a 32-bit int. Growing a file this way leaves a hole, so it takes up next to no disk
        // space.
        ASSERT_EQ(::ftruncate(fd, off_t{20} << 30), 0);
        ::close(fd);
    }
    server.Http().ClearReceived();
    Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
    Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
    auto manager = Manager(2.0f);
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    ASSERT_TRUE(Load(handle)) << handle->ErrorReason();
    EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
    EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab"));
    SettleDisk();
    // Reading the whole file is fine by now, because the good bundle has taken the huge file's
    // place.
    EXPECT_EQ(Engine::FileSystem::ReadAllBytes(path),
              Engine::FileSystem::ReadAllBytes(BundleFile("LibraryDemo_Package2X", 3)));
}

TEST_F(LibraryHandleTest, DeletingFromDiskOnlyTouchesCachedBundles) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    auto common = Package("LibraryDemo_PackageCommon");
    EXPECT_EQ(common->DataState(), AssetPackageDataStateEnum::ON_DISK);
    bool deleted = false;
    handle->OnDeleteFromDiskComplete.Add([&] { deleted = true; });
    handle->DeleteFromDisk();
    // Deleting finishes some time after the call, so the cache is looked at only once the event
    // has come.
    Wait([&] { return deleted; });
    EXPECT_FALSE(Cached("LibraryDemo_Package2X"));
    EXPECT_FALSE(Cached("LibraryDemo_PackageCommon"));
    // A fetched package falls back to NONE, whereas the built-in one has no cached file to lose
    // and stays ON_DISK.
    EXPECT_EQ(common->DataState(), AssetPackageDataStateEnum::NONE);
    EXPECT_EQ(Package("LibraryDemo_PackageTInternal")->DataState(), AssetPackageDataStateEnum::ON_DISK);

    // Not cached: done one frame later, data state left alone.
    auto other =
        manager->GetOrCreatePackageHandle(manager->GetLibraryVO("LibraryDemo")->Packages.At("PackageOther"));
    bool done = false;
    other->OnDeleteFromDiskComplete.Add([&] { done = true; });
    other->DeleteFromDisk();
    EXPECT_FALSE(done);
    Frames(1, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(other->DataState(), AssetPackageDataStateEnum::NONE);

    // The boot's wipe: a primed record deletes the cached bundles of the live packages.
    auto again = Handle("Again");
    // The files were just deleted, so they are fetched once more to give the wipe something to
    // remove.
    ASSERT_TRUE(Download(again));
    EXPECT_TRUE(Cached("LibraryDemo_Package2X"));
    // The record for deletion is made from the library's key alone. It is registered with the
    // manager and then handed to the handle directly, through the form of Create that takes
    // records instead of keys.
    manager->AddLibraryVO(AssetManagerUtil::PrimeLibraryVOForDeletion("LibraryDemo"));
    auto wipe = LibraryHandle::Create(
        "Cache Clear", std::vector{AssetManagerUtil::PrimeLibraryVOForDeletion("LibraryDemo")});
    bool wiped = false;
    wipe->OnDeleteFromDiskComplete.Add([&] { wiped = true; });
    wipe->DeleteFromDisk();
    Wait([&] { return wiped; });
    EXPECT_FALSE(Cached("LibraryDemo_Package2X"));
    EXPECT_FALSE(Cached("LibraryDemo_PackageCommon"));
}

TEST_F(LibraryHandleTest, AManagedComponentIsSharedAndGoesWithThePackage) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    ASSERT_TRUE(Load(handle));
    auto a = manager->GetManagedComponent<Engine::UI::Image>("View_TProc.prefab");
    auto b = manager->GetManagedComponent<Engine::UI::Image>("View_TProc.prefab");
    ASSERT_TRUE(a);
    // A managed component is one shared instance per key, so a change made through one pointer
    // shows through the other.
    EXPECT_EQ(a, b);
    // It hangs under the package's own scene object, which ties its life to the package and not to
    // whoever asked for it.
    EXPECT_EQ(a->transform()->parent()->sceneObject()->name(), "[Package Handle - LibraryDemo_Package2X]");
    auto text = manager->GetManagedAsset<Engine::TextAsset>("Shared.txt");
    EXPECT_EQ(manager->GetManagedAsset<Engine::TextAsset>("Shared.txt"), text);
    handle->Dispose();
    Advance(2.1);
    // The test still holds a pointer, so the question is whether the engine has destroyed the
    // component, not whether the pointer is null.
    EXPECT_FALSE(Engine::IsAlive(a));
}

TEST_F(LibraryHandleTest, AFailedDownloadReportsItsReasonAndCancelsTheOthers) {
    auto manager = Manager();
    std::shared_ptr<LibraryHandle> relayed;
    manager->OnLibraryError.Add([&](Engine::Object* sender, const LibraryHandleErrorEventArgs& args) {
        EXPECT_EQ(sender, manager.get());
        relayed = args.LibraryHandle;
    });
    // One bundle fails at once while the other's answer is held back, so the second download is
    // still under way when the failure has to cancel it.
    server.Http().ScriptNext(BundlePath("LibraryDemo_Package2X", 3), Answer::Status(404, "gone"));
    server.Http().ScriptNext(BundlePath("LibraryDemo_PackageCommon", 1), Answer::Bytes({1}, "x").Stall());
    auto handle = Handle("Screen");
    ASSERT_FALSE(Download(handle));
    EXPECT_EQ(handle->ErrorCode(), LibraryHandleErrorEnum::DOWNLOAD_TO_DISK);
    // rfind with position 0 tests only the start of the text, so this asks for the exact prefix.
    EXPECT_EQ(handle->ErrorReason().rfind("Download File Command Failed: ", 0), 0u) << handle->ErrorReason();
    EXPECT_NE(handle->ErrorReason().find("404"), std::string::npos) << handle->ErrorReason();
    EXPECT_EQ(handle->State(), LibraryHandleStateEnum::IDLE);
    auto common = Package("LibraryDemo_PackageCommon");
    // The cancelled package is idle again with nothing on disk, so a later download can start
    // afresh.
    EXPECT_EQ(common->State(), PackageHandleStateEnum::IDLE);
    EXPECT_EQ(common->DataState(), AssetPackageDataStateEnum::NONE);
    // The manager's listeners get the very handle that failed and can read the code and reason
    // from it.
    EXPECT_EQ(relayed, handle);
    server.Http().ReleaseStalled();
}

TEST_F(LibraryHandleTest, ALibraryErrorThatNobodyHearsIsReported) {
    auto manager = Manager();
    server.Http().ScriptNext(BundlePath("LibraryMore_PackageCommon", 5), Answer::Status(404, "gone"));
    auto handle = Handle("More", {"LibraryMore"});
    handle->DownloadToDisk();
    Wait([&] { return handle->ErrorCode() != LibraryHandleErrorEnum::NONE; });
    // The error code can be visible before the report is written, so one more frame passes before
    // the log is read.
    Frames(1, 0);
    EXPECT_TRUE(Engine::Log::Contains(
        "[Asset Manager] - Library Handle errored with Download File Command Failed: "));
    EXPECT_TRUE(
        Engine::Log::Contains(" and the application wasn't trying to handle it. Please listen to "
                              "OnLibraryError and handle accordingly."));
}

TEST_F(LibraryHandleTest, OperationsWithNothingToDoCompleteOneFrameLater) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    // Drops the requests of the first download, so the zero expected below speaks for the second
    // one alone.
    server.Http().ClearReceived();
    bool downloaded = false;
    handle->OnDownloadToDiskComplete.Add([&] { downloaded = true; });
    handle->DownloadToDisk();
    EXPECT_FALSE(downloaded);
    Frames(1, 0);
    EXPECT_TRUE(downloaded);
    EXPECT_FLOAT_EQ(handle->ProgressDownloadToDisk(), 1.0f);
    EXPECT_EQ(server.Http().Received().size(), 0u);

    // The list has to be typed, because Create takes both keys and records. A handle without any
    // library still raises its events, so callers need no special case for it.
    auto empty = LibraryHandle::Create("Empty", std::vector<std::shared_ptr<LibraryVO>>{});
    int events = 0;
    empty->OnDownloadToDiskComplete.Add([&] { ++events; });
    empty->OnLoadIntoMemoryComplete.Add([&] { ++events; });
    empty->OnDeleteFromDiskComplete.Add([&] { ++events; });
    empty->DownloadToDisk();
    Frames(1, 0);
    empty->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    Frames(1, 0);
    empty->DeleteFromDisk();
    // The download and the load have each had their frame; the delete was only just asked for, so
    // its event makes the third one a frame later.
    EXPECT_EQ(events, 2);
    Frames(1, 0);
    EXPECT_EQ(events, 3);
}

TEST_F(LibraryHandleTest, ARequestWhileBusyIsRefusedWithAWarning) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    // No frame has run since this call, so the handle is certain to be busy for the requests that
    // follow.
    handle->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    Engine::Log::Clear();
    handle->DownloadToDisk();
    // The text is compared exactly, including the two spaces before "we're".
    EXPECT_TRUE(
        Engine::Log::Contains("[Library Handle Screen] - Will not download packages to disk because  we're "
                              "already loading into memory."));
    handle->DeleteFromDisk();
    EXPECT_TRUE(
        Engine::Log::Contains("[Library Handle Screen] - Will not delete packages from disk because  we're "
                              "already loading into memory."));
    EXPECT_EQ(handle->State(), LibraryHandleStateEnum::IS_LOADING_INTO_MEMORY);
    server.Http().ClearReceived();
    Wait([&] { return handle->State() == LibraryHandleStateEnum::IDLE; });
    // A refused request is dropped and not queued: once the handle is idle again, nothing is sent.
    // A caller has to ask again.
    EXPECT_EQ(server.Http().Received().size(), 0u);

    // The held-back answer keeps this handle downloading while the two other kinds of request are
    // refused.
    server.Http().ScriptNext(BundlePath("LibraryMore_PackageCommon", 5), Answer::Bytes({1}, "x").Stall());
    auto more = Handle("More", {"LibraryMore"});
    more->DownloadToDisk();
    more->UnloadFromMemory();
    EXPECT_TRUE(
        Engine::Log::Contains("[Library Handle More] - Will not unload packages from memory because  we're "
                              "already downloading to disk."));
    more->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    EXPECT_TRUE(
        Engine::Log::Contains("[Library Handle More] - Will not load packages into memory because  we're "
                              "already downloading to disk."));
    server.Http().ReleaseStalled();
}

TEST_F(LibraryHandleTest, TwoHandlesDownloadingAPackageAtOnceShareOneFetch) {
    auto manager = Manager();
    auto a = Handle("A");
    auto b = Handle("B", {"LibraryDemo", "LibraryMore"});
    bool doneA = false, doneB = false;
    a->OnDownloadToDiskComplete.Add([&] { doneA = true; });
    b->OnDownloadToDiskComplete.Add([&] { doneB = true; });
    a->DownloadToDisk();
    b->DownloadToDisk();
    Wait([&] { return doneA && doneB; });
    // Both handles want the two LibraryDemo bundles, yet each is fetched once; the LibraryMore
    // bundle is wanted by the second handle alone.
    EXPECT_EQ(Fetches("LibraryDemo_Package2X", 3), 1u);
    EXPECT_EQ(Fetches("LibraryDemo_PackageCommon", 1), 1u);
    EXPECT_EQ(Fetches("LibraryMore_PackageCommon", 5), 1u);
    // One reference for each handle, so the shared package outlives the first of them to go.
    EXPECT_EQ(Package("LibraryDemo_Package2X")->ReferenceCount(), 2);
}

// Two screens share a package: one has it on disk and starts loading it, the other asks to download
// it together with a package not fetched yet, in either order within one frame. Each screen hears its
// own completion.
TEST_F(LibraryHandleTest, ADownloadAndALoadOfOneSharedPackageInTheSameFrameBothComplete) {
    auto manager = Manager();
    // Both orders are tried because the shared package is idle for whichever request comes first
    // and already in use for the second.
    for (const bool loadFirst : {false, true}) {
        SCOPED_TRACE(loadFirst ? "load asked first" : "download asked first");
        auto loading = Handle("Loading", {"LibraryDemo"});
        auto downloading = Handle("Downloading", {"LibraryDemo", "LibraryMore"});
        // Puts the shared package on disk first; loading without a download before it would throw.
        ASSERT_TRUE(Download(loading));
        bool loaded = false, downloaded = false;
        loading->OnLoadIntoMemoryComplete.Add([&] { loaded = true; });
        downloading->OnDownloadToDiskComplete.Add([&] { downloaded = true; });
        if (loadFirst) loading->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        downloading->DownloadToDisk();
        if (!loadFirst) loading->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        // Waits for both flags, since a completion meant for one handle must not swallow or stand
        // in for the other's.
        Wait([&] { return loaded && downloaded; });
        ASSERT_TRUE(Load(downloading));
        EXPECT_EQ(manager->CreateUnmanagedAsset<Engine::TextAsset>("More.txt")->text(), "more only");

        // The next round starts from nothing on disk and nothing held.
        for (const auto& handle : {loading, downloading})
            handle->UnloadFromMemory();
        // 100 frames of 0.05 s make 5 s, past the two-second delay, so the bundles are closed
        // before their files are deleted.
        Frames(100, 0.05);
        for (const auto& handle : {loading, downloading})
            handle->DeleteFromDisk();
        SettleDisk();
        // If this file were still cached, the next round would have nothing left to fetch and
        // would not test the mix of a load and a download.
        ASSERT_FALSE(Cached("LibraryMore_PackageCommon"));
        for (const auto& handle : {loading, downloading})
            handle->SceneObject()->Destroy();
        Frames(1, 0);
    }
}

TEST_F(LibraryHandleTest, LoadingBeforeAnyDownloadFoundTheFileFails) {
    auto manager = Manager();
    auto first = Handle("First");
    ASSERT_TRUE(Download(first));
    first->Dispose();
    Advance(2.1);  // the package handles are gone; the files stay cached
    // A cached file alone is not enough. The package handle made for the new library handle learns
    // of it only through DownloadToDisk, which is therefore needed even when nothing has to be
    // fetched.
    EXPECT_TRUE(Cached("LibraryDemo_Package2X"));
    auto handle = Handle("Screen");
    try {
        handle->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        // Reached only if the call did not throw. It records a failure without throwing itself, so
        // the state check below still runs.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[Library Handle Screen] - Trying to load packages into Memory but one or more of them are "
                  "not on "
                  "disk! Did you call DownloadToDisk first?");
    }
    // The refusal must not leave the handle marked as loading, or it would turn down the download
    // that puts things right.
    EXPECT_EQ(handle->State(), LibraryHandleStateEnum::IDLE);
}

TEST_F(LibraryHandleTest, DisposingWhileDownloadingStopsTheDownloadsAndReleasesTheReferences) {
    auto manager = Manager();
    server.Http().ScriptNext(BundlePath("LibraryDemo_Package2X", 3), Answer::Bytes({1}, "x").Stall());
    auto handle = Handle("Screen");
    handle->DownloadToDisk();
    // Waits until the request has reached the server, so that Dispose interrupts a download that
    // is really running.
    Wait([&] { return server.Http().CountOn(BundlePath("LibraryDemo_Package2X", 3)) == 1; });
    auto package = Package("LibraryDemo_Package2X");
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IS_DOWNLOADING_TO_DISK);
    handle->Dispose();
    // The download stops within Dispose itself, without a frame in between, and the reference is
    // given back at the same time.
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IDLE);
    EXPECT_EQ(package->ReferenceCount(), 0);
    server.Http().ReleaseStalled();
    Advance(2.1);
    EXPECT_TRUE(package->IsDisposed());
    // Counts all packages, so the other ones that the handle had taken must have been released
    // too.
    EXPECT_EQ(manager->PackageHandleCount(), 0u);
}

TEST_F(LibraryHandleTest, TheCommandsCompleteWithTheHandleOrRaiseItsError) {
    auto manager = Manager();
    manager->OnLibraryError.Add([] {});
    auto handle = Handle("Screen");
    auto download = Make<DownloadLibraryHandleToDiskCommand>(handle);
    // Keeps the command after it completes, so that its state can still be read; the test then has
    // to dispose it itself.
    download->SetWillDisposeOnComplete(false);
    download->Execute();
    Wait([&] { return download->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });
    auto load = Make<LoadLibraryHandleIntoMemoryCommand>(handle);
    load->SetWillDisposeOnComplete(false);
    load->Execute();
    Wait([&] { return load->State() == Tarsil::Command::CommandStateEnum::COMPLETE; });
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));
    download->Dispose();
    load->Dispose();

    server.Http().ScriptNext(BundlePath("LibraryMore_PackageCommon", 5), Answer::Status(500, "down"));
    auto failing = Make<DownloadLibraryHandleToDiskCommand>(Handle("More", {"LibraryMore"}));
    bool errored = false;
    failing->OnError.Add([&] { errored = true; });
    failing->Execute();
    Wait([&] { return errored; });
    // An error does not complete the command: it stays in EXECUTING, so code that waits only for
    // COMPLETE would wait for ever. Listen to OnError and dispose the command.
    EXPECT_EQ(failing->State(), Tarsil::Command::CommandStateEnum::EXECUTING);
    failing->Dispose();
}

TEST_F(LibraryHandleTest, ABundleDownloadGivesUpWaitingAfterTenSecondsWithoutProgress) {
    auto manager = Manager();
    manager->OnLibraryError.Add([] {});
    const std::string path = BundlePath("LibraryMore_PackageCommon", 5);
    // Three held-back answers are more than the two requests expected here, so no attempt in this
    // test gets a real bundle.
    for (int i = 0; i < 3; ++i)
        server.Http().ScriptNext(path, Answer::Bytes({1}, "x").Stall());
    auto handle = Handle("More", {"LibraryMore"});
    handle->DownloadToDisk();
    Wait([&] { return server.Http().CountOn(path) == 1; });
    // Just short of the ten seconds without progress, so there must be no second request yet.
    Advance(9.9);
    EXPECT_EQ(server.Http().CountOn(path), 1u);
    // 9.9 s and 0.7 s make 10.6 s, just past the 10.5 s at which the second request is due.
    Advance(0.7);  // the time-out, then the next send half a second later
    Wait([&] { return server.Http().CountOn(path) == 2; });
    // A time-out leads to another attempt and is not yet a failure, so the handle is still
    // downloading.
    EXPECT_EQ(handle->State(), LibraryHandleStateEnum::IS_DOWNLOADING_TO_DISK);
    server.Http().ReleaseStalled();
}

TEST_F(LibraryHandleTest, ALibraryNamedTwiceIsOnePackageToFetchAndLoad) {
    auto manager = Manager(2.0f);
    // The repeated key must not double the work: its packages are fetched once, and loading still
    // completes.
    auto handle = Handle("Twice", {"LibraryDemo", "LibraryDemo"});
    ASSERT_TRUE(Download(handle));
    EXPECT_EQ(Fetches("LibraryDemo_PackageCommon", 1), 1u);
    ASSERT_TRUE(Load(handle));
    EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab"));
}
