#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

class CheckKenoPathCommand;

// Lets a sequence wait for a check that the keno clock started: completes when that check does,
// at once when it already has.
class WatchCheckKenoPathCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WatchCheckKenoPathCommand(std::shared_ptr<CheckKenoPathCommand> watched);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    std::shared_ptr<CheckKenoPathCommand> m_Watched;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno
