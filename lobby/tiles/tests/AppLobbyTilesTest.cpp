/*
 * Checks lobby tiles from record to screen: a test fills a record, builds a tile from its layout
 * asset, lets engine time and network requests run, then reads what the tile shows. SetUp provides
 * the server session, picture cache, clock and canvas that the tiles share, and MakeTile joins a
 * layout with a record. Record fields that shape a tile are set before MakeTile, because Init runs
 * inside it. Colours that depend on a picture are read after WaitForPictures and some further
 * time, since the picture arrives later than the tile.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Material.h"
#include "engine/testing/UIDriver.h"
#include "engine/threading/ThreadPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/core/Subscriber.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/widgets/JackpotCounterComponent.h"
#include "games/lotto/widgets/PowerNumberComponent.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/tiles/AppLobby1x1Tile.h"
#include "lobby/tiles/AppLobby2x1Tile.h"
#include "lobby/tiles/AppLobby2x2Tile.h"
#include "lobby/tiles/AppLobbyInteractive2x2Tile.h"
#include "lobby/tiles/AppLobbySidebarTile.h"
#include "lobby/tiles/AppLobbyTileAssets.h"
#include "lobby/tiles/CountdownTimerComponent.h"
#include "lobby/tiles/InteractiveTileProgressComponent.h"
#include "lobby/tiles/SidebarProgressBarComponent.h"
#include "lobby/tiles/TileTextComponent.h"
#include "lobby/tiles/TimedScratchComponent.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Tarsil::System::DateTime;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::AppLobbyTileAssets;
using Vexlo::Lotto::AppLobby::AppLobbyTileConstants;
using Vexlo::Lotto::AppLobby::BaseAppLobbyTile;
using Vexlo::Lotto::Data::AppLobbyTileDataVO;

// Ends in a slash because Layout appends the asset name directly.
const std::string LAYOUTS =
    std::string(VEXLO_SOURCE_DIR) + "/gamedata/libraries/LibraryProcessedPrefabs/PackageTInternal/";

// Tiles built from the app's own layout assets, with their pictures on the local game server.
class AppLobbyTilesTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Set before Init so that files written from there on land in this test's own temporary
        // directory.
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        AppContent::Instance()->Init();
        // The group has no byte limit and no expiry, so neither can drop a picture while a test
        // counts stored requests.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            BaseAppLobbyTile::THEME_CACHE_GROUP, Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);
        SignIn();
        AppContent::Instance()->AppLobbyTileProgressController =
            Make<Vexlo::Lotto::Path::AppLobbyTileProgressController>();
        AppLobbyTileConstants::SetTileSizes();
        // The clock starts at 12:00 UTC whatever the real time is, which keeps the expected hour
        // texts and countdowns the same on every run.
        DateTime::FollowEngineClockFrom(DateTime(2026, 1, 15, 12, 0, 0, Tarsil::System::DateTimeKind::Utc));
        // Assets that the tiles ask for by name come from the same layout files. The source is set
        // again for each test because the lambda captures the current fixture.
        AppLobbyTileAssets::SetSource(
            [this](const std::string& asset) { return Layout(asset)->Instantiate(); });
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Frames(1);
    }
    void TearDown() override {
        // Disk-cache writes finish before the engine resets.
        RunUntilNetwork([] {
            return Engine::ThreadPool::PendingCount() == 0 &&
                   Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->PendingRequestCount() ==
                       0;
        });
        GameServerFixture::TearDown();
    }
    // Parses a layout on first request and returns the same prefab afterwards; callers instantiate
    // it for a copy of their own. The map entry is created empty by the lookup and filled through
    // the reference. A file that cannot be opened gives Load an empty text, not an error here.
    std::shared_ptr<Engine::Prefab> Layout(const std::string& asset) {
        auto& prefab = layouts[asset];
        if (!prefab) {
            std::ifstream in(LAYOUTS + asset + ".prefab");
            std::stringstream text;
            text << in.rdbuf();
            prefab = Make<Engine::Prefab>();
            prefab->Load(asset + ".prefab", text.str(), nullptr);
        }
        return prefab;
    }
    std::string Media(const std::string& file) const { return server->BaseURL() + "media/lobby/" + file; }
    // Builds a record whose picture paths all derive from the slug: "lucky-lines" gives
    // "lucky-lines-2x1.png" for the 2x1 size. Since all sizes are filled in, a tile that picks the
    // wrong size still finds a path, and the tests can tell the difference.
    std::shared_ptr<AppLobbyTileDataVO> Record(const std::string& type, const std::string& slug) {
        auto tile = Make<AppLobbyTileDataVO>();
        tile->Name = slug;
        tile->Type = type;
        tile->ActionType = "directLink";
        tile->LogoImagePath = Media(slug + "-logo.png");
        tile->ImagePath1x1 = Media(slug + "-1x1.png");
        tile->ImagePath2x1 = Media(slug + "-2x1.png");
        tile->ImagePath2x2 = Media(slug + "-2x2.png");
        tile->IconPath = Media(slug + "-icon.png");
        tile->CheckForNulls();
        return tile;
    }
    // T has to be a component on the root object of the asset: the result of GetComponent is used
    // without a null check.
    template <typename T = BaseAppLobbyTile>
    std::shared_ptr<T> MakeTile(const std::string& asset, const std::shared_ptr<AppLobbyTileDataVO>& record) {
        auto object = Layout(asset)->Instantiate(canvas->transform());
        auto tile = object->GetComponent<T>();
        tile->Init(record);
        return tile;
    }
    // Ends on either outcome: a texture has arrived, or the image was disabled because there is no
    // picture to show. Waiting for the texture alone would never end for a tile without one.
    void WaitForPictures(const std::shared_ptr<BaseAppLobbyTile>& tile) {
        RunUntilNetwork([&] { return tile->TileImage->texture() || !tile->TileImage->enabled(); });
    }
    // 0 is full colour and 1 is fully grey.
    static float Blend(const BaseAppLobbyTile& tile) {
        return tile.TileImage->material()->GetFloat("_bwBlend");
    }

    // Fixture members outlive TearDown, so the directory still exists while the last cache writes
    // finish.
    Engine::Testing::TempDir dir;
    std::map<std::string, std::shared_ptr<Engine::Prefab>> layouts;
    std::shared_ptr<SceneObject> canvas;
};

TEST_F(AppLobbyTilesTest, EachSizeShowsItsOwnPictureAndFadesItIn) {
    struct Case {
        const char* asset;
        const char* slug;
        Vector2 size;
        const char* picture;
    };
    // The sidebar tile takes the icon picture; the other three take the picture named after their
    // size.
    const Case cases[] = {
        {"AppLobbyTile1x1_TProc", "power-number", {290, 295}, "power-number-1x1.png"},
        {"AppLobbyTile2x1_TProc", "lucky-lines", {600, 295}, "lucky-lines-2x1.png"},
        {"AppLobbyTile2x2_TProc", "power-prize", {600, 610}, "power-prize-2x2.png"},
        {"AppLobbySidebarTile_TProc", "daily-prize", {187.5f, 187.5f}, "daily-prize-icon.png"},
    };
    for (const auto& c : cases) {
        auto tile = MakeTile(c.asset, Record("standard", c.slug));
        EXPECT_EQ(tile->UIRectangle()->rect().size(), c.size) << c.asset;
        // Right after Init the image is fully transparent, so nothing shows behind the loading
        // text until the picture fades in.
        EXPECT_EQ(tile->TileImage->color(), Engine::Color::clear()) << c.asset;
        EXPECT_TRUE(tile->LoadingText->sceneObject()->activeSelf());
        WaitForPictures(tile);
        ASSERT_TRUE(tile->TileImage->texture()) << c.asset;
        // Compares with the texture manager's own image for the expected path, which proves both
        // that the right size was chosen and that the tile shows the managed texture.
        EXPECT_EQ(tile->TileImage->texture(),
                  AppContent::Instance()->TextureManager()->GetTexture(Media(c.picture))->Image());
        EXPECT_TRUE(tile->TileImage->enabled());
        EXPECT_FALSE(tile->LoadingText->sceneObject()->activeSelf()) << c.asset;
        // The logo was fetched too, for the tile's path.
        EXPECT_EQ(AppContent::Instance()->TextureManager()->StoredRequests(
                      Media(std::string(c.slug) + "-logo.png")),
                  1);
        // By now the fade from transparent to white has to be complete.
        Advance(0.25);
        EXPECT_EQ(tile->TileImage->color(), Engine::Color::white()) << c.asset;
        tile->Dispose();
        Frames(1);
    }
}

TEST_F(AppLobbyTilesTest, ATileWithoutAPictureKeepsItsLoadingText) {
    auto record = Record("standard", "lucky-lines");
    // The 2x1 and 2x2 paths stay filled, so the empty texture at the end also shows that the tile
    // does not fall back to another size.
    record->ImagePath1x1 = "";
    auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
    Frames(3);
    RunUntilNetwork([&] { return !tile->TileImage->enabled(); });
    EXPECT_TRUE(tile->LoadingText->sceneObject()->activeSelf());
    EXPECT_FALSE(tile->TileImage->texture());
}

TEST_F(AppLobbyTilesTest, ACompletedTileGreysOutUnlessItIsAPowerNumberTile) {
    struct Case {
        const char* type;
        bool completed;
        bool badge;
        float alpha;
        float blend;
    };
    // The badge follows Completed alone, while the faded, grey look depends on the type as well: a
    // completed standard tile drops to 0.65 alpha and blend 1, the two power types keep 1 and 0.
    const Case cases[] = {
        {"standard", true, true, 0.65f, 1},
        {"powerNumber", true, true, 1, 0},
        {"powerMatch", true, true, 1, 0},
        {"standard", false, false, 1, 0},
    };
    for (const auto& c : cases) {
        auto record = Record(c.type, "daily-scratch");
        record->Completed = c.completed;
        auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
        EXPECT_EQ(tile->ProgressCompleteContainer->sceneObject()->activeSelf(), c.badge) << c.type;
        EXPECT_FLOAT_EQ(tile->TileCanvasGroup->alpha(), c.alpha) << c.type;
        EXPECT_FLOAT_EQ(Blend(*tile), c.blend) << c.type;
        EXPECT_EQ(tile->CompletedLbl->text(), "COMPLETED");
    }
    // Each tile greys its own material.
    auto grey = MakeTile("AppLobbyTile1x1_TProc", [&] {
        auto r = Record("standard", "a");
        r->Completed = true;
        return r;
    }());
    auto colour = MakeTile("AppLobbyTile1x1_TProc", Record("standard", "b"));
    // With a shared material, the completed tile's blend of 1 would show on the open tile too.
    EXPECT_NE(grey->TileImage->material(), colour->TileImage->material());
    EXPECT_FLOAT_EQ(Blend(*colour), 0);
}

TEST_F(AppLobbyTilesTest, TheJackpotCounterSitsPerTileSizeAndOnlyOnOpenTiles) {
    struct Case {
        const char* asset;
        bool completed;
        Vector2 position, size;
    };
    // Position and size belong to the label inside the counter; the counter itself takes the size
    // of the tile. The completed row expects no counter, so its empty vectors are not read.
    const Case cases[] = {
        {"AppLobbyTile1x1_TProc", false, {5, -40}, {290, 40}},
        {"AppLobbyTile2x1_TProc", false, {0, -65}, {600, 90}},
        {"AppLobbyTile2x2_TProc", false, {0, -18}, {600, 610}},
        {"AppLobbyTile2x2_TProc", true, {}, {}},
    };
    for (const auto& c : cases) {
        auto record = Record("vevazEdede", "power-prize");
        record->JackpotAmount = 1250000;
        record->Completed = c.completed;
        auto tile = MakeTile(c.asset, record);
        const auto& counter = tile->JackpotCounter();
        if (c.completed) {
            EXPECT_FALSE(counter);
            continue;
        }
        ASSERT_TRUE(counter) << c.asset;
        EXPECT_EQ(counter->transform()->parent(), tile->UIRectangle());
        EXPECT_EQ(counter->UIRectangle()->sizeDelta(), tile->Size()) << c.asset;
        // The label's transform is cast because anchored position and size exist on RectTransform,
        // not on the base type.
        auto label = std::dynamic_pointer_cast<RectTransform>(counter->m_JackpotCounter->transform());
        EXPECT_EQ(label->anchoredPosition(), c.position) << c.asset;
        EXPECT_EQ(label->sizeDelta(), c.size) << c.asset;
        // The text is read late, when the counter has to have arrived at the full amount.
        Advance(4.1);
        EXPECT_EQ(counter->m_JackpotCounter->text(), "$1,250,000.00");
    }
}

TEST_F(AppLobbyTilesTest, PowerNumberAndPowerMatchTilesShowTheirOverlays) {
    // 0 stands for no number and must give no overlay; 7 must give one that reads "7".
    for (const int number : {0, 7}) {
        auto record = Record("powerNumber", "power-number");
        record->PowerNumber = number;
        auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
        ASSERT_EQ(tile->PowerNumber() != nullptr, number > 0);
        if (number) {
            EXPECT_EQ(tile->PowerNumber()->m_PowerNumberLbl->text(), "7");
        }
    }
    struct Case {
        int value, max;
        Engine::Color tint;
    };
    // Below the maximum, 3 of 5, the picture is darkened to 140/255; at 5 of 5 it is plain white.
    const Case cases[] = {{3, 5, {140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1}},
                          {5, 5, Engine::Color::white()}};
    auto store = AppContent::Instance()->AppLobbyTileProgressController;
    for (const auto& c : cases) {
        // The bar needs an entry in the progress store under the tile's name, so this comes before
        // the tile is built and uses the same "power-match" as the record.
        store->SetPreviousProgress(Make<Vexlo::Lotto::Data::UnlockProgressVO>("power-match", c.value, c.max));
        auto record = Record("powerMatch", "power-match");
        record->UnlockProgressValue = c.value;
        record->UnlockProgressMax = c.max;
        auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
        EXPECT_EQ(tile->TileImage->color(), c.tint);
        ASSERT_TRUE(tile->ProgressBar());
        EXPECT_FLOAT_EQ(tile->ProgressBar()->m_ProgressSlider->value(), static_cast<float>(c.value));
        // Its picture keeps the tint when it arrives.
        WaitForPictures(tile);
        // Long enough for a fade-in to white to have shown, had the arriving picture started one
        // over the tint.
        Advance(0.5);
        EXPECT_EQ(tile->TileImage->color(), c.tint);
        tile->Dispose();
        Frames(1);
    }
    // A tile the progress store does not know has no bar.
    auto unknown = Record("powerMatch", "no-such-tile");
    // The record has a maximum here, so the missing bar comes down to the store having no entry
    // for the name.
    unknown->UnlockProgressMax = 4;
    EXPECT_FALSE(MakeTile("AppLobbyTile1x1_TProc", unknown)->ProgressBar());
}

TEST_F(AppLobbyTilesTest, DayPartingTilesCountDownAndNameTheirHours) {
    struct Case {
        const char* asset;
        bool large;
        bool hours;
        Vector2 hoursAt;
    };
    const Case cases[] = {
        {"AppLobbyTile1x1_TProc", false, false, {}},
        {"AppLobbyTile2x1_TProc", false, true, {0, -57}},
        {"AppLobbyTile2x2_TProc", true, true, {0, -72}},
    };
    for (const auto& c : cases) {
        auto record = Record("dayParting", "happy-hour");
        record->StartTime = DateTime::UtcNow().AddHours(-1);
        // The extra half second keeps the reading off a second boundary: one second later about 2
        // h 59 min 59.5 s remain, which is cut to "02:59:59".
        record->EndTime = DateTime::UtcNow().AddHours(3).AddSeconds(0.5);
        auto tile = MakeTile(c.asset, record);
        const auto& countdown = tile->CountdownTimer();
        ASSERT_TRUE(countdown) << c.asset;
        EXPECT_EQ(countdown->m_LargeTimerOverlay->activeSelf(), c.large) << c.asset;
        EXPECT_EQ(countdown->UIRectangle()->sizeDelta(), tile->Size());
        // The first update comes a second after the countdown's first frame.
        Advance(1.1);
        // The 2x2 tile uses the large timer label, the smaller sizes the small one.
        const auto& label = c.large ? countdown->m_LargeTimerLabel : countdown->m_SmallTimerLabel;
        EXPECT_EQ(label->text(), "02:59:59") << c.asset;
        ASSERT_EQ(tile->TileText() != nullptr, c.hours) << c.asset;
        if (!c.hours) continue;
        EXPECT_EQ(tile->TileText()->UIRectangle()->anchoredPosition(), c.hoursAt);
        // The window runs from one hour before 12:00 UTC to three hours after it, 11:00 to 15:00,
        // and five hours earlier that is 6 AM to 10 AM.
        EXPECT_EQ(tile->TileText()->m_TextLabel->text(), "HURRY! Play From 6 AM - 10 AM, ET!");
    }
}

TEST_F(AppLobbyTilesTest, ATimedScratchTileTurnsPlayableOnceItsLockRunsOut) {
    auto record = Record("timedScratch", "midnight-scratch");
    // Starts as completed so that the unlock has something to clear.
    record->Completed = true;
    // The timer ticks once a second. After the first tick about 1.5 s remain, shown as "00:00:01";
    // at the second about 0.5 s remain and the tile is still locked; the third finds the date
    // passed and unlocks it.
    record->UnlockDate = DateTime::UtcNow().AddSeconds(2.5);
    auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
    const auto& lock = tile->TimedScratch();
    ASSERT_TRUE(lock);
    WaitForPictures(tile);
    Frames(1);
    Advance(1.0);
    EXPECT_EQ(lock->m_TimerLabel->text(), "00:00:01");
    EXPECT_EQ(tile->TileImage->color(), Engine::Color(86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 1));
    EXPECT_TRUE(lock->m_TimerOverlay->activeSelf());
    EXPECT_TRUE(record->Completed);
    Advance(2.0);
    EXPECT_FALSE(lock->m_TimerOverlay->activeSelf());
    EXPECT_FALSE(record->Completed);
    EXPECT_EQ(tile->TileImage->color(), Engine::Color::white());
    // Alpha and blend are checked along with the colour because the completed look uses all of
    // them.
    EXPECT_FLOAT_EQ(tile->TileCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(Blend(*tile), 0);
}

TEST_F(AppLobbyTilesTest, ATapRaisesTheRecordAndAPressShrinksTheTile) {
    auto record = Record("standard", "lucky-lines");
    auto tile = MakeTile("AppLobbyTile2x1_TProc", record);
    // The listener shares ownership of the slot it writes to, so the slot lives as long as the
    // listener does.
    auto clicked = std::make_shared<std::shared_ptr<AppLobbyTileDataVO>>();
    tile->OnClick.Add([clicked](Engine::Object*, const Vexlo::Lotto::AppLobby::AppLobbyTileEventArgs& args) {
        *clicked = args.Data;
    });
    Engine::Testing::UIDriver::Press(*tile->TileButton->sceneObject());
    Advance(0.3);
    // The press is still held here, so the tile has to stay at its shrunken scale; releasing
    // brings it back to 1.
    EXPECT_FLOAT_EQ(tile->UIRectangle()->localScale().x, BaseAppLobbyTile::BUTTON_SHRINK_SCALE);
    EXPECT_NEAR(tile->TileDropShadow->color().a, 0.2f, 0.01f);
    Engine::Testing::UIDriver::Release(*tile->TileButton->sceneObject());
    Advance(0.3);
    EXPECT_FLOAT_EQ(tile->UIRectangle()->localScale().x, 1);
    // Pointers are compared: the event has to carry the very record given to Init, not a copy.
    EXPECT_EQ(*clicked, record);
}

TEST_F(AppLobbyTilesTest, DisposingATileStopsOnlyItsOwnTweensAndReleasesBothItsPictures) {
    auto a = MakeTile("AppLobbyTile1x1_TProc", Record("standard", "power-number"));
    auto b = MakeTile("AppLobbyTile1x1_TProc", Record("standard", "lotto-classic"));
    WaitForPictures(a);
    WaitForPictures(b);
    const auto& textures = AppContent::Instance()->TextureManager();
    // Counts of 1 before the disposal show that the zeros further down come from a release and not
    // from pictures that were never requested.
    ASSERT_EQ(textures->StoredRequests(Media("power-number-1x1.png")), 1);
    ASSERT_EQ(textures->StoredRequests(Media("power-number-logo.png")), 1);
    // Both tiles shrink under a finger at once.
    auto aRect = a->UIRectangle();
    auto bRect = b->UIRectangle();
    // The tiles are 290 wide and now start 390 apart, so they do not overlap and each press lands
    // on its own tile.
    aRect->SetAnchoredPosition({10, -10});
    bRect->SetAnchoredPosition({400, -10});
    // The second argument differs, so the two presses are held at the same time as separate
    // pointers.
    Engine::Testing::UIDriver::Press(*a->TileButton->sceneObject(), 0);
    Engine::Testing::UIDriver::Press(*b->TileButton->sceneObject(), 1);
    // Disposes the first tile while both shrink tweens are still running. The second must then
    // reach its full shrink, which it would not if the disposal stopped tweens that are not its
    // own.
    Advance(0.1);
    a->Dispose();
    Advance(0.2);
    EXPECT_FLOAT_EQ(bRect->localScale().x, BaseAppLobbyTile::BUTTON_SHRINK_SCALE);
    EXPECT_EQ(textures->StoredRequests(Media("power-number-1x1.png")), 0);
    EXPECT_EQ(textures->StoredRequests(Media("power-number-logo.png")), 0);
    EXPECT_EQ(textures->StoredRequests(Media("lotto-classic-1x1.png")), 1);
    EXPECT_EQ(textures->StoredRequests(Media("lotto-classic-logo.png")), 1);
}

TEST_F(AppLobbyTilesTest, TheUnlockMessagePunchesItsTile) {
    auto store = AppContent::Instance()->AppLobbyTileProgressController;
    // The stored name has to match the end of the message issued below, since the message is
    // addressed by tile name.
    store->SetPreviousProgress(Make<Vexlo::Lotto::Data::UnlockProgressVO>("power-match", 5, 5));
    auto record = Record("powerMatch", "power-match");
    record->UnlockProgressValue = 5;
    record->UnlockProgressMax = 5;
    auto tile = MakeTile("AppLobbyTile1x1_TProc", record);
    // A bystander that must not react to another tile's message.
    auto other = MakeTile("AppLobbyTile1x1_TProc", Record("standard", "lucky-lines"));
    Tarsil::Util::Subscriber::Instance()->Issue("UnlockProgressComplete_power-match");
    Advance(0.1);
    // Read in mid-punch, when the scale may lie on either side of 1, hence the absolute
    // difference.
    EXPECT_GT(std::abs(tile->UIRectangle()->localScale().x - 1), 0.01f);
    EXPECT_FLOAT_EQ(other->UIRectangle()->localScale().x, 1);
    Advance(0.4);
    // Half a second after the message the scale has to be back at 1, with a small tolerance for
    // float error.
    EXPECT_NEAR(tile->UIRectangle()->localScale().x, 1, 1e-4);
}

class InteractiveTileTest : public AppLobbyTilesTest {
protected:
    // Progress is 1 of 4 in both states, so it is the Locked flag and not the numbers that decides
    // which face the panel shows.
    std::shared_ptr<Vexlo::Lotto::AppLobby::AppLobbyInteractive2x2Tile> MakePopout(const std::string& type,
                                                                                   bool locked) {
        auto record = Record(type, "big-spin");
        record->UnlockProgressValue = 1;
        record->UnlockProgressMax = 4;
        record->Locked = locked;
        return MakeTile<Vexlo::Lotto::AppLobby::AppLobbyInteractive2x2Tile>(
            "AppLobbyInteractiveTile2x2_TProc", record);
    }
};

TEST_F(InteractiveTileTest, ALockedPowerMatchPopoutCountsTheGamesLeft) {
    auto tile = MakePopout("powerMatch", true);
    const auto& panel = tile->ProgressComponent();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->parent(), tile->UIRectangle());
    // The 3 is the maximum less the games played, 4 - 1.
    EXPECT_EQ(panel->CopyLabel->text(),
              "PLAY <#2fc94b>3</color> MORE GAMES TO UNLOCK THE <#2fc94b> $10,000 BONUS GAME!</color>");
    EXPECT_TRUE(panel->ProgressSlider->sceneObject()->activeSelf());
    EXPECT_TRUE(panel->LockIcon->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->PlayNowBtn->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->ProgressSlider->maxValue(), 4);
    EXPECT_FLOAT_EQ(panel->ProgressSlider->value(), 1);
    // No other overlay on a pop-out.
    EXPECT_FALSE(tile->ProgressBar());
    WaitForPictures(tile);
    // Waits well past the picture's arrival to show that the locked colour lasts and is not
    // replaced by a fade to white.
    Advance(1.1);
    EXPECT_EQ(tile->TileImage->color(),
              Vexlo::Lotto::AppLobby::AppLobbyInteractive2x2Tile::LockedPictureColor());
}

TEST_F(InteractiveTileTest, AnOpenPopoutPlaysOnceFromItsButtonAndClosesFromItsOwn) {
    auto tile = MakePopout("powerMatch", false);
    const auto& panel = tile->ProgressComponent();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CopyLabel->text(),
              "YOU'VE UNLOCKED THE $10,000 POWERMATCH <#2fc94b> BONUS GAME!</color>");
    EXPECT_FALSE(panel->ProgressSlider->sceneObject()->activeSelf());
    ASSERT_TRUE(panel->PlayNowBtn->sceneObject()->activeSelf());
    auto clicks = std::make_shared<int>(0);
    auto closes = std::make_shared<int>(0);
    tile->OnClick.Add(
        [clicks](Engine::Object*, const Vexlo::Lotto::AppLobby::AppLobbyTileEventArgs& args) { ++*clicks; });
    tile->OnClose.Add([closes] { ++*closes; });
    // Gives the panel a frame to begin, since its button is linked to OnClick in OnBegin and a tap
    // before that would go unheard.
    Frames(1);
    Engine::Testing::UIDriver::Tap(*panel->PlayNowBtn->sceneObject());
    // The second tap must be ignored, so the count below stays at 1.
    Engine::Testing::UIDriver::Tap(*panel->PlayNowBtn->sceneObject());
    EXPECT_EQ(*clicks, 1);
    // The close button raises OnClose, a separate event from the play button's OnClick.
    Engine::Testing::UIDriver::Tap(*tile->m_CloseButton->sceneObject());
    EXPECT_EQ(*closes, 1);
    WaitForPictures(tile);
    Advance(1.1);
    EXPECT_EQ(tile->TileImage->color(), Engine::Color::white());
}

TEST_F(InteractiveTileTest, AnyOtherPopoutShowsItsPicture) {
    auto tile = MakePopout("standard", false);
    // The record carries the same progress values as a power match pop-out, so the missing panel
    // is due to the type.
    EXPECT_FALSE(tile->ProgressComponent());
    WaitForPictures(tile);
    Advance(0.3);
    EXPECT_EQ(tile->TileImage->color(), Engine::Color::white());
}

}  // namespace
