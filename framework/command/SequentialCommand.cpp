/*
 * Runs a queue of commands by taking the front one, listening for its completion and starting the
 * next from that listener. Synchronous commands therefore run nested, each started inside the
 * completion of the one before. The running command is held in m_ActiveSubCommand, outside the
 * queue, and the state decides whether the queue moves on.
 */
#include "framework/command/SequentialCommand.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarsil::Command {

SequentialCommand::SequentialCommand(const std::vector<std::shared_ptr<ICommand>>& commands)
    : m_SubCommands(commands) {}

void SequentialCommand::AppendCommand(const std::shared_ptr<ICommand>& cmd) {
    m_SubCommands.push_back(cmd);
}

void SequentialCommand::AppendCommands(const std::vector<std::shared_ptr<ICommand>>& commands) {
    m_SubCommands.insert(m_SubCommands.end(), commands.begin(), commands.end());
}

void SequentialCommand::InsertCommand(size_t index, const std::shared_ptr<ICommand>& cmd) {
    if (index > m_SubCommands.size())
        throw std::out_of_range("[SequentialCommand] - insert position " + std::to_string(index) +
                                " is beyond the queue of " + std::to_string(m_SubCommands.size()) +
                                " commands");
    m_SubCommands.insert(m_SubCommands.begin() + static_cast<std::ptrdiff_t>(index), cmd);
}

void SequentialCommand::RemoveCommand(const std::shared_ptr<ICommand>& cmd) {
    auto it = std::find(m_SubCommands.begin(), m_SubCommands.end(), cmd);
    if (it != m_SubCommands.end()) m_SubCommands.erase(it);
}

void SequentialCommand::StopSequence() {
    // Back in IDLE, the sequence can pass the guard in Execute again, which is how it is resumed.
    if (State() == CommandStateEnum::EXECUTING) SetState(CommandStateEnum::IDLE);
}

void SequentialCommand::ExecuteActual() {
    // Resumed after StopSequence while the former sub-command still runs: its completion moves on.
    if (m_ActiveSubCommand) return;
    ExecuteNextInQueue();
}

void SequentialCommand::ExecuteNextInQueue() {
    if (State() != CommandStateEnum::EXECUTING) return;
    if (m_SubCommands.empty()) {
        CompleteCommand();
        return;
    }
    m_ActiveSubCommand = m_SubCommands.front();
    m_SubCommands.erase(m_SubCommands.begin());
    // Subscribed before Execute, because a synchronous command completes inside that call.
    m_ActiveToken = m_ActiveSubCommand->OnComplete().Add(this, &SequentialCommand::OnSubCommandComplete);
    // Completion inside Execute empties the member, so this reference keeps the command alive
    // until the call returns.
    auto running = m_ActiveSubCommand;
    running->Execute();
}

void SequentialCommand::OnSubCommandComplete(Engine::Object* sender, const Engine::EventArgs&) {
    if (IsDisposed()) return;
    auto self = weak_from_this().lock();
    auto finished = std::move(m_ActiveSubCommand);
    // Cleared before moving on: a later Execute would otherwise take the finished command for a
    // running one and wait for it.
    m_ActiveSubCommand.reset();
    if (!finished) return;
    finished->OnComplete().Remove(m_ActiveToken);
    m_ActiveToken = 0;
    DisposeIfDisposable(finished.get());
    // After StopSequence this returns at once and the rest stays queued.
    ExecuteNextInQueue();
}

void SequentialCommand::DisposeSelf() {
    if (auto running = std::move(m_ActiveSubCommand)) {
        m_ActiveSubCommand.reset();
        // Unsubscribed first, so nothing the command raises while being disposed can start the
        // next one.
        running->OnComplete().Remove(m_ActiveToken);
        DisposeIfDisposable(running.get());
    }
    auto queued = std::move(m_SubCommands);
    m_SubCommands.clear();
    for (auto& cmd : queued)
        DisposeIfDisposable(cmd.get());
    AbstractCommand::DisposeSelf();
}

}  // namespace Tarsil::Command
