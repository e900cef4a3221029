#pragma once

#include <memory>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {

// Runs all its sub-commands at once and completes when every one has completed. An empty parallel
// completes as soon as it is executed.
class ParallelCommand : public AbstractCommand {
public:
    ParallelCommand() = default;
    explicit ParallelCommand(const std::vector<std::shared_ptr<ICommand>>& commands);

    void AddCommand(const std::shared_ptr<ICommand>& cmd);
    void CheckSumCommandsComplete();
    int32_t SubCommandsRemaining() const { return m_SubCommandsRemaining; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void OnSubCommandComplete(Engine::Object* sender, const Engine::EventArgs&);

    std::vector<std::shared_ptr<ICommand>> m_SubCommands;
    int32_t m_SubCommandsRemaining = 0;
};

}  // namespace Tarsil::Command
