/*
 * Lays out the lobby's tiles on a grid of anchors that are found by their "column,row" names.
 * CreateAnchors makes the cells, CollectAnchors maps them by name, and main tiles and then
 * completed overlays are placed on them; ClearCompletedTiles later slides the overlays away. A
 * main tile and its layout slot share the same index, so neither list may be reordered alone.
 * Tiles are made by callbacks of the caller, and a tile without a slot, an anchor or an object is
 * left out while the rest go on.
 */
#include "lobby/AppLobbyLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyLayoutDataVO.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"

namespace Vexlo::Lotto::AppLobby {

using Engine::UI::Axis;
using Engine::UI::GridLayoutGroup;

// Built once on first use and never changed, so references into it stay valid.
const std::map<std::string, TileMetadataVO>& AppLobbyLayout::TileMetadataLookup() {
    static const std::map<std::string, TileMetadataVO> table = {
        {AppLobbyTileConstants::TILE_SIZE_1x1, {"AppLobbyTile1x1_TProc", 1, 1}},
        {AppLobbyTileConstants::TILE_SIZE_2x1, {"AppLobbyTile2x1_TProc", 2, 1}},
        {AppLobbyTileConstants::TILE_SIZE_2x2, {"AppLobbyTile2x2_TProc", 2, 2}},
    };
    return table;
}

// An unknown size is logged and treated as 1x1, so the caller always gets a usable entry.
const TileMetadataVO& AppLobbyLayout::LookupTileMetadata(const std::string& size) {
    const auto& table = TileMetadataLookup();
    if (auto it = table.find(size); it != table.end()) return it->second;
    Engine::Log::Error("Unsupported size: '" + size + "'");
    return table.at(AppLobbyTileConstants::TILE_SIZE_1x1);
}

std::string AppLobbyLayout::AnchorName(int32_t column, int32_t row) {
    return fmt::format("{},{}", column, row);
}

// Takes the furthest right edge of all slots: a 2x1 tile at column 3 needs 3 + 2 = 5 columns. Null
// slots are skipped and an empty layout gives 0.
int32_t AppLobbyLayout::ColumnCount(const Layout& layout) {
    int32_t columns = 0;
    for (const auto& entry : layout)
        if (entry) columns = std::max(columns, entry->PositionX + LookupTileMetadata(entry->Size).Width);
    if (!layout.empty() && layout.back()) columns = std::max(columns, layout.back()->PositionX);
    return columns;
}

// Runs down one column before it starts the next. This must match the fill order set in
// ConfigureAnchorGrid, or an anchor's name would not tell its real cell.
std::vector<std::string> AppLobbyLayout::AnchorNames(int32_t columns) {
    std::vector<std::string> names;
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < ROWS; ++r)
            names.push_back(AnchorName(c, r));
    return names;
}

// Each segment brings its own padding, the last one included: 3 segments give three tile widths
// and three paddings.
float AppLobbyLayout::MainAreaWidth(int32_t topRowSegments) {
    return static_cast<float>(topRowSegments) *
           (AppLobbyTileConstants::LobbyTile_1x1_Width + AppLobbyTileConstants::LobbyTile_Padding);
}

float AppLobbyLayout::SidebarHeight(size_t sidebarTiles) {
    return static_cast<float>(sidebarTiles) *
           (AppLobbyTileConstants::SIDEBAR_TILE_HEIGHT + AppLobbyTileConstants::SIDEBAR_TILE_PADDING);
}

void AppLobbyLayout::ConfigureAnchorGrid(GridLayoutGroup& grid) {
    grid.SetCellSize(
        {AppLobbyTileConstants::LobbyTile_1x1_Width, AppLobbyTileConstants::LobbyTile_1x1_Height});
    grid.SetSpacing({AppLobbyTileConstants::LobbyTile_Padding, AppLobbyTileConstants::LobbyTile_Padding});
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    // Vertical filling with a fixed row count puts child n in column n / ROWS and row n % ROWS,
    // the order in which AnchorNames lists the cells.
    grid.SetStartAxis(GridLayoutGroup::StartAxis::Vertical);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(ROWS);
}

int32_t AppLobbyLayout::CreateAnchors(const Rect& container, const Layout& layout,
                                      const MakeAnchor& makeAnchor) {
    const int32_t columns = ColumnCount(layout);
    for (const auto& name : AnchorNames(columns)) {
        auto anchor = makeAnchor();
        if (!anchor) continue;
        anchor->SetParent(container, false);
        anchor->SetLocalScale(Engine::Vector3::one());
        anchor->sceneObject()->SetName(name);
    }
    return columns;
}

// Children without a RectTransform are passed over, and if two share a name the later one wins.
AppLobbyLayout::AnchorMap AppLobbyLayout::CollectAnchors(const Rect& container) {
    AnchorMap anchors;
    for (size_t i = 0; i < container->childCount(); ++i)
        if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(container->GetChild(i)))
            anchors[rect->sceneObject()->name()] = rect;
    return anchors;
}

// The slot at the index decides the cell; the tile record only supplies a name for the log. Both
// failures return null, which callers take as "skip this tile".
AppLobbyLayout::Rect AppLobbyLayout::FindAnchor(size_t index, const Data::AppLobbyTileDataVO& tile,
                                                const Layout& layout, const AnchorMap& anchors) {
    const std::string name = tile.Name.value_or("");
    if (index >= layout.size() || !layout[index]) {
        Engine::Log::Error(fmt::format("No layout slot {} for the lobby tile '{}': not shown", index, name));
        return nullptr;
    }
    const auto key = AnchorName(layout[index]->PositionX, layout[index]->PositionY);
    auto it = anchors.find(key);
    if (it == anchors.end()) {
        Engine::Log::Error(fmt::format("No anchor '{}' for the lobby tile '{}': not shown", key, name));
        return nullptr;
    }
    return it->second;
}

// Copies the anchor's position once, so the grid must have been laid out before this call, and a
// later move of the anchor is not followed.
void AppLobbyLayout::Place(const Rect& tile, const Rect& anchor) {
    tile->SetLocalScale(Engine::Vector3::one());
    tile->SetAnchoredPosition(anchor->anchoredPosition());
}

std::vector<AppLobbyLayout::Rect> AppLobbyLayout::AttachMainTilesToLayout(const Rect& content,
                                                                          const Tiles& mainTiles,
                                                                          const Layout& layout,
                                                                          const AnchorMap& anchors,
                                                                          const SpawnTile& spawn) {
    // Sized up front so that spawned[i] always belongs to mainTiles[i]. Skipped tiles stay null,
    // and the completed overlays rely on these indices.
    std::vector<Rect> spawned(mainTiles.size());
    int32_t segments = 0;
    for (size_t i = 0; i < mainTiles.size(); ++i) {
        if (!mainTiles[i]) continue;
        auto anchor = FindAnchor(i, *mainTiles[i], layout, anchors);
        if (!anchor) continue;
        const auto& slot = *layout[i];
        const auto& metadata = LookupTileMetadata(slot.Size);
        auto tile = spawn(metadata, mainTiles[i], content);
        if (!tile) continue;
        Place(tile, anchor);
        spawned[i] = tile;
        // Only tiles that start in the top row widen the area. A 2x2 at 0,0 and a 1x1 at 2,0 give
        // 3 segments; a 1x1 at 2,1 below adds none.
        if (slot.PositionY == 0) segments += metadata.Width;
    }
    content->SetSizeWithCurrentAnchors(Axis::Horizontal, MainAreaWidth(segments));
    return spawned;
}

// Accepts the null gaps that AttachMainTilesToLayout leaves in its result.
void AppLobbyLayout::CenterPivots(const std::vector<Rect>& tiles) {
    for (const auto& tile : tiles)
        if (tile) tile->SetPivotWithoutMoving({0.5f, 0.5f});
}

std::vector<AppLobbyLayout::CompletedOverlay> AppLobbyLayout::AttachCompletedMainTilesToLayout(
    const Rect& content, const Tiles& completed, const std::vector<Rect>& spawnedMain, const Layout& layout,
    const AnchorMap& anchors, const SpawnTile& spawn, const FadeGroupOf& fadeGroupOf) {
    std::vector<CompletedOverlay> overlays;
    for (const auto& record : completed) {
        // A negative index must be dropped before the cast, which would turn -1 into a huge
        // unsigned value.
        if (!record || record->Index < 0) continue;
        const auto index = static_cast<size_t>(record->Index);
        auto anchor = FindAnchor(index, *record, layout, anchors);
        if (!anchor) continue;
        // The slot can be read without a check here, because FindAnchor returns null for an index
        // out of range or an empty slot.
        auto overlay = spawn(LookupTileMetadata(layout[index]->Size), record, content);
        if (!overlay) continue;
        Place(overlay, anchor);
        // May be null when the main tile was not spawned; the overlay is kept all the same.
        auto covered = index < spawnedMain.size() ? spawnedMain[index] : nullptr;
        // The covered tile is made transparent so it does not show behind its overlay;
        // ClearCompletedTiles fades it in again.
        if (covered && fadeGroupOf)
            if (auto group = fadeGroupOf(covered)) group->SetAlpha(0);
        overlays.push_back({overlay, covered, record});
    }
    return overlays;
}

std::shared_ptr<Engine::Tweening::Sequence> AppLobbyLayout::ClearCompletedTiles(
    const std::vector<CompletedOverlay>& overlays, const FadeGroupOf& fadeGroupOf) {
    using namespace Engine::Tweening;
    auto sequence = Tweens::NewSequence();
    // Counting from 1 delays even the first overlay by one stagger; the third starts after three.
    // With no overlays the sequence stays empty.
    for (size_t n = 1; n <= overlays.size(); ++n) {
        const auto& item = overlays[n - 1];
        const float at = static_cast<float>(n) * CLEAR_STAGGER_SECONDS;
        // The target is worked out from the overlay's position now, while the sequence is being
        // built, not when the slide starts.
        auto slide =
            MoveAnchoredX(item.Overlay, item.Overlay->anchoredPosition().x + CLEAR_SLIDE, CLEAR_SECONDS)
                ->SetEase(Ease::InOutQuad);
        // The tile below appears only once its overlay has slid away. This fade is started by the
        // callback and is not part of the sequence, so the last reveal can still be running when
        // the sequence ends.
        if (auto below = item.Covered && fadeGroupOf ? fadeGroupOf(item.Covered) : nullptr)
            slide->OnComplete(Engine::Bound(below, [below] { Fade(below, 1, REVEAL_SECONDS); }));
        sequence->Insert(at, slide);
        // Starts with the slide and lasts as long, so the overlay is fully faded when it stops.
        if (auto group = fadeGroupOf ? fadeGroupOf(item.Overlay) : nullptr)
            sequence->Insert(at, Fade(group, 0, CLEAR_SECONDS));
    }
    return sequence;
}

// Sidebar tiles need no layout or anchors: each uses the same asset, and no position is set here.
// The result holds only spawned tiles, so its indices need not match the records.
std::vector<AppLobbyLayout::Rect> AppLobbyLayout::PopulateSideBar(const Rect& content,
                                                                  const Tiles& sidebarTiles,
                                                                  const SpawnTile& spawn) {
    static const TileMetadataVO sidebar{SIDEBAR_TILE_ASSET, 1, 1};
    std::vector<Rect> spawned;
    for (const auto& record : sidebarTiles) {
        if (!record) continue;
        if (auto tile = spawn(sidebar, record, content)) {
            tile->SetLocalScale(Engine::Vector3::one());
            spawned.push_back(tile);
        }
    }
    content->SetSizeWithCurrentAnchors(Axis::Vertical, SidebarHeight(sidebarTiles.size()));
    return spawned;
}

}  // namespace Vexlo::Lotto::AppLobby
