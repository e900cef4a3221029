#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class PathDataVO;
}

namespace Vexlo::Lotto::AppLobby {

// Starts the tile path of the record through the app context and completes at once: the path
// runs on its own from there.
class StartTilePathCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit StartTilePathCommand(std::shared_ptr<Data::PathDataVO> pathData)
        : m_PathData(std::move(pathData)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::PathDataVO> m_PathData;
};

}  // namespace Vexlo::Lotto::AppLobby
