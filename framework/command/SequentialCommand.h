#pragma once

#include <memory>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {

// Runs its queued commands one after another and completes when the queue is empty. Every
// sub-command is disposed by the sequence when it completes.
class SequentialCommand : public AbstractCommand {
public:
    SequentialCommand() = default;
    explicit SequentialCommand(const std::vector<std::shared_ptr<ICommand>>& commands);

    void AppendCommand(const std::shared_ptr<ICommand>& cmd);
    void AppendCommands(const std::vector<std::shared_ptr<ICommand>>& commands);
    // Position 0 is the next to run, Count() the end; a position beyond the end throws std::out_of_range.
    void InsertCommand(size_t index, const std::shared_ptr<ICommand>& cmd);
    // Removes the first occurrence from the queue; the running sub-command is not in the queue.
    void RemoveCommand(const std::shared_ptr<ICommand>& cmd);
    // Queued commands, the running one not counted.
    size_t Count() const { return m_SubCommands.size(); }
    // Pauses the queue: the running sub-command goes on, nothing further starts until Execute.
    void StopSequence();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void ExecuteNextInQueue();
    void OnSubCommandComplete(Engine::Object* sender, const Engine::EventArgs&);

    std::vector<std::shared_ptr<ICommand>> m_SubCommands;
    std::shared_ptr<ICommand> m_ActiveSubCommand;
    Engine::ListenerToken m_ActiveToken = 0;
};

}  // namespace Tarsil::Command
