#pragma once

#include <memory>

#include "path/engine/PathDataVO.h"
#include "path/load/LoadPathCommandAppLobbyTile.h"

namespace Vexlo::Lotto::Path {

// Makes a gift-pack load for every node of a gift pack's path.
class GiftPackPathServiceProvider : public ILoadPathServiceProvider {
public:
    explicit GiftPackPathServiceProvider(std::shared_ptr<Data::PathDataVO> pathData)
        : m_PathData(std::move(pathData)) {}
    std::shared_ptr<ILoadPathCommand> Create() override { return Make<LoadPathCommandGiftPack>(m_PathData); }

private:
    std::shared_ptr<Data::PathDataVO> m_PathData;
};

}  // namespace Vexlo::Lotto::Path
