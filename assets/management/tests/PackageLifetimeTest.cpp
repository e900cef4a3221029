#include <gtest/gtest.h>

#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Image.h"
#include "framework/util/MD5Util.h"

using namespace AssetLibraryTesting;
using Vexlo::DevServer::Answer;

namespace {

constexpr const char* GROUP = Tarsil::Caching::CachingConstants::CACHE_GROUP_ASSET_BUNDLES;

class PackageLifetimeTest : public AssetLibraryTest {
protected:
    std::shared_ptr<LibraryHandle> Handle(const std::string& id,
                                          std::vector<std::string> keys = {"LibraryDemo"}) {
        return LibraryHandle::Create(id, keys);
    }
};

}  // namespace

// A library handle that never loaded a package must not release another handle's hold on it.
TEST_F(PackageLifetimeTest, AHandleReleasesOnlyTheHoldsItTook) {
    auto manager = Manager();
    auto screen = Handle("Screen");
    ASSERT_TRUE(Download(screen));
    ASSERT_TRUE(Load(screen));
    auto boot = Handle("Initial Bundles Load");
    ASSERT_TRUE(Download(boot));
    auto package = Package("LibraryDemo_Package2X");
    EXPECT_EQ(package->InMemoryCount(), 1);
    boot->Dispose();
    EXPECT_EQ(package->InMemoryCount(), 1);
    Advance(3);
    EXPECT_EQ(package->DataState(), AssetPackageDataStateEnum::IN_MEMORY);
    EXPECT_TRUE(manager->GetAssetBundle("LibraryDemo_Package2X"));
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));

    // Unloading twice releases the one hold once.
    screen->UnloadFromMemory();
    screen->UnloadFromMemory();
    EXPECT_EQ(package->InMemoryCount(), 0);
    Advance(2.1);
    EXPECT_FALSE(manager->HasAssetVO("View_TProc.prefab"));
}

// Every refresh trades the handle's references for new ones, so one handle is one reference.
TEST_F(PackageLifetimeTest, ARefreshTradesItsReferencesSoTheHandleGoesAfterTheLast) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    ASSERT_TRUE(Load(handle));
    ASSERT_TRUE(Download(handle));
    auto package = Package("LibraryDemo_PackageCommon");
    EXPECT_EQ(package->ReferenceCount(), 1);
    handle->AddLibraries(std::vector<std::string>{"LibraryMore"});
    EXPECT_EQ(Package("LibraryMore_PackageCommon")->ReferenceCount(), 1);
    handle->Dispose();
    EXPECT_EQ(package->ReferenceCount(), 0);
    Advance(2.1);
    EXPECT_TRUE(package->IsDisposed());
    EXPECT_EQ(manager->PackageHandleCount(), 0u);
}

// A package whose last reference goes while it is held stays until it has left memory.
TEST_F(PackageLifetimeTest, APackageHeldInMemoryIsNotDisposedUntilItLeavesMemory) {
    auto manager = Manager();
    auto handle = Handle("Screen");
    ASSERT_TRUE(Download(handle));
    auto package = Package("LibraryDemo_Package2X");
    package->IncrementReferenceCount();
    handle->Dispose();  // its reference goes, the test's stays
    bool loaded = false;
    package->OnLoadIntoMemoryComplete.Add([&] { loaded = true; });
    package->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    Wait([&] { return loaded; });
    package->DecrementReferenceCount();
    Advance(3);
    EXPECT_FALSE(package->IsDisposed());
    EXPECT_EQ(Package("LibraryDemo_Package2X"), package);
    EXPECT_TRUE(manager->HasAssetVO("View_TProc.prefab"));
    EXPECT_TRUE(manager->CreateUnmanagedComponent<Engine::UI::Image>("View_TProc.prefab"));

    package->UnloadFromMemory();
    Advance(2.1);
    EXPECT_FALSE(manager->HasAssetVO("View_TProc.prefab"));
    EXPECT_FALSE(package->IsDisposed());
    Advance(2.1);
    EXPECT_TRUE(package->IsDisposed());
    EXPECT_EQ(Package("LibraryDemo_Package2X"), nullptr);
}

// A bundle whose open ends after every holder let go and the memory expiration ran is closed at
// once: it is never registered, so the next load can open and register it again.
TEST_F(PackageLifetimeTest, ASlowOpenThatEndsAfterItsExpiryClosesAtOnce) {
    auto manager = Manager();
    auto handle = Handle("Screen", {"LibraryMore"});
    ASSERT_TRUE(Download(handle));
    auto package = Package("LibraryMore_PackageCommon");
    const auto size = Engine::FileSystem::ReadAllBytes(BundleFile("LibraryMore_PackageCommon", 5)).size();
    // The open takes more frames than 2.5 s has.
    ASSERT_GT(size, 2.5 * 60 + 10);
    Engine::AsyncLoading::SetBytesPerFrame(1);
    package->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IS_LOADING_INTO_MEMORY);
    package->UnloadFromMemory();
    // Counted through a shared count: the package outlives this test body and unloads again when
    // the engine resets.
    auto unloads = std::make_shared<int>(0);
    package->OnUnloadFromMemoryComplete.Add([unloads] { ++*unloads; });
    Advance(2.5);
    EXPECT_EQ(*unloads, 1);
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IS_LOADING_INTO_MEMORY);
    Wait([&] { return package->State() == PackageHandleStateEnum::IDLE; });
    EXPECT_EQ(manager->GetAssetBundle("LibraryMore_PackageCommon"), nullptr);
    EXPECT_EQ(package->AssetBundle(), nullptr);
    EXPECT_EQ(package->DataState(), AssetPackageDataStateEnum::ON_DISK);

    Engine::AsyncLoading::SetBytesPerFrame(Engine::AsyncLoading::DEFAULT_BYTES_PER_FRAME);
    Engine::Log::Clear();
    ASSERT_TRUE(Load(handle));
    EXPECT_FALSE(Engine::Log::Contains("already exists"));
    EXPECT_TRUE(manager->GetAssetBundle("LibraryMore_PackageCommon"));
    EXPECT_EQ(manager->CreateUnmanagedAsset<Engine::TextAsset>("More.txt")->text(), "more only");
}

// Downloaded bytes are checked in the record's own hash form before they are cached.
TEST_F(PackageLifetimeTest, DownloadedBytesMustMatchTheRecordsHashInItsOwnForm) {
    auto manager = Manager();
    manager->OnLibraryError.Add([] {});
    const std::string lookupID = "LibraryMore_PackageCommon";
    auto record = manager->GetLibraryVO("LibraryMore")->Packages.At("PackageCommon");
    const auto real = Engine::FileSystem::ReadAllBytes(BundleFile(lookupID, 5));
    const std::string path = BundlePath(lookupID, 5);
    struct Case {
        std::optional<std::string> md5;
        bool served;  // the real bundle (or other bytes)
        bool accepted;
    };
    const Case cases[] = {
        {record->AssetBundle->MD5, false, false},                         // decimal xxHash, wrong bytes
        {Tarsil::Util::MD5Util::MD5HashToHexString(real), false, false},  // MD5, wrong bytes
        {Tarsil::Util::MD5Util::MD5HashToHexString(real), true, true},    // MD5, right bytes
        {"0123456789ABCDEF0123456789ABCDEF", true, false},                // MD5 of other bytes
        {std::string("not a hash I know"), false, true},                  // an unknown form passes
        {std::nullopt, false, true},                                      // so does none
        {record->AssetBundle->MD5, true, true},                           // the packer's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.md5.value_or("(none)"));
        record->AssetBundle->MD5 = c.md5;
        server.Http().ScriptNext(
            path, c.served ? Answer::Bytes(std::vector<unsigned char>(real.begin(), real.end()),
                                           "application/octet-stream")
                           : Answer::Bytes({'P', 'K', 1, 2}, "application/octet-stream"));
        auto handle = Handle("Check", {"LibraryMore"});
        const bool ok = Download(handle);
        EXPECT_EQ(ok, c.accepted);
        SettleDisk();
        EXPECT_EQ(manager->CacheManager()->IsFileInCache(GROUP, lookupID + "_ANDROID.bundle"), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(handle->ErrorCode(), LibraryHandleErrorEnum::DOWNLOAD_TO_DISK);
            EXPECT_NE(handle->ErrorReason().find("Hash Mismatch"), std::string::npos)
                << handle->ErrorReason();
            EXPECT_EQ(Package(lookupID)->DataState(), AssetPackageDataStateEnum::NONE);
        }
        handle->Dispose();
        // Forget the cached copy and the package, so the next case downloads anew.
        bool deleted = false;
        if (manager->CacheManager()->IsFileInCache(GROUP, lookupID + "_ANDROID.bundle"))
            manager->CacheManager()->DeleteFileFromCache(
                GROUP, lookupID + "_ANDROID.bundle",
                [&](bool, CacheErrorEnum, const std::string&) { deleted = true; });
        else
            deleted = true;
        Wait([&] { return deleted; });
        Advance(2.1);
        ASSERT_EQ(Package(lookupID), nullptr);
    }
}

TEST_F(PackageLifetimeTest, LoadFailuresCarryTheirTexts) {
    auto manager = Manager();
    manager->OnLibraryError.Add([] {});
    auto record = manager->GetLibraryVO("LibraryMore")->Packages.At("PackageCommon");
    auto package = manager->GetOrCreatePackageHandle(record);
    try {
        package->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::OVERWRITE_EXISTING);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[Tarsil - Package Handle] - Package with Lookup ID LibraryMore_PackageCommon and State "
                  "NONE is trying "
                  "to load from disk into memory but it doesn't exist! Did you download the file?");
    }
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IDLE);
    package->UnloadFromMemory();

    // Bytes that pass the hash check but are no bundle fail when opened, the fresh copy fetched in
    // their place too.
    const Engine::Bytes junk = BytesOf("not a zip archive");
    record->AssetBundle->MD5 = Tarsil::Caching::CacheManager::ContentHash(junk);
    for (int copy = 0; copy < 2; ++copy)
        server.Http().ScriptNext(BundlePath("LibraryMore_PackageCommon", 5),
                                 Answer::Bytes(std::vector<unsigned char>(junk.begin(), junk.end()), "x"));
    auto handle = Handle("More", {"LibraryMore"});
    ASSERT_TRUE(Download(handle));
    EXPECT_FALSE(Load(handle));
    EXPECT_EQ(server.Http().CountOn(BundlePath("LibraryMore_PackageCommon", 5)), 2u);
    EXPECT_EQ(handle->ErrorCode(), LibraryHandleErrorEnum::LOAD_INTO_MEMORY);
    const std::string path = manager->CacheManager()->GetAbsolutePathToFileInCache(
        GROUP, "LibraryMore_PackageCommon_ANDROID.bundle");
    EXPECT_EQ(handle->ErrorReason(),
              "Package with Lookup ID LibraryMore_PackageCommon and State ON_DISK tried to create an "
              "AssetBundle at "
              "file path " +
                  path +
                  " but there was an error. You might have the wrong file path or the file is not actually "
                  "an asset "
                  "bundle.");
    EXPECT_EQ(package->State(), PackageHandleStateEnum::IDLE);
    EXPECT_EQ(package->InMemoryCount(), 0);  // the handle let its hold go
}
