/*
 * Builds a sequence with one ShowGameProgressCommand per stored record and completes when that
 * sequence does; clean records stay in it and complete by themselves.
 */
#include "path/engine/ShowPathProgressCommand.h"

#include "framework/command/SequentialCommand.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/ShowGameProgressCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

void ShowPathProgressCommand::ExecuteActual() {
    m_Sequence = Make<Tarsil::Command::SequentialCommand>();
    if (const auto& progress = AppContent::Instance()->AppLobbyTileProgressController)
        for (const auto& record : progress->GetProgress())
            m_Sequence->AppendCommand(Make<ShowGameProgressCommand>(record));
    m_Sequence->OnComplete().Add(this, &ShowPathProgressCommand::HandleSequenceComplete);
    // If no banner has to wait, the sequence can finish inside Execute, where
    // HandleSequenceComplete drops m_Sequence; the local copy keeps it alive until the call
    // returns.
    auto sequence = m_Sequence;
    sequence->Execute();
}

void ShowPathProgressCommand::HandleSequenceComplete() {
    m_Sequence.reset();
    CompleteCommand();
}

void ShowPathProgressCommand::DisposeSelf() {
    if (m_Sequence) {
        m_Sequence->OnComplete().Remove(this, &ShowPathProgressCommand::HandleSequenceComplete);
        m_Sequence->Dispose();
        m_Sequence.reset();
    }
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
