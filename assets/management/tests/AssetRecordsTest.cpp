/*
 * Checks the asset records as plain data: libraries, packages and bundles are read from JSON and
 * written back, and texts and file names are derived from them. One literal library with two
 * packages feeds the parsing and naming tests, while smaller texts such as an empty object show
 * the defaults. All parsing goes through SerializationUtil, which returns pointers to new records.
 * Only the file name test creates the manager.
 */
#include <gtest/gtest.h>

#include "assets/management/AggregateLibrariesVO.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/AssetModeVO.h"
#include "assets/management/LibraryVO.h"
#include "assets/management/RuntimePathConstants.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"

using namespace Tarsil::AssetManagement;
using Tarsil::Data::SerializationUtil;

namespace {

// Both packages hold the asset key BG_TUSpriteLookup.json but with different relative paths (BG1X
// and BG2X), so a test can tell which package an asset was read from. Type 1 is read as EXTERNAL.
const char* kLibrary = R"({"Key":"LibraryGVKPowerBallDaytime","Packages":{
  "Package1X":{"PackageLookupID":"LibraryGVKPowerBallDaytime_Package1X","Key":"Package1X","Type":1,
    "AssetBundle":{"BytesTotal":123456,"MD5":"0123456789abcdef0123456789abcdef","Version":7},
    "Assets":{"BG_TUSpriteLookup.json":{"Key":"BG_TUSpriteLookup.json","RelativePath":"BG1X_TUSpriteLookup.json"},
              "Ball.png":{"Key":"Ball.png","RelativePath":"Ball1X.png"}}},
  "Package2X":{"PackageLookupID":"LibraryGVKPowerBallDaytime_Package2X","Key":"Package2X","Type":1,
    "AssetBundle":{"BytesTotal":234567,"MD5":"fedcba9876543210fedcba9876543210","Version":7},
    "Assets":{"BG_TUSpriteLookup.json":{"Key":"BG_TUSpriteLookup.json","RelativePath":"BG2X_TUSpriteLookup.json"}}}}})";

class AssetRecordsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(dir.str());
    }
    Engine::Testing::TempDir dir;
};

}  // namespace

TEST_F(AssetRecordsTest, ALibraryReadFromJsonHoldsItsPackagesAndAssets) {
    auto library = SerializationUtil::DeserializeFromJSONString<LibraryVO>(kLibrary);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Key, "LibraryGVKPowerBallDaytime");
    EXPECT_FALSE(library->IsPrimedForDeletion);
    ASSERT_EQ(library->Packages.size(), 2u);
    const auto& p2 = *library->Packages.At("Package2X");
    EXPECT_EQ(p2.PackageLookupID, "LibraryGVKPowerBallDaytime_Package2X");
    EXPECT_EQ(p2.Type, AssetPackageTypeEnum::EXTERNAL);
    ASSERT_TRUE(p2.AssetBundle);
    EXPECT_EQ(p2.AssetBundle->Version, 7);
    EXPECT_EQ(p2.AssetBundle->BytesTotal, 234567);
    EXPECT_EQ(p2.AssetBundle->MD5, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(p2.Assets.At("BG_TUSpriteLookup.json")->RelativePath, "BG2X_TUSpriteLookup.json");
    // The owner link, the deletion flag and the runtime lookup ID do not occur in the text, and
    // parsing alone leaves them unset. Code that needs the owning library can't rely on a freshly
    // parsed package to know it.
    EXPECT_TRUE(p2.LibraryVO.expired());
    EXPECT_FALSE(p2.IsPrimedForDeletion);
    EXPECT_TRUE(p2.Assets.At("BG_TUSpriteLookup.json")->RuntimePackageLookupID.empty());

    // Written and read again, it is the same record, keys in their order.
    auto again = SerializationUtil::DeserializeFromJSONString<LibraryVO>(
        library->Serialization()->SerializeToJSONString());
    // The two written texts are compared with each other and not with kLibrary, whose line breaks
    // are only there for reading.
    EXPECT_EQ(again->Serialization()->SerializeToJSONString(),
              library->Serialization()->SerializeToJSONString());
    EXPECT_EQ(again->Packages.Keys(), (std::vector<std::string>{"Package1X", "Package2X"}));
}

TEST_F(AssetRecordsTest, MissingKeysReadAsDefaults) {
    // Even an empty object gives a usable record: the type falls back to INTERNAL, the bundle is a
    // null pointer and the asset table is empty.
    auto package = SerializationUtil::DeserializeFromJSONString<PackageVO>("{}");
    EXPECT_EQ(package->Type, AssetPackageTypeEnum::INTERNAL);
    EXPECT_EQ(package->AssetBundle, nullptr);
    EXPECT_EQ(package->Assets.size(), 0u);
    auto bundle = SerializationUtil::DeserializeFromJSONString<AssetBundleVO>("{}");
    // An absent hash is nullopt and not an empty string, so the two can be told apart.
    EXPECT_EQ(bundle->MD5, std::nullopt);
    auto aggregate = SerializationUtil::DeserializeFromJSONString<AggregateLibrariesVO>(
        std::string("{\"Libraries\":[") + kLibrary + ",null]}");
    ASSERT_EQ(aggregate->Libraries.size(), 2u);
    EXPECT_EQ(aggregate->Libraries[0]->Key, "LibraryGVKPowerBallDaytime");
    // A null in the array keeps its place as a null pointer, so the size is 2 here and code that
    // walks the list has to check each element.
    EXPECT_EQ(aggregate->Libraries[1], nullptr);
}

TEST_F(AssetRecordsTest, AssetModeTextForm) {
    AssetModeVO mode;
    mode.AssetMultiplier = AssetModeVO::DEFAULT_ASSET_MULTIPLIER_2X;
    mode.PackageFallbackOrder = AssetModeVO::DEFAULT_PACKAGE_FALLBACK_ORDER_2X;
    // A whole multiplier is printed without a point, so 2.0f gives "2", while 1.5f below keeps its
    // fraction.
    EXPECT_EQ(mode.ToString(),
              "[AssetModeVO] - AssetMultiplier: 2 PackageFallbackOrder: Package2X,PackageCommon");
    mode.AssetMultiplier = 1.5f;
    mode.PackageFallbackOrder = {"PackageTInternal"};
    EXPECT_EQ(mode.ToString(), "[AssetModeVO] - AssetMultiplier: 1.5 PackageFallbackOrder: PackageTInternal");
    mode.PackageFallbackOrder.clear();
    // With no packages the text still ends in the label and its space.
    EXPECT_EQ(mode.ToString(), "[AssetModeVO] - AssetMultiplier: 1.5 PackageFallbackOrder: ");
}

TEST_F(AssetRecordsTest, WholeAssetMultipliersSurviveASaveWrittenWithoutAPoint) {
    // Whole floats are written like integers, so the reader must accept an integer where the field
    // is a float. Otherwise a mode saved with 2.0f would not come back as 2.0f.
    for (const float multiplier :
         {AssetModeVO::DEFAULT_ASSET_MULTIPLIER_1X, AssetModeVO::DEFAULT_ASSET_MULTIPLIER_2X, 0.0f, 4.0f}) {
        auto mode = Make<AssetModeVO>();
        mode->AssetMultiplier = multiplier;
        const std::string json = SerializationUtil::SerializeToJSONString(mode);
        SCOPED_TRACE(json);
        // Position 1 means directly after the opening brace. For 2.0f the text has to start with
        // {"AssetMultiplier":2, and the comma in the pattern rules out a form such as 2.0.
        EXPECT_EQ(json.find("\"AssetMultiplier\":" + std::to_string(static_cast<int>(multiplier)) + ","), 1u);
        EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<AssetModeVO>(json)->AssetMultiplier,
                  multiplier);
    }
}

TEST_F(AssetRecordsTest, BundleFileNames) {
    // Created before any name is built; the names below carry the same ANDROID text that the
    // manager reports as its platform.
    AssetManager::Instance();
    const std::string ext = RuntimePathConstants::EXTENSION_AssetBundle;
    auto library = SerializationUtil::DeserializeFromJSONString<LibraryVO>(kLibrary);
    const auto& p2 = *library->Packages.At("Package2X");
    // The server name ends in the bundle version (7), the cached name does not. Different versions
    // of a package therefore share one cached file name.
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleServerFileName(p2),
              "LibraryGVKPowerBallDaytime_Package2X_ANDROID_7" + ext);
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleCachedFileName(p2),
              "LibraryGVKPowerBallDaytime_Package2X_ANDROID" + ext);

    // A primed package carries a suffix in its lookup ID, which is dropped again when the cached
    // name is built. The name then equals that of the live package above, so the deletion reaches
    // the right file.
    PackageVO primed;
    primed.PackageLookupID = "LibraryGVKPowerBallDaytime_Package2X_PENDING_DELETION";
    primed.IsPrimedForDeletion = true;
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleCachedFileName(primed),
              "LibraryGVKPowerBallDaytime_Package2X_ANDROID" + ext);
    primed.IsPrimedForDeletion = false;  // the suffix goes only from primed packages
    EXPECT_EQ(AssetManagerUtil::GetAssetBundleCachedFileName(primed),
              "LibraryGVKPowerBallDaytime_Package2X_PENDING_DELETION_ANDROID" + ext);
}
