/*
 * Runs the packer on a small authoring tree and checks what it leaves on disk, both by reading the
 * JSON records and by loading the results through the engine's AssetBundle and Resources. The
 * fixture builds the tree before each test; a test may then edit it and pack again into the same
 * output, which is how repeated runs are compared. The last test does not use that tree: it reads
 * the Resources folder under VEXLO_BINARY_DIR, so the real game data has to be packed there before
 * it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/caching/CacheManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "tools/packer/BundlePacker.h"

using AssetTests::Everything;
using Engine::Testing::BytesOf;
using Vexlo::Tools::BundlePacker;

namespace fs = std::filesystem;

namespace {

// A layout with a field of every kind: values, references to objects and components of the layout,
// references to a sprite, a sound, a text and another layout of the bundle, lists and records.
const char* kEvery = R"({
  "name": "ViewEvery_TProc",
  "components": [{"type": "Tests.Everything", "fields": {
      "Flag": true, "Count": -7, "State": 3, "Speed": 2.5, "Title": "Every", "Offset": [1, 2, 3], "Tint": [1, 0, 0, 1],
      "Target": "Body/Caption", "Icon": "Body", "Holder": "Body/Caption",
      "Picture": "Art/Ball2X.png", "Sound": "Sounds/Tap.wav", "Notes": "Copy.txt", "Spawn": "Row_TProc.prefab",
      "Numbers": [4, 5], "Targets": ["Body", "."], "Icons": ["Body"], "Frames": ["Art/Ball2X.png"],
      "Main": {"Level": 9, "Anchor": "Body"}, "More": [{"Level": 1}, {"Level": 2}]
  }}],
  "children": [{"name": "Body", "components": [{"type": "Engine.UI.Image", "fields": {"sprite": "Art/Ball2X.png"}}],
                "children": [{"name": "Caption", "components": [{"type": "Engine.UI.Label", "fields": {"text": "Hi"}}]}]}]
})";

// Googletest makes a new fixture object for each test, so no test sees the tree or the output of
// another.
class BundlePackerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeTree();
    }

    // The authoring tree: one library with two bundle packages and a built-in one, a scene, a resource.
    void MakeTree() {
        const std::string lib = data() + "/libraries/LibraryDemo";
        // The two bundle versions differ, so a mix-up would show in the file names. The built-in
        // package has no "Version" and takes the default of 0.
        Write(lib + "/library.json", R"({"Packages": {"Package2X": {"Type": 1, "Version": 7},
            "PackageCommon": {"Type": 1, "Version": 2}, "PackageTInternal": {"Type": 0}}})");
        Write(lib + "/Package2X/ViewEvery_TProc.prefab", kEvery);
        // The smallest layout here, there to be the target of the "Spawn" reference in kEvery.
        Write(lib + "/Package2X/Row_TProc.prefab", R"({"name": "Row_TProc"})");
        // The name carries 2X, so the asset's key and its entry name differ. The width of 8 and
        // the colour are checked again once the sprite is loaded.
        Engine::Testing::WriteFile(lib + "/Package2X/Art/Ball2X.png",
                                   Engine::Testing::SolidPng(8, 4, 0xFF00FFFF));
        // Six bytes with a zero among them, not a playable sound: the test only needs them to come
        // through in full.
        Engine::Testing::WriteFile(lib + "/Package2X/Sounds/Tap.wav", {'R', 'I', 'F', 'F', 0, 1});
        Write(lib + "/Package2X/Copy.txt", "copy text");
        Write(lib + "/PackageCommon/Shared.txt", "shared");
        Write(lib + "/PackageTInternal/Local_TProc.prefab", R"({"name": "Local_TProc"})");
        Write(data() + "/scenes/SceneMain.scene", R"({"roots": [{"name": "Main"}]})");
        Write(data() + "/resources/Extra/readme.txt", "extra");
    }

    // Input and output lie side by side under one folder, so packed files are never picked up as
    // input.
    std::string data() const { return dir.str() + "/gamedata"; }
    std::string out() const { return dir.str() + "/out"; }
    static void Write(const std::string& path, const std::string& text) {
        Engine::Testing::WriteFile(path, BytesOf(text));
    }
    // The values fill Options in the order of its fields: game data, output, platform.
    BundlePacker::Result Pack() { return BundlePacker::Pack({data(), out(), "ANDROID"}); }
    // Needs a Pack before it, since it reads the record that run wrote.
    nlohmann::json Record(const std::string& library) const {
        return nlohmann::json::parse(Engine::FileSystem::ReadAllText(
            out() + "/Resources/InitialAssetLibraries/ANDROID/" + library + ".txt"));
    }

    Engine::Testing::TempDir dir;
};

}  // namespace

TEST_F(BundlePackerTest, ALayoutWithEveryKindOfFieldComesBackFromItsBundle) {
    const auto result = Pack();
    const std::string bundlePath = out() + "/bundles/ANDROID/LibraryDemo_Package2X_ANDROID_7.bundle";
    ASSERT_TRUE(fs::exists(bundlePath));
    EXPECT_TRUE(fs::exists(out() + "/bundles/ANDROID/LibraryDemo_PackageCommon_ANDROID_2.bundle"));
    // Three packages but two bundles, because the built-in one makes none.
    EXPECT_EQ(result.bundles.size(), 2u);

    // The record names each asset by its key and its entry, and the bundle by its size and hash.
    const auto record = Record("LibraryDemo");
    EXPECT_EQ(record["Key"], "LibraryDemo");
    const auto& p = record["Packages"]["Package2X"];
    EXPECT_EQ(p["PackageLookupID"], "LibraryDemo_Package2X");
    EXPECT_EQ(p["Type"], 1);
    EXPECT_EQ(p["AssetBundle"]["Version"], 7);
    // Size and hash are worked out again from the file on disk, not taken from the packer's
    // result.
    const auto bytes = Engine::FileSystem::ReadAllBytes(bundlePath);
    EXPECT_EQ(p["AssetBundle"]["BytesTotal"], static_cast<int64_t>(bytes.size()));
    // The disk cache's own form, so a cached copy is recognised.
    EXPECT_EQ(p["AssetBundle"]["MD5"], Tarsil::Caching::CacheManager::ContentHash(bytes));
    // The key has lost both the folder and the 2X, while the path keeps them, since it must match
    // the entry in the archive.
    EXPECT_EQ(p["Assets"]["Ball.png"]["RelativePath"], "Art/Ball2X.png");
    EXPECT_EQ(p["Assets"]["ViewEvery_TProc.prefab"]["Key"], "ViewEvery_TProc.prefab");
    EXPECT_EQ(p["Assets"]["Tap.wav"]["RelativePath"], "Sounds/Tap.wav");
    const auto& internal = record["Packages"]["PackageTInternal"];
    EXPECT_EQ(internal["Type"], 0);
    // A built-in asset's path starts at the library, because it is looked up from the resource
    // root and not inside a bundle.
    EXPECT_EQ(internal["Assets"]["Local_TProc.prefab"]["RelativePath"],
              "LibraryDemo/PackageTInternal/Local_TProc.prefab");

    auto bundle = Engine::AssetBundle::LoadFromFile(bundlePath);
    ASSERT_TRUE(bundle);
    auto prefab = bundle->LoadAsset<Engine::Prefab>("ViewEvery_TProc.prefab");
    ASSERT_TRUE(prefab);
    auto root = prefab->Instantiate();
    EXPECT_EQ(root->name(), "ViewEvery_TProc(Clone)");
    auto e = root->GetComponent<Everything>();
    ASSERT_TRUE(e);
    // Taken from this instance, so the checks below show that references lead to the clone's own
    // objects.
    auto body = root->transform()->Find("Body")->sceneObject();
    auto caption = root->transform()->Find("Body/Caption")->sceneObject();
    EXPECT_TRUE(e->Flag);
    EXPECT_EQ(e->Count, -7);
    // The layout stores the state as the number 3.
    EXPECT_EQ(e->State, AssetTests::Mode::Run);
    EXPECT_FLOAT_EQ(e->Speed, 2.5f);
    EXPECT_EQ(e->Title, "Every");
    EXPECT_EQ(e->Offset, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(e->Tint, Engine::Color(1, 0, 0, 1));
    // "Target" and "Holder" both say "Body/Caption"; the first yields the object, the second its
    // transform, so the field's type decides what a path becomes.
    EXPECT_EQ(e->Target, caption);
    EXPECT_EQ(e->Icon, body->GetComponent<Engine::UI::Image>());
    EXPECT_EQ(e->Holder, caption->transform());
    ASSERT_TRUE(e->Picture);
    EXPECT_EQ(e->Picture->rect().width, 8);
    EXPECT_EQ(e->Picture->texture()->GetPixel32(0, 0), 0xFF00FFFFu);
    // The field and the image on Body name the same entry, and both must hold the very same sprite
    // object, not two equal ones.
    EXPECT_EQ(e->Icon->sprite(), e->Picture);
    ASSERT_TRUE(e->Sound);
    EXPECT_EQ(e->Sound->data().size(), 6u);
    ASSERT_TRUE(e->Notes);
    EXPECT_EQ(e->Notes->text(), "copy text");
    ASSERT_TRUE(e->Spawn);
    EXPECT_EQ(e->Spawn->Instantiate()->name(), "Row_TProc(Clone)");
    EXPECT_EQ(e->Numbers, (std::vector<int32_t>{4, 5}));
    // "." in the layout's list stands for the root, and the order of the list is kept.
    EXPECT_EQ(e->Targets, (std::vector<std::shared_ptr<Engine::SceneObject>>{body, root}));
    ASSERT_EQ(e->Icons.size(), 1u);
    EXPECT_EQ(e->Frames, (std::vector<std::shared_ptr<Engine::Sprite>>{e->Picture}));
    EXPECT_EQ(e->Main.Level, 9);
    EXPECT_EQ(e->Main.Anchor, body);
    ASSERT_EQ(e->More.size(), 2u);
    EXPECT_EQ(e->More[1].Level, 2);
    EXPECT_EQ(e->titleAtCreate, "Every");

    // Built-in packages, scenes and resources land among the built-in resources.
    Engine::Resources::SetRootPath(out() + "/Resources");
    // The prefab is asked for with its extension, the text files below without theirs.
    EXPECT_TRUE(Engine::Resources::Load<Engine::Prefab>("LibraryDemo/PackageTInternal/Local_TProc.prefab"));
    EXPECT_EQ(Engine::Resources::Load<Engine::TextAsset>("Extra/readme")->text(), "extra");
    EXPECT_TRUE(fs::exists(out() + "/Resources/Scenes/SceneMain.scene"));
    const auto list = nlohmann::json::parse(
        Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO")->text());
    EXPECT_EQ(list["InitialAssetLibraries"],
              nlohmann::json::array({"InitialAssetLibraries/ANDROID/LibraryDemo"}));
}

TEST_F(BundlePackerTest, PackingAgainWritesNothingAndRemovesWhatIsGone) {
    Pack();
    // Read before the second run, so that a bundle rewritten with other bytes would be noticed.
    const auto first =
        Engine::FileSystem::ReadAllBytes(out() + "/bundles/ANDROID/LibraryDemo_Package2X_ANDROID_7.bundle");
    auto again = Pack();
    // Zero is possible only if the archives come out byte for byte the same; a current time stored
    // in an entry would change them and count as a write.
    EXPECT_EQ(again.filesWritten, 0);
    EXPECT_EQ(again.filesRemoved, 0);
    EXPECT_EQ(
        Engine::FileSystem::ReadAllBytes(out() + "/bundles/ANDROID/LibraryDemo_Package2X_ANDROID_7.bundle"),
        first);

    // A new version replaces the old bundle; a deleted file leaves the resources.
    Write(data() + "/libraries/LibraryDemo/library.json",
          R"({"Packages": {"Package2X": {"Type": 1, "Version": 8}, "PackageCommon": {"Type": 1, "Version": 2},
              "PackageTInternal": {"Type": 0}}})");
    fs::remove(data() + "/resources/Extra/readme.txt");
    auto third = Pack();
    EXPECT_TRUE(fs::exists(out() + "/bundles/ANDROID/LibraryDemo_Package2X_ANDROID_8.bundle"));
    EXPECT_FALSE(fs::exists(out() + "/bundles/ANDROID/LibraryDemo_Package2X_ANDROID_7.bundle"));
    EXPECT_FALSE(fs::exists(out() + "/Resources/Extra/readme.txt"));
    // The version 7 bundle and readme.txt. The library's record changes too, but it is rewritten
    // under the same name and so is not a removal.
    EXPECT_EQ(third.filesRemoved, 2);
}

TEST_F(BundlePackerTest, FaultsNameTheFile) {
    // The file is given relative to the data folder, and the expected text is a fragment of the
    // message.
    struct Case {
        std::string file;
        std::string text;
        std::string expected;
    };
    // Each case trips a different check: layout syntax, key clash, undeclared package folder,
    // library name, scene syntax. The rest of the input is acceptable, so no other check can fire
    // first: "{}" is a valid library.json, and the content of a .png is not examined.
    const Case cases[] = {
        {"/libraries/LibraryDemo/Package2X/Broken_TProc.prefab",
         "{\"name\": ", "Broken_TProc.prefab is not a JSON document"},
        {"/libraries/LibraryDemo/Package2X/Art/Ball.png", "x", "have the same key Ball.png"},
        {"/libraries/LibraryDemo/PackageOther/a.txt", "x", "PackageOther is not a package of"},
        {"/libraries/NotALibrary/library.json", "{}", "a library's name begins with \"Library\""},
        {"/scenes/Bad.scene", "[", "Bad.scene is not a JSON document"},
    };
    for (const auto& c : cases) {
        // The tree is made anew for each case, or the fault of the one before would still be there
        // and be reported instead.
        fs::remove_all(data());
        MakeTree();
        Write(data() + c.file, c.text);
        try {
            Pack();
            // Reached only when Pack did not throw; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const BundlePacker::PackError& e) {
            // Searches within the message, because it also holds a prefix and the full path, which
            // changes with the folder.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST_F(BundlePackerTest, TheBuildPacksTheGameData) {
    const std::string resources = std::string(VEXLO_BINARY_DIR) + "/Resources";
    Engine::Resources::SetRootPath(resources);
    auto list = Engine::Resources::Load<Engine::TextAsset>("InitialAssetLibraries/ANDROID/TIAssetManagerVO");
    // Stops the test here, since the text is read through this pointer on the next line.
    ASSERT_TRUE(list);
    const auto j = nlohmann::json::parse(list->text());
    bool found = false;
    for (const auto& path : j["InitialAssetLibraries"]) {
        // The listed path is used as it stands, which shows that each entry of the list leads to a
        // record that can be loaded.
        auto record = Engine::Resources::Load<Engine::TextAsset>(path.get<std::string>());
        ASSERT_TRUE(record) << path;
        found = found || path == "InitialAssetLibraries/ANDROID/LibraryProcessedPrefabs";
    }
    // Checked after the loop, so the library may stand anywhere in the list and others may be
    // beside it.
    EXPECT_TRUE(found);
    EXPECT_TRUE(fs::exists(resources + "/Scenes/SceneMain.scene"));
    EXPECT_TRUE(fs::exists(resources + "/Scenes/SceneReset.scene"));
}
