#pragma once

namespace Vexlo::Lotto::AppLobby {

// The lobby's tile vocabulary: the texts of a tile's type, action and orientation, the sizes of
// the layout, and the tile sizes in canvas units.
class AppLobbyTileConstants {
public:
    AppLobbyTileConstants() = delete;

    static constexpr char ACTION_TYPE_DEEPLINK[] = "deeplink";
    static constexpr char ACTION_TYPE_TILE_POPOUT[] = "tilePopout";
    static constexpr char ACTION_TYPE_DIRECT_LINK[] = "directLink";

    static constexpr char TILE_SIZE_1x1[] = "1x1";
    static constexpr char TILE_SIZE_2x1[] = "2x1";
    static constexpr char TILE_SIZE_2x2[] = "2x2";

    static constexpr char TILE_TYPE_POWER_NUMBER[] = "powerNumber";
    static constexpr char TILE_TYPE_POWER_MATCH[] = "powerMatch";
    static constexpr char TILE_TYPE_POWER_PRIZE[] = "vevazEdede";
    static constexpr char TILE_TYPE_TIMED_SCRATCH[] = "timedScratch";
    static constexpr char TILE_TYPE_DAY_PARTING[] = "dayParting";
    static constexpr char TILE_TYPE_STANDARD[] = "standard";

    static constexpr char ORIENTATION_PORTRAIT[] = "portrait";
    static constexpr char ORIENTATION_LANDSCAPE[] = "landscape";

    static constexpr float SIDEBAR_TILE_WIDTH = 187.5f;
    static constexpr float SIDEBAR_TILE_HEIGHT = 187.5f;
    static constexpr float SIDEBAR_TILE_PADDING = 13.5f;
    static constexpr float MAINAREA_1X1_TILE_WIDTH = 290.0f;
    static constexpr float MAINAREA_1X1_TILE_HEIGHT = 295.0f;
    static constexpr float MAINAREA_2X1_TILE_WIDTH = 600.0f;
    static constexpr float MAINAREA_2X1_TILE_HEIGHT = 295.0f;
    static constexpr float MAINAREA_2X2_TILE_WIDTH = 600.0f;
    static constexpr float MAINAREA_2X2_TILE_HEIGHT = 610.0f;
    static constexpr float MAINAREA_TILE_PADDING = 20.0f;

    // The sizes in use, read by tiles and anchors when they are made; SetTileSizes puts the main
    // area's sizes in (the lobby screen does before it makes any tile).
    static inline float LobbyTile_1x1_Width = MAINAREA_1X1_TILE_WIDTH;
    static inline float LobbyTile_1x1_Height = MAINAREA_1X1_TILE_HEIGHT;
    static inline float LobbyTile_2x1_Width = MAINAREA_2X1_TILE_WIDTH;
    static inline float LobbyTile_2x1_Height = MAINAREA_2X1_TILE_HEIGHT;
    static inline float LobbyTile_2x2_Width = MAINAREA_2X2_TILE_WIDTH;
    static inline float LobbyTile_2x2_Height = MAINAREA_2X2_TILE_HEIGHT;
    static inline float LobbyTile_Padding = MAINAREA_TILE_PADDING;

    static void SetTileSizes() {
        LobbyTile_1x1_Width = MAINAREA_1X1_TILE_WIDTH;
        LobbyTile_1x1_Height = MAINAREA_1X1_TILE_HEIGHT;
        LobbyTile_2x1_Width = MAINAREA_2X1_TILE_WIDTH;
        LobbyTile_2x1_Height = MAINAREA_2X1_TILE_HEIGHT;
        LobbyTile_2x2_Width = MAINAREA_2X2_TILE_WIDTH;
        LobbyTile_2x2_Height = MAINAREA_2X2_TILE_HEIGHT;
        LobbyTile_Padding = MAINAREA_TILE_PADDING;
    }
};

}  // namespace Vexlo::Lotto::AppLobby
