/*
 * Exercises the manager's registry of libraries, packages, handles and assets on the small set of
 * libraries that the shared fixture provides. Manager() returns a manager whose asset mode is set,
 * which also brings in the built-in library records. Library handles then download and load
 * packages, and a completed load fills the lookup from which CreateUnmanagedAsset resolves a key.
 * A manager takes its mode only once, so a test that needs a second mode has to dispose the
 * manager or reset the runtime first.
 */
#include <gtest/gtest.h>

#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "framework/data/SerializationUtil.h"

using namespace AssetLibraryTesting;

namespace {

std::string ThrownText(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Reduces packages to their keys, so that order and repeats can be compared in one step.
std::vector<std::string> Keys(const std::vector<std::shared_ptr<PackageVO>>& packages) {
    std::vector<std::string> out;
    for (const auto& p : packages)
        out.push_back(p->Key);
    return out;
}

class AssetRegistryTest : public AssetLibraryTest {};

}  // namespace

TEST_F(AssetRegistryTest, TheAssetModeIsSetOnceWithTheBuiltInPackageLastAndTheBuiltInLibraries) {
    // The default order for 2X names Package2X and PackageCommon. PackageTInternal is not in it
    // and is appended, which makes it the last fallback.
    auto manager = Manager(2.0f);
    EXPECT_EQ(manager->CurrentAssetMode()->PackageFallbackOrder,
              (std::vector<std::string>{"Package2X", "PackageCommon", "PackageTInternal"}));
    EXPECT_TRUE(manager->HasLibraryVO("LibraryDemo"));
    EXPECT_TRUE(manager->HasLibraryVO("LibraryMore"));
    EXPECT_EQ(manager->GetLibraryVO("LibraryDemo")->Packages.size(), 5u);
    // Not among the built-in records, so made: one built-in package, no assets.
    ASSERT_TRUE(manager->HasLibraryVO("LibraryProcessedPrefabs"));
    auto processed = manager->GetLibraryVO("LibraryProcessedPrefabs");
    ASSERT_EQ(processed->Packages.size(), 1u);
    const auto& internal = *processed->Packages.At("PackageTInternal");
    EXPECT_EQ(internal.Type, AssetPackageTypeEnum::INTERNAL);
    EXPECT_EQ(internal.PackageLookupID, "LibraryProcessedPrefabs_PackageTInternal");
    EXPECT_TRUE(internal.Assets.Empty());

    // The bundles' cache group: no size limit, no expiry, hashes verified.
    auto group = manager->CacheManager()->GetCacheGroup("CG_AssetBundles");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->MaxBytesTotal, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED);
    EXPECT_EQ(group->DefaultExpiry, Tarsil::System::TimeSpan::MaxValue);
    EXPECT_TRUE(group->ExpectsMD5Verification);

    // The state of the manager decides, not the content of the mode: even a fresh, default mode is
    // refused.
    EXPECT_EQ(
        ThrownText([&] { manager->InitAssetMode(Make<AssetModeVO>()); }),
        "[Asset Manager] - Asset Manager is already initialized. You can override the Asset Mode in your "
        "Application class by overriding the ConfigureAssetMode method.");
}

TEST_F(AssetRegistryTest, AModeThatListsTheBuiltInPackageKeepsOneAndAMissingRecordFails) {
    auto manager = AssetManager::Instance();
    auto mode = Make<AssetModeVO>();
    // The built-in package stands in the middle here. It must stay at that place and not be
    // appended a second time.
    mode->PackageFallbackOrder = {"Package1X", "PackageTInternal", "PackageCommon"};
    manager->InitAssetMode(mode);
    EXPECT_EQ(manager->CurrentAssetMode()->PackageFallbackOrder,
              (std::vector<std::string>{"Package1X", "PackageTInternal", "PackageCommon"}));
    // Without this, the next call to InitAssetMode would fail because a mode is already set, and
    // the missing record would never be reached.
    manager->Dispose();
    Engine::Resources::UnloadUnusedAssets();  // the list read above is cached

    // Replaces the list of built-in libraries with one that names a record absent from Resources,
    // so setting the mode has to fail on exactly that name.
    Write(dir.str() + "/out/Resources/InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt",
          R"({"InitialAssetLibraries": ["InitialAssetLibraries/ANDROID/LibraryGone"]})");
    EXPECT_EQ(ThrownText([&] { AssetManager::Instance()->InitAssetMode(Make<AssetModeVO>()); }),
              "[Asset Manager] - Couldn't load InitialAssetLibraries/ANDROID/LibraryGone from Resources. Did "
              "you run "
              "the Tarsil > Assets > Update Asset Libraries?");
}

TEST_F(AssetRegistryTest, LibrariesMergeUnlessPrimedForDeletion) {
    auto manager = Manager();
    auto demo = manager->GetLibraryVO("LibraryDemo");
    auto update = Make<LibraryVO>();
    update->Key = "LibraryDemo";
    auto replaced = Make<PackageVO>();
    replaced->Key = "Package2X";
    auto added = Make<PackageVO>();
    added->Key = "Package4X";
    update->Packages.Set("Package2X", replaced);
    update->Packages.Set("Package4X", added);
    manager->AddLibraryVO(update);
    // Merging works package by package and updates the existing library object, so pointers to it
    // stay valid. Package2X is exchanged in its old slot, Package4X goes to the end, and packages
    // the update doesn't mention remain.
    EXPECT_EQ(manager->GetLibraryVO("LibraryDemo"), demo);
    EXPECT_EQ(demo->Packages.At("Package2X"), replaced);
    EXPECT_EQ(demo->Packages.At("Package4X"), added);
    EXPECT_EQ(demo->Packages.Keys(),
              (std::vector<std::string>{"Package1X", "Package2X", "PackageCommon", "PackageTInternal",
                                        "PackageOther", "Package4X"}));

    // A primed record for a library that is already known is ignored. Merging it would put
    // packages marked for deletion in place of the live ones; the count stays at 6, the five
    // original packages plus Package4X.
    auto primed = AssetManagerUtil::PrimeLibraryVOForDeletion("LibraryDemo");
    manager->AddLibraryVO(primed);
    EXPECT_EQ(manager->GetLibraryVO("LibraryDemo"), demo);
    EXPECT_EQ(demo->Packages.size(), 6u);
    // With no live library under the key there is nothing to protect, so the primed record itself
    // is stored.
    auto fresh = AssetManagerUtil::PrimeLibraryVOForDeletion("LibraryNew");
    manager->AddLibraryVO(fresh);
    EXPECT_EQ(manager->GetLibraryVO("LibraryNew"), fresh);

    auto aggregate = Make<AggregateLibrariesVO>();
    auto a = Make<LibraryVO>();
    a->Key = "LibraryA";
    aggregate->Libraries = {a};
    // An aggregate is unpacked into its libraries, each reachable afterwards under its own key.
    manager->AddAggregateLibrariesVO(aggregate);
    EXPECT_EQ(manager->GetLibraryVO("LibraryA"), a);
    EXPECT_EQ(
        ThrownText([&] { manager->GetLibraryVO("LibraryB"); }),
        "[Asset Manager] - No LibraryVO exists for key LibraryB. Are you the sure you added the LibraryVO?");
}

TEST_F(AssetRegistryTest, TheModePicksItsSizeVariantTheCommonAndTheBuiltInPackages) {
    for (float multiplier : {1.0f, 2.0f}) {
        // Each pass needs a new manager, since one that has its mode refuses another. Both paths
        // are given again before that manager is created.
        Engine::Runtime::Reset();
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        auto manager = Manager(multiplier);
        auto demo = manager->GetLibraryVO("LibraryDemo");
        auto more = manager->GetLibraryVO("LibraryMore");
        const auto picked = AssetManagerUtil::GetRelevantPackageVOs(std::vector{demo, more});
        const std::string variant = multiplier > 1.5f ? "Package2X" : "Package1X";
        // Packages come library by library: three from LibraryDemo, then one from LibraryMore.
        // LibraryDemo's other size variant and PackageOther are left out because the mode doesn't
        // list them.
        EXPECT_EQ(Keys(picked),
                  (std::vector<std::string>{variant, "PackageCommon", "PackageTInternal", "PackageCommon"}));
        // PackageCommon occurs twice in the result, so only the owner link tells whose it is.
        // Index 3 is the first package that comes from LibraryMore.
        EXPECT_EQ(picked[0]->LibraryVO.lock(), demo);
        EXPECT_EQ(picked[3]->LibraryVO.lock(), more);
        EXPECT_FALSE(picked[0]->IsPrimedForDeletion);
        // Appending to a given list; a missing library adds nothing.
        std::vector<std::shared_ptr<PackageVO>> list;
        AssetManagerUtil::GetRelevantPackageVOs(more, &list);
        AssetManagerUtil::GetRelevantPackageVOs(std::shared_ptr<LibraryVO>(), &list);
        EXPECT_EQ(Keys(list), (std::vector<std::string>{"PackageCommon"}));
    }
}

TEST_F(AssetRegistryTest, APrimedLibraryDeletesTheLivePackagesCachedFiles) {
    auto manager = Manager(2.0f);
    auto primed = AssetManagerUtil::PrimeLibraryVOForDeletion("LibraryDemo");
    EXPECT_TRUE(primed->IsPrimedForDeletion);
    // Only the packages with downloaded bundles are primed. PackageTInternal also belongs to the
    // mode but is missing here, and so is the size variant that is not in use.
    EXPECT_EQ(primed->Packages.Keys(), (std::vector<std::string>{"Package2X", "PackageCommon"}));
    const auto& p = *primed->Packages.At("Package2X");
    // The suffix keeps this lookup ID distinct from that of the live package.
    EXPECT_EQ(p.PackageLookupID, "LibraryDemo_Package2X_PENDING_DELETION");
    EXPECT_EQ(p.Type, AssetPackageTypeEnum::EXTERNAL);
    EXPECT_TRUE(p.IsPrimedForDeletion);
    EXPECT_TRUE(p.Assets.Empty());
    ASSERT_TRUE(p.AssetBundle);
    const auto& live = *manager->GetLibraryVO("LibraryDemo")->Packages.At("Package2X");
    // Although the lookup IDs differ, both names come out as LibraryDemo_Package2X_ANDROID.bundle,
    // because the suffix is removed for primed packages. If it stayed, the deletion would look for
    // a file that was never written under that name.
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleCachedFileName(p),
              AssetManagerUtil::GetAssetBundleCachedFileName(live));
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleCachedFileName(live), "LibraryDemo_Package2X_ANDROID.bundle");
}

TEST_F(AssetRegistryTest, LookupsOfUnknownKeysFailWithTheirTexts) {
    auto manager = Manager();
    EXPECT_EQ(ThrownText([&] { manager->CreateUnmanagedAsset<Engine::TextAsset>("Nothing.txt"); }),
              "[Asset Manager] - No AssetVO exists for key Nothing.txt. Are you the sure the Library has "
              "been loaded "
              "and that this asset is contained in the Library?");
    // The package record exists, but no handle has been made for it. This lookup throws in that
    // case, where GetOrCreatePackageHandle would make one.
    EXPECT_EQ(ThrownText([&] { manager->GetLoadedPackageHandle("LibraryDemo_Package2X"); }),
              "[Asset Manager] - No PackageHandle exists for Package Lookup ID LibraryDemo_Package2X. Are "
              "you the sure "
              "the Library has been loaded?");
    // The first key is valid and the second is not; one unknown library makes the whole creation
    // fail.
    EXPECT_EQ(ThrownText([&] {
                  LibraryHandle::Create("Bad", std::vector<std::string>{"LibraryDemo", "LibraryNope"});
              }),
              "[Asset Manager] - No LibraryVO exists for key LibraryNope. Are you the sure you added the "
              "LibraryVO?");
    // The failed creation must leave no scene object of that name behind.
    EXPECT_FALSE(Engine::SceneObject::Find("[LH] - Bad"));
}

TEST_F(AssetRegistryTest, OnePackageHandlePerLookupID) {
    auto manager = Manager();
    auto p = manager->GetLibraryVO("LibraryDemo")->Packages.At("Package2X");
    auto a = manager->GetOrCreatePackageHandle(p);
    // Asking again for the same package has to give the same handle, since the handle is found by
    // lookup ID afterwards.
    EXPECT_EQ(manager->GetOrCreatePackageHandle(p), a);
    EXPECT_EQ(manager->GetLoadedPackageHandle("LibraryDemo_Package2X"), a);
    auto node = Engine::SceneObject::Find("[Package Handle - LibraryDemo_Package2X]");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->transform()->parent(), manager->PackageHandleTransform());
}

TEST_F(AssetRegistryTest, TheMergeRuleDecidesWhoseAssetAKeyNames) {
    auto manager = Manager();
    manager->OnLibraryError.Add([] {});
    auto demo = LibraryHandle::Create("Demo", std::vector<std::string>{"LibraryDemo"});
    auto more = LibraryHandle::Create("More", std::vector<std::string>{"LibraryMore"});
    ASSERT_TRUE(Download(demo));
    ASSERT_TRUE(Download(more));
    // Resolves the key anew on each call, so the text shows which library owns it at that moment.
    auto text = [&] { return manager->CreateUnmanagedAsset<Engine::TextAsset>("Shared.txt")->text(); };

    // Overwrite: the package whose load completes last names the asset; unloading the other one
    // leaves it.
    ASSERT_TRUE(Load(demo));
    EXPECT_EQ(text(), "demo");
    ASSERT_TRUE(Load(more));
    EXPECT_EQ(text(), "more");
    demo->UnloadFromMemory();
    Advance(2.1);
    // Unloading a package removes only the entries that still point to its own assets. Shared.txt
    // was taken over by LibraryMore and stays, while Click.wav goes with LibraryDemo.
    EXPECT_EQ(text(), "more");
    EXPECT_FALSE(manager->HasAssetVO("Click.wav"));
    more->UnloadFromMemory();
    Advance(2.1);
    EXPECT_FALSE(manager->HasAssetVO("Shared.txt"));

    // Ignore: the first stays.
    ASSERT_TRUE(Load(demo, GlobalAssetLookupMergeRuleEnum::IGNORE_DUPLICATES));
    ASSERT_TRUE(Load(more, GlobalAssetLookupMergeRuleEnum::IGNORE_DUPLICATES));
    EXPECT_EQ(text(), "demo");
    // Only the duplicate key is skipped; the other assets of the later package are still added.
    EXPECT_TRUE(manager->HasAssetVO("More.txt"));
    more->UnloadFromMemory();
    Advance(2.1);
    // LibraryMore never owned the entry, so unloading it must not take away LibraryDemo's asset of
    // the same key.
    EXPECT_EQ(text(), "demo");

    // Error: a key already there fails.
    Engine::Log::Clear();
    // LibraryDemo is still loaded and holds Shared.txt. The failure shows up later in the log and
    // not as an exception from this call, which is why the log was cleared first and the test
    // waits for the message.
    more->LoadIntoMemory(GlobalAssetLookupMergeRuleEnum::ERROR_ON_DUPLICATE);
    Wait([&] { return Engine::Log::Contains("Trying to add AssetVO"); });
    EXPECT_TRUE(Engine::Log::Contains(
        "[Asset Manager] - Trying to add AssetVO with key Shared.txt but it already exists in the lookup!"));
}
