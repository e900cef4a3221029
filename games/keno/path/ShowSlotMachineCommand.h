#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Game::SlotMachine {
class ViewSlotMachineController;
}

namespace Vexlo::Keno {

class GetSlotMachineResultVO;
class KenoPathNodeVO;

enum class SlotMachineMode : int32_t { Path = 0, TimeWaster = 1 };

// Shows the fetched slot machine (its art loaded first, unlimited spins) and completes when the
// machine is ready to close. With no machine in the result it logs that and completes at once;
// a screen that goes before it was ready to close ends the command too.
class ShowSlotMachineCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char THEME_CACHE_GROUP[] = "CG_KenoSlotMachines";

    ShowSlotMachineCommand(std::shared_ptr<KenoPathNodeVO> node,
                           std::shared_ptr<GetSlotMachineResultVO> result, SlotMachineMode mode);

    const std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController>& SlotsController() const {
        return m_SlotsController;
    }
    // Raised once the slot screen exists, before it is shown.
    Engine::Event<> OnSlotsCreated;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<GetSlotMachineResultVO> m_GetGetSlotMachineResult;
    std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_SlotsController;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_ShowSequence;
    Engine::ListenerToken m_CloseReadyToken = 0;
    Engine::ListenerToken m_DisposedToken = 0;
};

}  // namespace Vexlo::Keno
