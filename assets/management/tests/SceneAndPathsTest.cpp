/*
 * Checks scene loading frame by frame, the clean-up of instance names, the fixed path strings and
 * the JSON form of the user settings. The fixture writes a scene of forty root nodes into a
 * temporary resource folder, and the scene tests then step the engine by hand while a command
 * reports through its callbacks. The remaining tests compare returned values directly and do not
 * use that scene.
 */
#include <gtest/gtest.h>

#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/LoadSceneCommand.h"
#include "assets/management/RuntimePathConstants.h"
#include "assets/management/TUserSettingsVO.h"
#include "engine/assets/AsyncLoading.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "framework/data/SerializationUtil.h"

using namespace Tarsil::AssetManagement;

namespace {

// Each test has its own temporary folder, so nothing stored by one is seen by the next.
class SceneAndPathsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data");
        Engine::Resources::SetRootPath(dir.str() + "/Resources");
        // The comma goes before every entry but the first, as JSON allows none after the last. The
        // finished file is 762 bytes long, which matters to the progress test: at 100 bytes a
        // frame it needs about eight frames.
        std::string roots;
        for (int i = 0; i < 40; ++i)
            roots += std::string(i ? "," : "") + "{\"name\": \"Node" + std::to_string(i) + "\"}";
        Engine::Testing::WriteFile(dir.str() + "/Resources/Scenes/SceneMain.scene",
                                   Engine::Testing::BytesOf("{\"roots\": [" + roots + "]}"));
        Engine::SceneDocument::RegisterAll();
    }
    Engine::Testing::TempDir dir;
};

}  // namespace

TEST_F(SceneAndPathsTest, TheSceneLoadReportsRisingProgressBelowOneAndCompletesInTheFrameItIsDone) {
    // Made before the load to show that the scene is added to what exists and does not replace it.
    auto kept = Engine::SceneObject::Create("AlreadyThere");
    // Slows the load enough to spread it over several frames; at a high rate there might be too
    // few reports to compare.
    Engine::AsyncLoading::SetBytesPerFrame(100);
    std::vector<float> progress;
    std::vector<uint64_t> progressFrames;
    auto command = Make<LoadSceneCommand>("SceneMain", [&](float p) {
        progress.push_back(p);
        progressFrames.push_back(Engine::Time::frameCount());
    });
    bool completed = false;
    uint64_t completedFrame = 0;
    // Attached before Execute, so a completion cannot slip by unseen.
    command->OnComplete().Add([&] {
        completed = true;
        completedFrame = Engine::Time::frameCount();
    });
    command->Execute();
    // Bounded, so a load that never ends fails the assertion below instead of hanging the run.
    for (int i = 0; i < 100 && !completed; ++i)
        Frames(1);
    ASSERT_TRUE(completed);
    ASSERT_GE(progress.size(), 3u);
    for (size_t i = 0; i < progress.size(); ++i) {
        // The value 1 is never passed to the callback; the end is told by OnComplete alone.
        EXPECT_LT(progress[i], 1.0f);
        // The first report has no predecessor to compare with.
        if (i) {
            EXPECT_GE(progress[i], progress[i - 1]);
            EXPECT_EQ(progressFrames[i], progressFrames[i - 1] + 1);  // once a frame
        }
    }
    // If the last report came in frame 8, completion comes in frame 9. Reading back() needs a
    // report to exist, which the size assertion above ensures.
    EXPECT_EQ(completedFrame, progressFrames.back() + 1);  // the done frame reports none
    // The first and last roots stand for the whole file having been read.
    EXPECT_TRUE(Engine::SceneObject::Find("Node0"));
    EXPECT_TRUE(Engine::SceneObject::Find("Node39"));
    EXPECT_FALSE(kept->IsDestroyed());
}

TEST_F(SceneAndPathsTest, WithoutACallbackOrWithAnUnknownSceneTheCommandStillCompletes) {
    // An unknown scene completes as well, so a sequence waiting on the command goes on. Completion
    // alone does not prove that a scene was loaded.
    for (const char* scene : {"SceneMain", "SceneNowhere"}) {
        bool completed = false;
        auto command = Make<LoadSceneCommand>(scene);
        command->OnComplete().Add([&] { completed = true; });
        command->Execute();
        Frames(3);
        EXPECT_TRUE(completed) << scene;
    }
}

TEST_F(SceneAndPathsTest, ACopyOfAProcessedLayoutIsNamedWithoutItsSuffixes) {
    // An archive in memory serves as the bundle, so this test needs no download or cache.
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::Testing::ZipArchive(
        {{"ViewPreloader_TProc.prefab", Engine::Testing::BytesOf(R"({"name": "ViewPreloader_TProc"})")}}));
    auto copy = bundle->LoadAsset<Engine::Prefab>("ViewPreloader_TProc.prefab")->Instantiate();
    // Instantiate appends "(Clone)" behind the processing suffix, so the sanitizer has two endings
    // to remove: "ViewPreloader_TProc(Clone)" becomes "ViewPreloader".
    EXPECT_EQ(copy->name(), "ViewPreloader_TProc(Clone)");
    EXPECT_EQ(AssetManagerUtil::SanitizeLoadedSceneObjectName(copy->name()), "ViewPreloader");
}

TEST_F(SceneAndPathsTest, PathConstants) {
    using R = RuntimePathConstants;
    // Folder values end in a slash so a file name can be appended directly, while the two file
    // values end in their extension.
    const std::pair<std::string, std::string> table[] = {
        {R::FOLDER_Assets(), "Assets/"},
        {R::FOLDER_InitialAssetLibraries(), "InitialAssetLibraries/"},
        {R::PRPATH_GeneratedAssetBundles(), "Assets/App/T0GeneratedAssetBundles/ANDROID/"},
        {R::PRPATH_GeneratedStreamingAssetBundles(),
         "Assets/StreamingAssets/T0GeneratedAssetBundles/ANDROID/"},
        {R::PRPATH_TarsilInitialResources(), "Assets/TarsilProjectSpecificInternal/Resources/"},
        {R::PRPATH_TarsilInitialAssetLibrariesLookup(),
         "Assets/TarsilProjectSpecificInternal/Resources/InitialAssetLibraries/ANDROID/"},
        {R::PRFILEPATH_AssetManagerVO(),
         "Assets/TarsilProjectSpecificInternal/Resources/InitialAssetLibraries/ANDROID/TIAssetManagerVO.txt"},
        {R::PRPATH_ObjTInternal(), "obj/TInternal/"},
        {R::PRFILEPATH_TarsilUserSettingsVO(), "obj/TInternal/TarsilUserSettings.txt"},
    };
    for (const auto& [value, expected] : table)
        EXPECT_EQ(value, expected);
    // Both "2X" and "(Clone)" have to go for "Ball" to remain.
    EXPECT_EQ(std::regex_replace("Ball2X(Clone)", R::REGEX_AssetNameStripper(), ""), "Ball");
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(R::EXTENSION_Prefab, ".prefab");
}

TEST_F(SceneAndPathsTest, UserSettingsDefaultsAndTheirJson) {
    auto settings = Make<TUserSettingsVO>();
    EXPECT_TRUE(settings->ShouldClearEditorLogOnStart);
    EXPECT_FALSE(settings->ShouldLoadExternalBundlesLocally);
    EXPECT_FLOAT_EQ(settings->OverrideAssetModeAssetMultiplier, 2.0f);
    EXPECT_EQ(settings->OverrideAssetModePackageFallbackOrder,
              (std::vector<std::string>{"Package2X", "PackageCommon"}));
    // Only two fields are given here. Those absent from the JSON must keep the defaults checked
    // above, not fall to false or zero.
    auto read = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<TUserSettingsVO>(
        R"({"ShouldUseAssetModeOverrides": true, "UserCompilerFlags": {"Debug": {"Flags": {"LOGS": true, "ADS": false}}}})");
    EXPECT_TRUE(read->ShouldUseAssetModeOverrides);
    EXPECT_TRUE(read->ShouldClearEditorLogOnStart);
    EXPECT_FLOAT_EQ(read->OverrideAssetModeAssetMultiplier, 2.0f);
    // Asserted first, because the lookup below needs the entry to be there.
    ASSERT_TRUE(read->UserCompilerFlags.ContainsKey("Debug"));
    const auto& flags = read->UserCompilerFlags.At("Debug")->Flags;
    EXPECT_TRUE(flags.At("LOGS"));
    // A flag written as false is stored under its key, so it can be told apart from one never
    // mentioned.
    EXPECT_FALSE(flags.At("ADS"));
}
