#pragma once

#include <memory>

#include "path/engine/PathDataVO.h"
#include "path/load/LoadPathCommandAppLobbyTile.h"

namespace Vexlo::Lotto::Path {

// Makes a tile load for every node of a lobby tile's path.
class AppLobbyTileLoadPathServiceProvider : public ILoadPathServiceProvider {
public:
    explicit AppLobbyTileLoadPathServiceProvider(std::shared_ptr<Data::PathDataVO> pathData)
        : m_PathData(std::move(pathData)) {}
    std::shared_ptr<ILoadPathCommand> Create() override {
        return Make<LoadPathCommandAppLobbyTile>(m_PathData);
    }

private:
    std::shared_ptr<Data::PathDataVO> m_PathData;
};

}  // namespace Vexlo::Lotto::Path
