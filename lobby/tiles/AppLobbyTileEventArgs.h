#pragma once

#include <memory>

namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
}

namespace Vexlo::Lotto::AppLobby {

// The record of the tile that was clicked.
struct AppLobbyTileEventArgs {
    explicit AppLobbyTileEventArgs(std::shared_ptr<Data::AppLobbyTileDataVO> data) : Data(std::move(data)) {}
    std::shared_ptr<Data::AppLobbyTileDataVO> Data;
};

}  // namespace Vexlo::Lotto::AppLobby
