/*
 * Tests the AssetManager singleton, its URL and bundle tables, and one name helper. The fixture
 * points the persistent data path at a temporary directory before the test body runs, so the path
 * is already in place when a test first asks for the manager. The tests then register, unload and
 * dispose, and read the effects back from the bundles and from engine-wide state such as the scene
 * and the unload counter.
 */
#include <gtest/gtest.h>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"

using Tarsil::AssetManagement::AssetManager;
using Tarsil::AssetManagement::AssetManagerUtil;

namespace {
class AssetManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str());
    }
    Engine::Testing::TempDir dir;
};

// An empty zip archive: only the end-of-directory record.
std::shared_ptr<Engine::AssetBundle> EmptyBundle() {
    // Resizing keeps the four signature bytes and fills the other eighteen with zeros, so the
    // record counts no entries and has no comment.
    std::vector<uint8_t> zip = {'P', 'K', 5, 6};
    zip.resize(22, 0);
    return Engine::AssetBundle::LoadFromMemory(zip);
}

// Returns a marker text when f returns normally, so a missing exception fails the comparison with
// a readable message.
std::string ThrownText(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}
}  // namespace

TEST_F(AssetManagerTest, OneInstanceWithItsKeptNodesUntilDisposed) {
    auto a = AssetManager::Instance();
    EXPECT_EQ(AssetManager::Instance(), a);
    EXPECT_EQ(a->CurrentAssetPlatform(), "ANDROID");
    EXPECT_FALSE(a->ShouldLoadExternalBundlesLocally());
    ASSERT_TRUE(a->UpdateHandle());
    EXPECT_EQ(a->UpdateHandle()->SceneObject()->name(), "[UH] - Asset Manager");
    auto node = Engine::SceneObject::Find("[Package Handles]");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->sceneHandle(), 0);
    a->Dispose();
    // Once disposed, the old manager must not be handed out again, so the next call builds a new
    // one.
    auto b = AssetManager::Instance();
    EXPECT_NE(a, b);
    EXPECT_FALSE(b->IsDisposed());
}

TEST_F(AssetManagerTest, LibraryUrlsPreferTheLibrarysOwn) {
    auto m = AssetManager::Instance();
    // This has to come before a default is set. Afterwards an unknown key falls back to the
    // default, as LibraryB does below, and nothing is thrown.
    EXPECT_EQ(ThrownText([&] { m->GetLibraryAssetBundlesURL("LibraryA"); }),
              "[Asset Manager] - No Asset Bundle URL was found for Library with key LibraryA and no default "
              "was set. "
              "Did you call SetDefaultLibraryAssetBundlesURL or SetLibraryAssetBundlesURL?");
    m->SetLibraryAssetBundlesURL("LibraryA", "http://own/");
    m->SetDefaultLibraryAssetBundlesURL("http://default/");
    EXPECT_EQ(m->GetLibraryAssetBundlesURL("LibraryA"), "http://own/");
    EXPECT_EQ(m->GetLibraryAssetBundlesURL("LibraryB"), "http://default/");
    m->SetLibraryAssetBundlesURL("LibraryA", "http://newer/");
    EXPECT_EQ(m->GetLibraryAssetBundlesURL("LibraryA"), "http://newer/");
}

TEST_F(AssetManagerTest, OpenBundleTable) {
    auto m = AssetManager::Instance();
    auto bundle = EmptyBundle();
    ASSERT_TRUE(bundle);
    m->RegisterAssetBundle("L_P", bundle);
    // A taken key is refused even for the very same bundle object.
    EXPECT_EQ(ThrownText([&] { m->RegisterAssetBundle("L_P", bundle); }),
              "Tried to add Asset Bundle with key L_P but it already exists. This is a temporary exception "
              "to track "
              "this behviour down");
    m->UnloadAssetBundle("L_P");
    EXPECT_FALSE(bundle->isLoaded());
    // Looking up an absent key gives null, while unloading one throws.
    EXPECT_EQ(m->GetAssetBundle("L_P"), nullptr);
    EXPECT_EQ(ThrownText([&] { m->UnloadAssetBundle("L_P"); }),
              "Tried to unload an asset bundle that doesn't exist in the global lookup with key L_P. This is "
              "a temp "
              "error in order to track down this behaviour.");

    auto open = EmptyBundle();
    m->RegisterAssetBundle("L_Q", open);
    m->Dispose();
    // Disposing the manager also unloads bundles that are still registered.
    EXPECT_FALSE(open->isLoaded());
}

TEST_F(AssetManagerTest, UnusedResourceReleasesCoalescePerFrame) {
    auto m = AssetManager::Instance();
    for (int i = 0; i < 3; ++i)
        m->RequestUnloadUnusedResources();
    // Requests only leave a mark; the three together become one unload when the next frame runs.
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 0u);
    Frames(1);
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 1u);
    // Frames without a new request add nothing, so the mark is cleared once served.
    Frames(3);
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 1u);
    m->RequestUnloadUnusedResources();
    Frames(1);
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 2u);
}

TEST_F(AssetManagerTest, SanitizesNamesOfLayoutCopies) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Markers go wherever they stand and however often: "_TProcX_TProc" loses one at each end and
    // leaves "X".
    for (Case c :
         {Case{"ViewPreloader_TProc(Clone)", "ViewPreloader"}, Case{"ViewPreloader_TProc", "ViewPreloader"},
          Case{"A(Clone)(Clone)", "A"}, Case{"Plain", "Plain"}, Case{"_TProcX_TProc", "X"}})
        EXPECT_EQ(AssetManagerUtil::SanitizeLoadedSceneObjectName(c.in), c.out) << c.in;
}
