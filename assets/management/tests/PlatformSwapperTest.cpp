/*
 * Puts the components that fit a layout to the asset mode's multiplier through their paces, along
 * with the sprite lookup and dictionary behind them. Four tests start with Loaded, which builds a
 * manager for one multiplier and then downloads and loads LibrarySprites, so that prefabs and
 * lookups can be fetched by key. The other two need no library: one counts shader searches, the
 * other adds a scaler swapper to a bare scene object.
 */
#include <gtest/gtest.h>

#include "assets/management/AbstractAssetPlatformSwapper.h"
#include "assets/management/CanvasScalerPlatformSwapper.h"
#include "assets/management/ImageAssetPlatformSwapper.h"
#include "assets/management/SerializableStringSpriteDictionary.h"
#include "assets/management/SpriteAtlasLookup.h"
#include "assets/management/tests/AssetLibraryTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace AssetLibraryTesting;
using Tarsil::UGUI::AssetManagement::CanvasScalerPlatformSwapper;
using Tarsil::UGUI::AssetManagement::ImageAssetPlatformSwapper;
using Tarsil::UGUI::AssetManagement::SerializableStringSpriteDictionary;
using Tarsil::UGUI::AssetManagement::SpriteAtlasLookup;

namespace {

class PlatformSwapperTest : public AssetLibraryTest {
protected:
    // The checks here are EXPECT because ASSERT leaves with a plain return, which a function with
    // a result cannot have. A failed download is therefore reported while the test runs on.
    std::shared_ptr<AssetManager> Loaded(float multiplier) {
        auto manager = Manager(multiplier);
        handle = LibraryHandle::Create("Sprites", std::vector<std::string>{"LibrarySprites"});
        EXPECT_TRUE(Download(handle));
        EXPECT_TRUE(Load(handle));
        return manager;
    }
    // A member, so the handle outlives Loaded and stays for the whole test body.
    std::shared_ptr<LibraryHandle> handle;
};

}  // namespace

TEST_F(PlatformSwapperTest, ALayoutTakesTheSpritesAndScaleOfTheAssetMode) {
    for (float multiplier : {2.0f, 1.0f}) {
        SCOPED_TRACE(multiplier);
        // Each pass gets a fresh engine and its own data folder ("/data2.000000", then
        // "/data1.000000"), so the second cannot pick up bundles the first one cached. The paths
        // are set after the reset and before Loaded needs them.
        Engine::Runtime::Reset();
        Engine::FileSystem::SetPersistentDataPath(dir.str() + "/data" + std::to_string(multiplier));
        Engine::Resources::SetRootPath(dir.str() + "/out/Resources");
        auto manager = Loaded(multiplier);
        auto scaler = manager->CreateUnmanagedComponent<Engine::UI::CanvasScaler>("Screen_TProc.prefab");
        ASSERT_TRUE(scaler);
        // The scale is divided by the multiplier: 100 / 2 = 50 units, then 100 / 1 = 100.
        EXPECT_FLOAT_EQ(scaler->referencePixelsPerUnit(), 100.0f / multiplier);
        auto star = scaler->transform()->Find("Star")->sceneObject()->GetComponent<Engine::UI::Image>();
        ASSERT_TRUE(star->sprite());
        // The star is 8 by 4 pixels at multiplier 2 and 4 by 2 at multiplier 1, so width over
        // units gives 8 / 50 = 4 / 100 and the layout keeps its size.
        const float size = multiplier > 1.5f ? 4 : 2;
        EXPECT_EQ(star->sprite()->rect().width, size * 2);
        EXPECT_EQ(star->sprite()->rect().height, size);
        // The lookup is the package's managed copy, shared by every swapper.
        auto lookup = manager->GetManagedComponent<SpriteAtlasLookup>("BG_TUSpriteLookup.prefab");
        EXPECT_EQ(lookup->GetSpriteByName("Star"), star->sprite());
        // A second instance of the layout must point at the very same sprite, not at an equal
        // copy.
        EXPECT_EQ(manager->CreateUnmanagedComponent<Engine::UI::CanvasScaler>("Screen_TProc.prefab")
                      ->transform()
                      ->Find("Star")
                      ->sceneObject()
                      ->GetComponent<Engine::UI::Image>()
                      ->sprite(),
                  star->sprite());
    }
}

TEST_F(PlatformSwapperTest, AMissingLookupFailsTheSwapWithTheLookupsText) {
    auto manager = Loaded(2.0f);
    // The prefab is still created when its swap fails; only the sprite stays empty, and the reason
    // goes to the log.
    auto image = manager->CreateUnmanagedComponent<Engine::UI::Image>("Broken_TProc.prefab");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(
        Engine::Log::Contains("[Asset Manager] - No AssetVO exists for key Nowhere_TUSpriteLookup.prefab."));
}

TEST_F(PlatformSwapperTest, ASpriteLookupKeepsTheFirstSpriteOfAName) {
    auto manager = Loaded(2.0f);
    auto lookup = manager->GetManagedComponent<SpriteAtlasLookup>("BG_TUSpriteLookup.prefab");
    auto ball = lookup->GetSpriteByName("Ball");
    EXPECT_TRUE(lookup->HasSpriteByName("Ball"));
    EXPECT_FALSE(lookup->HasSpriteByName("Moon"));
    // A taken name is refused with false and the old sprite stays, while one sprite may stand
    // under several names, as Ball's does under "Moon".
    EXPECT_FALSE(lookup->AddSpriteByName("Ball", lookup->GetSpriteByName("Star")));
    EXPECT_EQ(lookup->GetSpriteByName("Ball"), ball);
    EXPECT_TRUE(lookup->AddSpriteByName("Moon", ball));
    EXPECT_EQ(lookup->GetSpriteByName("Moon"), ball);
    // An unknown name throws instead of giving null, so callers that are unsure ask
    // HasSpriteByName first.
    EXPECT_THROW(lookup->GetSpriteByName("Sun"), std::out_of_range);
}

// Stored and restored, each key keeps its own sprite, also when the keys do not sort like the
// sprites' names ("b" holds the sprite named "A").
TEST_F(PlatformSwapperTest, TheSpriteDictionaryStoresEachKeyWithItsOwnSprite) {
    auto manager = Loaded(2.0f);
    auto lookup = manager->GetManagedComponent<SpriteAtlasLookup>("BG_TUSpriteLookup.prefab");
    // Taken by reference, so clearing and restoring below act on the lookup's own dictionary.
    auto& dictionary = lookup->SpriteLookup();
    EXPECT_EQ(lookup->GetSpriteByName("b")->name(), "A2X");
    EXPECT_EQ(lookup->GetSpriteByName("a")->name(), "B2X");
    const auto before = dictionary.Entries();
    dictionary.OnBeforeSerialize();
    // Keys come out in byte order, capitals before small letters. Values pair with them by index:
    // "a" at 2 has B2X and "b" at 3 has A2X. Sorting the values by their own names would swap
    // these two.
    EXPECT_EQ(dictionary.SerializedKeys(), (std::vector<std::string>{"Ball", "Star", "a", "b"}));
    ASSERT_EQ(dictionary.SerializedValues().size(), 4u);
    EXPECT_EQ(dictionary.SerializedValues()[2]->name(), "B2X");
    EXPECT_EQ(dictionary.SerializedValues()[3]->name(), "A2X");
    // Only the live entries go; the stored keys and values must survive Clear, since the restore
    // is built from them.
    dictionary.Clear();
    dictionary.OnAfterDeserialize();
    for (const auto& [key, sprite] : before)
        EXPECT_EQ(dictionary.Get(key), sprite) << key;
}

TEST_F(PlatformSwapperTest, AnUnknownShaderIsAskedForOnce) {
    using Tarsil::AssetManagement::AbstractAssetPlatformSwapper;
    // Counted from here on, as earlier code may have searched for shaders already.
    const auto asked = Engine::Shader::FindCount();
    EXPECT_EQ(AbstractAssetPlatformSwapper::GetCachedShader("Custom/Nothing"), nullptr);
    EXPECT_EQ(AbstractAssetPlatformSwapper::GetCachedShader("Custom/Nothing"), nullptr);
    // A failed search is remembered too, so the second request for the same missing name costs
    // nothing.
    EXPECT_EQ(Engine::Shader::FindCount(), asked + 1);
    auto ui = AbstractAssetPlatformSwapper::GetCachedShader("UI/Default");
    ASSERT_TRUE(ui);
    EXPECT_EQ(AbstractAssetPlatformSwapper::GetCachedShader("UI/Default"), ui);
    // One search for each of the two names, four requests in all.
    EXPECT_EQ(Engine::Shader::FindCount(), asked + 2);
}

TEST_F(PlatformSwapperTest, AScalerSwapperMadeBeforeAnyAssetModeLeavesTheScaler) {
    auto o = Engine::SceneObject::Create("Canvas");
    auto scaler = o->AddComponent<Engine::UI::CanvasScaler>();
    // Set before the swapper is added, and to a value that neither multiplier would give (50 or
    // 100), so any rescaling would show.
    scaler->SetReferencePixelsPerUnit(64);
    auto swapper = o->AddComponent<CanvasScalerPlatformSwapper>();
    EXPECT_FLOAT_EQ(scaler->referencePixelsPerUnit(), 64.0f);
}
