#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "lobby/TileMetadataVO.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine::UI
namespace Vexlo::Lotto::Data {
class AppLobbyLayoutDataVO;
class AppLobbyTileDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::AppLobby {

// Placement of the lobby's tiles. The main area is a horizontally scrolling grid of two rows: one
// invisible anchor per cell ("column,row"), laid out by a grid layout in columns of two, and each
// main tile put at the anchor its layout slot names (the i-th slot for the i-th tile). The sidebar
// is a plain vertical stack.
//
// The layout's last slot names the column count, but the data cannot be trusted to keep to that:
// the count is raised to cover every slot (its column plus its width), and a tile whose slot or
// anchor does not exist all the same is logged and left out while the tiles after it keep their own
// slots. Spawned lists are indexed like the main tiles, with none where a tile was left out.
class AppLobbyLayout {
public:
    using Layout = std::vector<std::shared_ptr<Data::AppLobbyLayoutDataVO>>;
    using Tiles = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;
    using Rect = std::shared_ptr<Engine::UI::RectTransform>;
    using AnchorMap = std::map<std::string, Rect>;
    // Makes the scene object of one tile from its size's layout asset, under the parent, set up with
    // the record; returns its rectangle (none when it could not be made).
    using SpawnTile = std::function<Rect(
        const TileMetadataVO&, const std::shared_ptr<Data::AppLobbyTileDataVO>&, const Rect& parent)>;
    using MakeAnchor = std::function<Rect()>;
    // The fade group of a spawned tile's whole look.
    using FadeGroupOf = std::function<std::shared_ptr<Engine::UI::CanvasGroup>(const Rect& tile)>;

    AppLobbyLayout() = delete;

    static constexpr char ANCHOR_TILE_ASSET[] = "AnchorTile_TProc";
    static constexpr char SIDEBAR_TILE_ASSET[] = "AppLobbySidebarTile_TProc";
    static constexpr int32_t ROWS = 2;

    // "1x1", "2x1", "2x2" to their layout asset and width in columns.
    static const std::map<std::string, TileMetadataVO>& TileMetadataLookup();
    // A size missing from the table logs "Unsupported size: '…'" and is laid out as "1x1".
    static const TileMetadataVO& LookupTileMetadata(const std::string& size);

    static std::string AnchorName(int32_t column, int32_t row);
    // The last slot's column, raised to reach past every slot; 0 for no slots.
    static int32_t ColumnCount(const Layout& layout);
    // Column by column, two per column: the order in which the grid places them.
    static std::vector<std::string> AnchorNames(int32_t columns);
    // Width of the main area for that many column segments of the top row.
    static float MainAreaWidth(int32_t topRowSegments);
    static float SidebarHeight(size_t sidebarTiles);

    // The grid of anchors: cells of a 1x1 tile with the padding between them, filled in columns
    // of two from the top left.
    static void ConfigureAnchorGrid(Engine::UI::GridLayoutGroup& grid);
    // Makes the anchors of every column under the container; returns the column count.
    static int32_t CreateAnchors(const Rect& container, const Layout& layout, const MakeAnchor& makeAnchor);
    // Every child of the container by its name, read once the grid has placed them.
    static AnchorMap CollectAnchors(const Rect& container);

    // Spawns main tile i at the anchor of slot i and sizes the content to the top row's segments.
    static std::vector<Rect> AttachMainTilesToLayout(const Rect& content, const Tiles& mainTiles,
                                                     const Layout& layout, const AnchorMap& anchors,
                                                     const SpawnTile& spawn);
    // Moves each tile's pivot to its centre without moving it on screen (a frame after placing).
    static void CenterPivots(const std::vector<Rect>& tiles);
    // A copy of each just-completed tile over the slot it held (its Index), hiding the tile that
    // sorted into that slot (returned beside the copy).
    struct CompletedOverlay {
        Rect Overlay;
        Rect Covered;
        std::shared_ptr<Data::AppLobbyTileDataVO> Record;
    };
    static std::vector<CompletedOverlay> AttachCompletedMainTilesToLayout(
        const Rect& content, const Tiles& completed, const std::vector<Rect>& spawnedMain,
        const Layout& layout, const AnchorMap& anchors, const SpawnTile& spawn,
        const FadeGroupOf& fadeGroupOf);
    // The farewell of the copies, played once the lobby is in: the n-th copy, n × 0.1 s in, slides
    // 20 to the right and fades out over a second, then the tile below fades in over 0.6 s. The
    // copies stay, transparent.
    static constexpr float CLEAR_STAGGER_SECONDS = 0.1f;
    static constexpr float CLEAR_SLIDE = 20.0f;
    static constexpr float CLEAR_SECONDS = 1.0f;
    static constexpr float REVEAL_SECONDS = 0.6f;
    static std::shared_ptr<Engine::Tweening::Sequence> ClearCompletedTiles(
        const std::vector<CompletedOverlay>& overlays, const FadeGroupOf& fadeGroupOf);
    // One sidebar tile per record under the content, stacked; the content's height follows.
    static std::vector<Rect> PopulateSideBar(const Rect& content, const Tiles& sidebarTiles,
                                             const SpawnTile& spawn);

private:
    // The anchor of a slot, none (with an error line) when the slot or its anchor is missing.
    static Rect FindAnchor(size_t index, const Data::AppLobbyTileDataVO& tile, const Layout& layout,
                           const AnchorMap& anchors);
    static void Place(const Rect& tile, const Rect& anchor);
};

}  // namespace Vexlo::Lotto::AppLobby
