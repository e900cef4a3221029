/*
 * Exercises the lobby's column arithmetic and the placing of its tiles, first as plain calls and
 * then inside a small canvas. The fixture makes containers for anchors, main tiles and sidebar,
 * and the tests feed them slots from MakeLayout and records from MakeTiles. Main tiles need the
 * anchors first: BuildAnchors creates them and lets a frame pass before reading them, and its map
 * then goes to AttachMainTilesToLayout with a spawner that notes each asset asked for. Log text is
 * checked too, so the tests that read the log clear it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "lobby/AppLobbyAnchorTile.h"
#include "lobby/AppLobbyLayout.h"
#include "lobby/records/AppLobbyLayoutDataVO.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Vexlo::Lotto::AppLobby::AppLobbyAnchorTile;
using Vexlo::Lotto::AppLobby::AppLobbyLayout;
using Vexlo::Lotto::AppLobby::AppLobbyTileConstants;
using Vexlo::Lotto::AppLobby::TileMetadataVO;
using Vexlo::Lotto::Data::AppLobbyLayoutDataVO;
using Vexlo::Lotto::Data::AppLobbyTileDataVO;

// One layout entry in short form: a size name such as "2x1", then column and row, both counted
// from 0 with row 0 at the top.
struct Slot {
    const char* size;
    int x;
    int y;
};

// Order matters: the place of an entry in the list is the slot number that a tile's Index names.
AppLobbyLayout::Layout MakeLayout(const std::vector<Slot>& slots) {
    AppLobbyLayout::Layout layout;
    for (const auto& s : slots) {
        auto entry = Make<AppLobbyLayoutDataVO>();
        entry->Size = s.size;
        entry->PositionX = s.x;
        entry->PositionY = s.y;
        layout.push_back(entry);
    }
    return layout;
}

// Name and Index both follow the loop counter, so tile i starts out belonging to slot i until a
// test reorders the list.
AppLobbyLayout::Tiles MakeTiles(size_t n) {
    AppLobbyLayout::Tiles tiles;
    for (size_t i = 0; i < n; ++i) {
        auto tile = Make<AppLobbyTileDataVO>();
        tile->Name = "Tile" + std::to_string(i);
        tile->Index = static_cast<int32_t>(i);
        tiles.push_back(tile);
    }
    return tiles;
}

// The expected count is the furthest column that any slot covers. A "2x1" at column 5 reaches 5 +
// 2 = 7, although the last slot in that case ends at 2 + 1 = 3, so looking at the last slot alone
// would fail.
TEST(AppLobbyLayoutMath, ColumnsReachPastEverySlot) {
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        int32_t columns;
    };
    const Case cases[] = {
        {"no slots", {}, 0},
        {"last slot names the count", {{"2x2", 0, 0}, {"1x1", 2, 0}, {"1x1", 2, 1}, {"1x1", 4, 0}}, 5},
        {"a wide slot past the count", {{"2x1", 5, 1}, {"1x1", 2, 0}}, 7},
        {"a count of 0", {{"1x1", 0, 0}}, 1},
        {"an unknown size counts one column", {{"3x3", 4, 0}}, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLobbyLayout::ColumnCount(MakeLayout(c.slots)), c.columns) << c.name;
    // Names read "column,row" and run column by column, two rows each, so two columns give four
    // names.
    EXPECT_EQ(AppLobbyLayout::AnchorNames(2), (std::vector<std::string>{"0,0", "0,1", "1,0", "1,1"}));
    // Each column takes 310, its 290 cell plus a gap of 20, and the last column keeps its gap: 5 x
    // 310 = 1550.
    EXPECT_FLOAT_EQ(AppLobbyLayout::MainAreaWidth(5), 1550);
    EXPECT_FLOAT_EQ(AppLobbyLayout::SidebarHeight(3), 603);
}

// The order of the checks counts. The known sizes are looked up first and must leave the log
// silent; the "3x3" lookup then falls back to the 1x1 asset and writes the message.
TEST(AppLobbyLayoutMath, SizesMapToTheirAssetsAndUnknownOnesToOneByOne) {
    Engine::Log::Clear();
    EXPECT_EQ(AppLobbyLayout::LookupTileMetadata("2x1").LayoutAsset, "AppLobbyTile2x1_TProc");
    EXPECT_EQ(AppLobbyLayout::LookupTileMetadata("2x2").Width, 2);
    EXPECT_FALSE(Engine::Log::Contains("Unsupported size"));
    EXPECT_EQ(AppLobbyLayout::LookupTileMetadata("3x3").LayoutAsset, "AppLobbyTile1x1_TProc");
    EXPECT_TRUE(Engine::Log::Contains("Unsupported size: '3x3'"));
}

// GoogleTest makes a new fixture object for each test, so spawnedAssets starts empty every time.
class AppLobbyLayoutTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppLobbyTileConstants::SetTileSizes();
        canvas = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        // The starting sizes differ from the results the tests expect: content begins 100 wide and
        // must become 1550 or 310, and the sidebar begins 50 high and must become 603. A call that
        // resized nothing would therefore show up.
        anchors = Child("CenterAnchorTileContainer", {4000, 700});
        content = Child("CenterScrollAreaContent", {100, 700});
        sidebar = Child("SideBarContent", {200, 50});
        auto grid = anchors->sceneObject()->AddComponent<Engine::UI::GridLayoutGroup>();
        AppLobbyLayout::ConfigureAnchorGrid(*grid);
        Frames(1);
    }
    // With both anchors and the pivot at the top left, anchoredPosition is measured from the
    // parent's top left corner, with y negative going down, and the size delta is the real size.
    std::shared_ptr<RectTransform> Child(const std::string& name, Vector2 size) {
        auto o = SceneObject::CreateWithTransform<RectTransform>(name, canvas->transform());
        auto rect = std::dynamic_pointer_cast<RectTransform>(o->transform());
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta(size);
        return rect;
    }
    // Builds the anchors and reads them a frame later, once the grid has placed them.
    AppLobbyLayout::AnchorMap BuildAnchors(const AppLobbyLayout::Layout& layout) {
        // The factory sets neither size nor position on the rects it returns. The 290 x 295 cells
        // that the tests expect therefore come from the grid.
        AppLobbyLayout::CreateAnchors(anchors, layout, [] {
            auto o = SceneObject::CreateWithTransform<RectTransform>("AnchorTile");
            o->AddComponent<AppLobbyAnchorTile>();
            return std::dynamic_pointer_cast<RectTransform>(o->transform());
        });
        Frames(1);
        return AppLobbyLayout::CollectAnchors(anchors);
    }
    // A tile of the asset's name with its pivot at the top left, as tile assets have it.
    AppLobbyLayout::SpawnTile Spawner() {
        // The lambda holds the fixture's this pointer, so it must not be called after the test has
        // ended.
        return [this](const TileMetadataVO& metadata, const std::shared_ptr<AppLobbyTileDataVO>& record,
                      const AppLobbyLayout::Rect& parent) {
            // Name is optional and is dereferenced unchecked here, so a record passed to this
            // spawner needs a name, as those from MakeTiles have.
            auto o = SceneObject::CreateWithTransform<RectTransform>(*record->Name, parent);
            auto rect = std::dynamic_pointer_cast<RectTransform>(o->transform());
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta({metadata.Width * 290.0f, 295});
            // A scale of 2 is deliberately wrong for the lobby: the tests expect a scale of one
            // afterwards, which shows that attaching a tile resets it.
            rect->SetLocalScale({2, 2, 2});
            o->AddComponent<Engine::UI::CanvasGroup>();
            spawnedAssets.push_back(metadata.LayoutAsset);
            return rect;
        };
    }
    // Finds the CanvasGroup that Spawner adds, so it fits tiles made by that spawner.
    static AppLobbyLayout::FadeGroupOf FadeGroup() {
        return [](const AppLobbyLayout::Rect& tile) {
            return tile->sceneObject()->GetComponent<Engine::UI::CanvasGroup>();
        };
    }

    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<RectTransform> anchors, content, sidebar;
    // Asset names in the order of spawning, overlays and sidebar tiles included.
    std::vector<std::string> spawnedAssets;
};

// The slot at column 3 makes four columns of two rows, so eight anchors are expected, also for
// cells that no slot names.
TEST_F(AppLobbyLayoutTest, AnchorsFillColumnsOfTwoCellsWithPaddingBetween) {
    const auto map = BuildAnchors(MakeLayout({{"2x2", 0, 0}, {"1x1", 3, 0}}));
    ASSERT_EQ(map.size(), 8u);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 2; ++r) {
            const auto& anchor = map.at(AppLobbyLayout::AnchorName(c, r));
            EXPECT_EQ(anchor->rect().size(), (Vector2{290, 295}));
            // Positions are cell centres: half a cell (145 and 147.5) plus a step of 310 across
            // and 315 down. Anchor "2,1" sits at x = 2 x 310 + 145 = 765 and y = -(315 + 147.5) =
            // -462.5.
            EXPECT_FLOAT_EQ(anchor->anchoredPosition().x, c * 310.0f + 145) << c << "," << r;
            EXPECT_FLOAT_EQ(anchor->anchoredPosition().y, -(r * 315.0f + 147.5f)) << c << "," << r;
            EXPECT_EQ(anchor->localScale(), Engine::Vector3::one());
        }
}

TEST_F(AppLobbyLayoutTest, MainTilesSitAtTheirAnchorsAndTheTopRowSetsTheWidth) {
    const auto layout =
        MakeLayout({{"2x2", 0, 0}, {"1x1", 2, 0}, {"1x1", 2, 1}, {"2x1", 3, 0}, {"2x1", 3, 1}});
    const auto map = BuildAnchors(layout);
    const auto tiles = MakeTiles(5);
    const auto spawned = AppLobbyLayout::AttachMainTilesToLayout(content, tiles, layout, map, Spawner());
    ASSERT_EQ(spawned.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(spawned[i]) << i;
        EXPECT_EQ(spawned[i]->parent(), content);
        EXPECT_EQ(spawned[i]->localScale(), Engine::Vector3::one());
        const auto key = AppLobbyLayout::AnchorName(layout[i]->PositionX, layout[i]->PositionY);
        EXPECT_EQ(spawned[i]->anchoredPosition(), map.at(key)->anchoredPosition()) << i;
    }
    EXPECT_EQ(spawnedAssets, (std::vector<std::string>{"AppLobbyTile2x2_TProc", "AppLobbyTile1x1_TProc",
                                                       "AppLobbyTile1x1_TProc", "AppLobbyTile2x1_TProc",
                                                       "AppLobbyTile2x1_TProc"}));
    // Row 0 holds 2 + 1 + 2 segments; row 1 does not count.
    EXPECT_FLOAT_EQ(content->rect().width, 1550);

    // A frame later the pivots move to the centre; the tiles stay where they are.
    const auto before = spawned[0]->GetWorldCorners();
    // Changing a pivot alone would shift the drawn rectangle by half its size, 290 by 147.5 for
    // the 580 x 295 that Spawner gives this tile. World corners are compared because they show the
    // place on screen whatever the pivot is.
    AppLobbyLayout::CenterPivots(spawned);
    EXPECT_EQ(spawned[0]->pivot(), (Vector2{0.5f, 0.5f}));
    const auto after = spawned[0]->GetWorldCorners();
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(before[k].x, after[k].x);
        EXPECT_FLOAT_EQ(before[k].y, after[k].y);
    }
}

TEST_F(AppLobbyLayoutTest, ATileWithoutAnAnchorIsLeftOutAndLaterTilesKeepTheirSlots) {
    Engine::Log::Clear();
    // Slot 1 names a third row, and there is no slot for tile 3.
    const auto layout = MakeLayout({{"1x1", 0, 0}, {"1x1", 0, 2}, {"1x1", 1, 1}});
    const auto map = BuildAnchors(layout);
    const auto spawned =
        AppLobbyLayout::AttachMainTilesToLayout(content, MakeTiles(4), layout, map, Spawner());
    // The result stays as long as the tile list, with null for a tile that was left out, so
    // callers can still index it but must check each entry.
    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_TRUE(spawned[0]);
    EXPECT_FALSE(spawned[1]);
    ASSERT_TRUE(spawned[2]);
    EXPECT_EQ(spawned[2]->anchoredPosition(), map.at("1,1")->anchoredPosition());
    EXPECT_FALSE(spawned[3]);
    EXPECT_TRUE(Engine::Log::Contains("No anchor '0,2' for the lobby tile 'Tile1'"));
    EXPECT_TRUE(Engine::Log::Contains("No layout slot 3 for the lobby tile 'Tile3'"));
    EXPECT_EQ(content->childCount(), 2u);
    // Row 0 holds just the tile at "0,0", giving 1 x 310. The tile at "1,1" reaches into column 1
    // but lies in row 1 and adds no width.
    EXPECT_FLOAT_EQ(content->rect().width, 310);
}

TEST_F(AppLobbyLayoutTest, ACompletedTileCoversTheSlotItHeld) {
    const auto layout = MakeLayout({{"2x1", 0, 0}, {"1x1", 0, 1}, {"1x1", 1, 1}});
    const auto map = BuildAnchors(layout);
    auto tiles = MakeTiles(3);
    // Tile 1 was just completed: it sorted last, but its Index still names slot 1.
    auto done = tiles[1];
    done->Completed = true;
    // The list now runs tile 0, 2, 1, so the completed tile's place (2) and its Index (1) differ.
    // An overlay placed by list position would land at "1,1" instead of the "0,1" checked below.
    tiles.erase(tiles.begin() + 1);
    tiles.push_back(done);
    const auto spawned = AppLobbyLayout::AttachMainTilesToLayout(content, tiles, layout, map, Spawner());
    const auto overlays = AppLobbyLayout::AttachCompletedMainTilesToLayout(content, {done}, spawned, layout,
                                                                           map, Spawner(), FadeGroup());
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].Record, done);
    // Covered is the spawned tile itself, not a second instance, so its alpha can be read through
    // spawned[1] from here on.
    EXPECT_EQ(overlays[0].Covered, spawned[1]);
    const float x = map.at("0,1")->anchoredPosition().x;
    EXPECT_EQ(overlays[0].Overlay->anchoredPosition(), map.at("0,1")->anchoredPosition());
    EXPECT_EQ(overlays[0].Overlay->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(spawnedAssets.back(), "AppLobbyTile1x1_TProc");
    const auto below = FadeGroup()(spawned[1]);
    const auto copy = FadeGroup()(overlays[0].Overlay);
    // Attaching the overlay already hides the tile beneath it, while its neighbour keeps full
    // alpha.
    EXPECT_FLOAT_EQ(below->alpha(), 0);
    EXPECT_FLOAT_EQ(FadeGroup()(spawned[0])->alpha(), 1);

    // Once the lobby is in: 0.1 s later the copy slides 20 right while it fades over a second,
    // then the tile below fades in over 0.6 s.
    auto clearing = AppLobbyLayout::ClearCompletedTiles(overlays, FadeGroup());
    Advance(0.1);
    EXPECT_NEAR(overlays[0].Overlay->anchoredPosition().x, x, 0.5f);
    EXPECT_NEAR(copy->alpha(), 1, 0.02f);
    // Now 0.6 s in, half a second into the slide. The wide range of 5 to 15 around the midpoint of
    // 10 leaves room for easing.
    Advance(0.5);
    EXPECT_GT(overlays[0].Overlay->anchoredPosition().x, x + 5);
    EXPECT_LT(overlays[0].Overlay->anchoredPosition().x, x + 15);
    EXPECT_FLOAT_EQ(below->alpha(), 0);
    // Now 1.15 s in. The slide ended at 1.1 s, so its end values are exact, and the tile below has
    // had only 0.05 s of its 0.6 s fade.
    Advance(0.55);
    EXPECT_FLOAT_EQ(overlays[0].Overlay->anchoredPosition().x, x + 20);
    EXPECT_FLOAT_EQ(copy->alpha(), 0);
    EXPECT_LT(below->alpha(), 0.3f);
    // Now 1.8 s in, past the end of the last fade at 0.1 + 1 + 0.6 = 1.7 s.
    Advance(0.65);
    EXPECT_FLOAT_EQ(below->alpha(), 1);
    EXPECT_FALSE(clearing->IsActive());
    // Clearing leaves the faded overlay in existence; it does not destroy it.
    EXPECT_FALSE(overlays[0].Overlay->sceneObject()->IsDestroyed());
}

TEST_F(AppLobbyLayoutTest, TheSidebarStacksItsTilesAndGrowsWithThem) {
    const auto spawned = AppLobbyLayout::PopulateSideBar(sidebar, MakeTiles(3), Spawner());
    ASSERT_EQ(spawned.size(), 3u);
    for (const auto& tile : spawned) {
        EXPECT_EQ(tile->parent(), sidebar);
        EXPECT_EQ(tile->localScale(), Engine::Vector3::one());
    }
    EXPECT_EQ(spawnedAssets, std::vector<std::string>(3, AppLobbyLayout::SIDEBAR_TILE_ASSET));
    // The same 603 that SidebarHeight(3) gives. Only the height follows the tile count; the width
    // stays at the 200 set by the fixture.
    EXPECT_FLOAT_EQ(sidebar->rect().height, 603);
    EXPECT_FLOAT_EQ(sidebar->rect().width, 200);
}

}  // namespace
