#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::AppLobby {

// Plays the unlock of every unlocked tile whose unlock has not been shown yet, in the tile
// progress store's order, one every 0.5 s.
class ShowUnlockedTilesCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowUnlockedTilesCommand() = default;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::AppLobby
