#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Keno {

class GetSlotMachineResultVO;
class TimeWasterHUDController;

// The keno time-waster, for a player who finished the path before the shutdown: the time-waster
// HUD, then a casual slot machine from the server beneath it until the machine is ready to close.
// Without a machine (a failed request, or none in the answer) it closes the HUD and ends.
class ShowKenoTimeWasterCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char NODE_NAME[] = "TimeWaster";

    const std::shared_ptr<TimeWasterHUDController>& HUD() const { return m_HUD; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    std::shared_ptr<TimeWasterHUDController> m_HUD;
    std::shared_ptr<GetSlotMachineResultVO> m_Result;
};

}  // namespace Vexlo::Keno
