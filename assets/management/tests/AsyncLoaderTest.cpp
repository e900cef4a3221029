/*
 * Tests asynchronous creation of assets and components, from bundles as well as from built-in
 * resources. The fixture downloads and loads LibraryDemo before each test, so that keys can
 * already be resolved. Loading moves forward only as frames run, so the tests start a request, run
 * frames and then look at what the callbacks stored. The last test drives the loaders directly to
 * watch how long they live.
 */
#include <gtest/gtest.h>

#include "assets/management/AsyncAssetBundleRequestLoader.h"
#include "assets/management/AsyncResourceRequestLoader.h"
#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace AssetLibraryTesting;

namespace {

class AsyncLoaderTest : public AssetLibraryTest {
protected:
    void SetUp() override {
        AssetLibraryTest::SetUp();
        manager = Manager();
        handle = LibraryHandle::Create("Screen", std::vector<std::string>{"LibraryDemo"});
        // Loading needs the downloaded bundles, so the order is fixed. A fatal failure in SetUp
        // also keeps googletest from running the test body.
        ASSERT_TRUE(Download(handle));
        ASSERT_TRUE(Load(handle));
    }
    std::shared_ptr<AssetManager> manager;
    std::shared_ptr<LibraryHandle> handle;
};

}  // namespace

TEST_F(AsyncLoaderTest, ALayoutFromABundleComesWithProgressAndACleanName) {
    // A small budget per frame spreads the load over several frames, so that more than one
    // progress value can be seen.
    Engine::AsyncLoading::SetBytesPerFrame(100);
    std::shared_ptr<Engine::UI::Image> image;
    int calls = 0;
    std::vector<float> progress;
    manager->CreateUnmanagedComponentAsync<Engine::UI::Image>(
        "View_TProc.prefab",
        [&](std::shared_ptr<Engine::UI::Image> got) {
            ++calls;
            image = std::move(got);
        },
        [&](float p) { progress.push_back(p); });
    // The callback must not run inside the call that starts the request.
    EXPECT_EQ(calls, 0);
    // The limit of 100 frames lets a callback that never comes fail the check below and not hang
    // the test.
    for (int i = 0; i < 100 && calls == 0; ++i)
        Frames(1, 0);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sceneObject()->name(), "View");
    EXPECT_EQ(image->sprite()->rect().width, 4);
    ASSERT_GE(progress.size(), 2u);
    // Equal neighbours are allowed, but progress must never go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // More frames after the end show that the callback is not repeated.
    Frames(3, 0);
    EXPECT_EQ(calls, 1);

    // A component the layout lacks comes as none, still once.
    std::shared_ptr<Engine::UI::Label> label;
    // A null label is a valid result here, so a separate flag has to tell that the callback has
    // run.
    bool done = false;
    manager->CreateUnmanagedComponentAsync<Engine::UI::Label>("View_TProc.prefab",
                                                              [&](std::shared_ptr<Engine::UI::Label> got) {
                                                                  done = true;
                                                                  label = got;
                                                              });
    Wait([&] { return done; });
    EXPECT_EQ(label, nullptr);
}

TEST_F(AsyncLoaderTest, AssetsAndBuiltInLayoutsLoadAsynchronouslyToo) {
    std::shared_ptr<Engine::TextAsset> text;
    manager->CreateUnmanagedAssetAsync<Engine::TextAsset>(
        "Shared.txt", [&](std::shared_ptr<Engine::TextAsset> got) { text = got; });
    std::shared_ptr<Engine::UI::Image> local;
    manager->CreateUnmanagedComponentAsync<Engine::UI::Image>(
        "Local_TProc.prefab", [&](std::shared_ptr<Engine::UI::Image> got) { local = got; });
    // Both requests are under way together and may finish in either order.
    Wait([&] { return text && local; });
    EXPECT_EQ(text->text(), "demo");
    EXPECT_EQ(local->sceneObject()->name(), "Local");
}

TEST_F(AsyncLoaderTest, ALoaderWithoutCallbacksStillFinishesAndDisposesItself) {
    auto asset = Make<AssetVO>();
    asset->Key = "Shared.txt";
    asset->RelativePath = "Shared.txt";
    std::weak_ptr<AsyncAssetBundleRequestLoader<Engine::TextAsset>> weak;
    {
        auto loader = Make<AsyncAssetBundleRequestLoader<Engine::TextAsset>>(
            asset, manager->GetAssetBundle("LibraryDemo_PackageCommon"), nullptr, nullptr);
        // Only a weak pointer leaves the block, so the test itself no longer keeps the loader
        // alive.
        weak = loader;
        loader->Load();
    }
    ASSERT_FALSE(weak.expired());  // it keeps itself alive while it runs
    Frames(2, 0);
    // When finished, the loader has to give up the hold on itself, or every load would leave one
    // behind.
    EXPECT_TRUE(weak.expired());

    std::weak_ptr<AsyncResourceRequestLoader<Engine::Prefab>> weakResource;
    {
        auto internal = Make<AssetVO>();
        // The key stays unset; the path is enough for this loader to run to its end.
        internal->RelativePath = "LibraryDemo/PackageTInternal/Local_TProc.prefab";
        auto loader = Make<AsyncResourceRequestLoader<Engine::Prefab>>(internal, nullptr, nullptr);
        weakResource = loader;
        loader->Load();
    }
    Frames(2, 0);
    EXPECT_TRUE(weakResource.expired());
}
