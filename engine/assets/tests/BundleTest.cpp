#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Resources.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Engine::Testing::BytesOf;

namespace {

class BundleTest : public Engine::Testing::EngineTest {
protected:
    std::string WriteBundle(const std::map<std::string, std::vector<uint8_t>>& entries,
                            const std::string& name = "LibraryA_Package2X_ANDROID.bundle") {
        const std::string path = dir.str() + "/" + name;
        Engine::Testing::WriteFile(path, Engine::Testing::ZipArchive(entries));
        return path;
    }
    Engine::Testing::TempDir dir;
};

const std::map<std::string, std::vector<uint8_t>> kEntries = {
    {"Big.txt", std::vector<uint8_t>(10000, 'x')},
    {"Dot.png", Engine::Testing::SolidPng(3, 3, 0x112233FF)},
    {"View_TProc.prefab", BytesOf(R"({"name": "View_TProc", "components": [{"type": "Engine.UI.Image",
        "fields": {"sprite": "Dot.png"}}]})")}};

}  // namespace

TEST_F(BundleTest, OpensAFileOverFramesWithRisingProgress) {
    const std::string path = WriteBundle(kEntries);
    const size_t size = Engine::Testing::ZipArchive(kEntries).size();
    Engine::AsyncLoading::SetBytesPerFrame(size / 4 + 1);
    auto request = Engine::AssetBundle::LoadFromFileAsync(path);
    std::vector<float> seen;
    int frames = 0;
    while (!request->isDone() && frames < 20) {
        Frames(1);
        ++frames;
        if (!request->isDone()) seen.push_back(request->progress());
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(frames, 4);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], 0.0f);
        EXPECT_LT(seen[i], 1.0f);
        if (i) {
            EXPECT_GT(seen[i], seen[i - 1]);
        }
    }
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    auto bundle = request->assetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "LibraryA_Package2X_ANDROID");
    EXPECT_TRUE(bundle->Contains("View_TProc.prefab"));
}

TEST_F(BundleTest, AMissingOrBrokenFileOpensToNone) {
    auto missing = Engine::AssetBundle::LoadFromFileAsync(dir.str() + "/none.bundle");
    Engine::Testing::WriteFile(dir.str() + "/junk.bundle", BytesOf("not a zip"));
    auto junk = Engine::AssetBundle::LoadFromFileAsync(dir.str() + "/junk.bundle");
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
    EXPECT_TRUE(junk->isDone());
    EXPECT_EQ(junk->assetBundle(), nullptr);
}

TEST_F(BundleTest, AssetsLoadByNameOnceSyncAndAsync) {
    auto bundle = Engine::AssetBundle::LoadFromFile(WriteBundle(kEntries));
    ASSERT_TRUE(bundle);
    auto text = bundle->LoadAsset<Engine::TextAsset>("Big.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes().size(), 10000u);
    EXPECT_EQ(bundle->LoadAsset<Engine::TextAsset>("Big.txt"), text);
    EXPECT_EQ(bundle->LoadAsset<Engine::Sprite>("Big.txt"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("Nothing.png"), nullptr);

    Engine::AsyncLoading::SetBytesPerFrame(4000);
    auto request = bundle->LoadAssetAsync<Engine::TextAsset>("Big.txt");
    Frames(1);
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(request->progress(), 0.8f);
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), text);

    auto none = bundle->LoadAssetAsync<Engine::Prefab>("Gone.prefab");
    Frames(1);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(none->asset(), nullptr);
}

TEST_F(BundleTest, UnloadingWithOrWithoutTheLoadedObjects) {
    auto path = WriteBundle(kEntries);
    auto bundle = Engine::AssetBundle::LoadFromFile(path);
    auto prefab = bundle->LoadAsset<Engine::Prefab>("View_TProc.prefab");
    auto instance = prefab->Instantiate();
    auto sprite = instance->GetComponent<Engine::UI::Image>()->sprite();
    ASSERT_TRUE(Engine::IsAlive(sprite));
    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(bundle->LoadAsset("Dot.png"), nullptr);
    EXPECT_TRUE(Engine::IsAlive(sprite));
    EXPECT_TRUE(prefab->Instantiate());

    auto again = Engine::AssetBundle::LoadFromFile(path);
    auto prefab2 = again->LoadAsset<Engine::Prefab>("View_TProc.prefab");
    auto sprite2 = prefab2->Instantiate()->GetComponent<Engine::UI::Image>()->sprite();
    EXPECT_NE(sprite2, sprite);
    again->Unload(true);
    EXPECT_FALSE(Engine::IsAlive(sprite2));
    EXPECT_FALSE(Engine::IsAlive(prefab2));
    EXPECT_THROW(prefab2->Instantiate(), std::logic_error);
    EXPECT_TRUE(Engine::IsAlive(sprite));
}

TEST_F(BundleTest, BuiltInResourcesLoadByPathWithOrWithoutExtension) {
    Engine::Resources::SetRootPath(dir.str() + "/Resources");
    Engine::Testing::WriteFile(dir.str() + "/Resources/InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt",
                               BytesOf("{\"InitialAssetLibraries\": []}"));
    Engine::Testing::WriteFile(dir.str() + "/Resources/Lib/Dot.png",
                               Engine::Testing::SolidPng(2, 2, 0xFFFFFFFF));
    Engine::Testing::WriteFile(dir.str() + "/Resources/Lib/View_TProc.prefab",
                               BytesOf(R"({"name": "View_TProc", "components": [{"type": "Engine.UI.Image",
                                   "fields": {"sprite": "Lib/Dot"}}]})"));
    auto text = Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "{\"InitialAssetLibraries\": []}");
    EXPECT_EQ(
        Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt"),
        text);
    EXPECT_EQ(Engine::Resources::Load("Nope/Nothing"), nullptr);
    EXPECT_EQ(Engine::Resources::Load("../outside"), nullptr);

    auto prefab = Engine::Resources::Load<Engine::Prefab>("Lib/View_TProc");
    ASSERT_TRUE(prefab);
    auto sprite = prefab->Instantiate()->GetComponent<Engine::UI::Image>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite, Engine::Resources::Load<Engine::Sprite>("Lib/Dot.png"));

    auto request = Engine::Resources::LoadAsync<Engine::Prefab>("Lib/View_TProc.prefab");
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), prefab);

    // Releasing what nothing holds: the text goes, the prefab (held here) and its sprite stay.
    std::weak_ptr<Engine::TextAsset> weakText = text;
    text.reset();
    request.reset();
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weakText.expired());
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("Lib/Dot"), sprite);
}
