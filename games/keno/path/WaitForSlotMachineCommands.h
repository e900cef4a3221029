#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Game::SlotMachine {
class ViewSlotMachineController;
}

namespace Vexlo::Keno {

// Completes when the slot screen raises OnPathGameContinuePath: the machine has finished.
class WaitForSlotMachineCompleteCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WaitForSlotMachineCompleteCommand(
        std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> view)
        : m_ViewController(std::move(view)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_ViewController;
    Engine::ListenerToken m_Token = 0;
};

// Waits until the slot screen may close, then finishes its game on the server (SubmitSlots) and
// completes; a screen already close-ready is submitted at once.
class WaitForSlotCloseReadyCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WaitForSlotCloseReadyCommand(
        std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> view)
        : m_ViewController(std::move(view)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Submit();

    std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_ViewController;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno
