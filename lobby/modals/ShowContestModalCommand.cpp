/*
 * Runs a sequence of two steps, loading the texture and then opening the modal, and completes when
 * the sequence does. The order matters because the modal looks its image up as soon as its prefab
 * is ready.
 */
#include "lobby/modals/ShowContestModalCommand.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/CallComplete.h"
#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/modals/ContestModalController.h"
#include "lobby/modals/ContestModalInitData.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

void ShowContestModalCommand::ExecuteActual() {
    if (m_TexturePath.empty()) {
        CompleteCommand();
        return;
    }
    m_SequentialCommand = Make<Tarsil::Command::SequentialCommand>();
    // Without a texture manager the load step is left out and the modal still opens, with its
    // banner hidden.
    if (const auto& textures = AppContent::Instance()->TextureManager())
        m_SequentialCommand->AppendCommand(textures->LoadTexture(m_TexturePath, m_CacheGroup));
    m_SequentialCommand->AppendCommand(
        Make<ShowViewCommand>(Make<UI::ContestModalController>(
                                  std::make_shared<UI::ContestModalInitData>(m_TexturePath, m_DisplayTime)),
                              CallComplete::OnOpen));
    m_SequentialCommand->OnComplete().Add(this, &ShowContestModalCommand::HandleSequenceComplete);
    // If the sequence completes inside Execute, HandleSequenceComplete resets the member; this
    // second reference keeps the object alive until Execute returns.
    auto sequence = m_SequentialCommand;
    sequence->Execute();
}

void ShowContestModalCommand::HandleSequenceComplete() {
    if (m_SequentialCommand)
        m_SequentialCommand->OnComplete().Remove(this, &ShowContestModalCommand::HandleSequenceComplete);
    // Cleared before completion is reported, so a disposal that follows from it finds no sequence
    // to dispose.
    m_SequentialCommand.reset();
    CompleteCommand();
}

void ShowContestModalCommand::DisposeSelf() {
    if (m_SequentialCommand) {
        // Unhooked before Dispose, so nothing the sequence raises while being disposed can
        // complete this command.
        m_SequentialCommand->OnComplete().Remove(this, &ShowContestModalCommand::HandleSequenceComplete);
        m_SequentialCommand->Dispose();
        m_SequentialCommand.reset();
    }
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
