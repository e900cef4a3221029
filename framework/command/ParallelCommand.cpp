/*
 * Starts the sub-commands in list order within one Execute call and counts their completions down;
 * the one that brings the count below one completes the parallel. Disposal is passed on to the
 * sub-commands, finished or not.
 */
#include "framework/command/ParallelCommand.h"

namespace Tarsil::Command {

ParallelCommand::ParallelCommand(const std::vector<std::shared_ptr<ICommand>>& commands)
    : m_SubCommands(commands), m_SubCommandsRemaining(static_cast<int32_t>(commands.size())) {}

void ParallelCommand::AddCommand(const std::shared_ptr<ICommand>& cmd) {
    m_SubCommands.push_back(cmd);
    m_SubCommandsRemaining = static_cast<int32_t>(m_SubCommands.size());
}

void ParallelCommand::CheckSumCommandsComplete() {
    if (m_SubCommandsRemaining < 1) CompleteCommand();
}

void ParallelCommand::ExecuteActual() {
    // Nothing would ever complete an empty parallel otherwise.
    if (m_SubCommands.empty()) {
        CompleteCommand();
        return;
    }
    // The last sub-command may finish inside its own Execute and so complete and dispose this
    // parallel while the loop still runs.
    auto self = weak_from_this().lock();
    // A copy, because code run by a sub-command may call AddCommand and invalidate the iteration.
    auto commands = m_SubCommands;
    for (auto& cmd : commands) {
        if (IsDisposed()) return;
        cmd->OnComplete().Add(this, &ParallelCommand::OnSubCommandComplete);
        cmd->Execute();
    }
}

void ParallelCommand::OnSubCommandComplete(Engine::Object* sender, const Engine::EventArgs&) {
    auto* cmd = dynamic_cast<ICommand*>(sender);
    --m_SubCommandsRemaining;
    if (cmd) cmd->OnComplete().Remove(this, &ParallelCommand::OnSubCommandComplete);
    if (m_SubCommandsRemaining < 1) CompleteCommand();
}

void ParallelCommand::DisposeSelf() {
    auto commands = m_SubCommands;
    for (auto& cmd : commands)
        DisposeIfDisposable(cmd.get());
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::Command
