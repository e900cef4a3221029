/*
 * Loads scene documents from a temporary asset folder through the asynchronous loader and checks
 * the objects that come out. The fixture writes a sprite, a good scene and a broken one, then
 * registers the scenes so that the tests can ask for them by name. One test limits the bytes read
 * per frame to watch progress and then checks the resolved references, while the other checks that
 * a failing document is logged and still completes its operation.
 */
#include <gtest/gtest.h>

#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Engine::Testing::BytesOf;

namespace {

class SceneDocumentTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRootPath(dir.str());
        Engine::Testing::WriteFile(dir.str() + "/Art/Dot.png", Engine::Testing::SolidPng(1, 1, 0xFFFFFFFF));
        Engine::Testing::WriteFile(dir.str() + "/Scenes/SceneMain.scene", BytesOf(kScene));
        Engine::Testing::WriteFile(
            dir.str() + "/Scenes/SceneBroken.scene",
            BytesOf(R"({"roots": [{"name": "X", "components": [{"type": "No.Such"}]}]})"));
        // Must follow the writes above. The 2 includes the broken scene, so an unknown component
        // type does not stop a document from being registered.
        ASSERT_EQ(Engine::SceneDocument::RegisterAll(), 2);
    }
    // Target and Icon hold the same path, yet one must resolve to the object and the other to the
    // Image component on it.
    static constexpr const char* kScene = R"({"roots": [
        {"name": "Canvas", "children": [{"name": "Content", "components": [{"type": "Engine.UI.Image",
            "fields": {"sprite": "Art/Dot"}}]}]},
        {"name": "App", "components": [{"type": "Tests.Everything", "fields": {"Target": "Canvas/Content",
            "Icon": "Canvas/Content", "Title": "app"}}]}]})";
    Engine::Testing::TempDir dir;
};

}  // namespace

TEST_F(SceneDocumentTest, AScenesDocumentIsReadOverFramesThenBuiltBesideWhatIsThere) {
    auto kept = Engine::SceneObject::Create("Already");
    // A third of the text plus one byte takes three reads: 300 bytes at 101 a frame leave 199,
    // then 98, then none. The first two frames each record a progress value and the third
    // finishes.
    Engine::AsyncLoading::SetBytesPerFrame(std::string(kScene).size() / 3 + 1);
    auto op = Engine::SceneManager::LoadSceneAsync("SceneMain", Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    std::vector<float> seen;
    for (int i = 0; i < 10 && !op->isDone(); ++i) {
        Frames(1);
        if (!op->isDone()) seen.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_LT(seen[1], 1.0f);
    EXPECT_FALSE(kept->IsDestroyed());
    auto app = Engine::SceneObject::Find("App");
    ASSERT_TRUE(app);
    auto e = app->GetComponent<AssetTests::Everything>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Title, "app");
    ASSERT_TRUE(e->Target);
    EXPECT_EQ(e->Target->name(), "Content");
    EXPECT_EQ(e->Icon, e->Target->GetComponent<Engine::UI::Image>());
    EXPECT_TRUE(e->Icon->sprite());
}

TEST_F(SceneDocumentTest, ABrokenSceneIsLoggedAndTheLoadStillEnds) {
    auto op = Engine::SceneManager::LoadSceneAsync("SceneBroken");
    Frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(
        Engine::Log::Contains("Couldn't load SceneBroken.scene at X:components[0]: unknown component type"));
    EXPECT_FALSE(Engine::SceneObject::Find("X"));
}
