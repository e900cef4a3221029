/*
 * Gathers a step for each tile that is unlocked and whose unlock is still marked as not shown,
 * runs the steps as one sequence and completes when that sequence does.
 */
#include "lobby/entrance/ShowUnlockedTilesCommand.h"

#include "framework/command/SequentialCommand.h"
#include "lobby/entrance/ShowTileUnlockedStateCommand.h"
#include "lobby/records/UnlockProgressVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void ShowUnlockedTilesCommand::ExecuteActual() {
    const auto& store = AppContent::Instance()->AppLobbyTileProgressController;
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    if (store)
        for (const auto& entry : store->GetProgress())
            if (entry && entry->IsUnlocked() && entry->IsShowUnlockDirty())
                sequence->AppendCommand(Make<ShowTileUnlockedStateCommand>(entry));
    // An absent store ends up here too.
    if (sequence->Count() == 0) {
        sequence->Dispose();
        CompleteCommand();
        return;
    }
    // Stored before Execute, so that a sequence finishing inside Execute still has this member
    // cleared by the completion handler.
    m_Sequence = sequence;
    sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        CompleteCommand();
    });
    sequence->Execute();
}

void ShowUnlockedTilesCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
