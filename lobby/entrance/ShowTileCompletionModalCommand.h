#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Path {
class PathCompletionBonusVO;
}

namespace Vexlo::Lotto::AppLobby {

// Shows the tile completion modal of one completed path (not forced) and completes when it has
// played out.
class ShowTileCompletionModalCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowTileCompletionModalCommand(std::shared_ptr<Path::PathCompletionBonusVO> bonus)
        : m_PathCompletionBonusVO(std::move(bonus)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Path::PathCompletionBonusVO> m_PathCompletionBonusVO;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Show;
    uint32_t m_CallId = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
