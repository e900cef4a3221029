#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Lotto::AppLobby {

// What the lobby knows of one tile size: the layout asset of its tiles and how many grid columns
// (Width) and rows (Height) it covers.
struct TileMetadataVO {
    std::string LayoutAsset;
    int32_t Width = 1;
    int32_t Height = 1;
};

}  // namespace Vexlo::Lotto::AppLobby
