/*
 * Runs the image fetch and then the frame-map fetch as one sequence and completes when the
 * sequence does. Each fetch writes to its own record within the sheet's record, so there is no
 * result to copy back here.
 */
#include "assets/caching/GetCachedSpriteSheetCommand.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/GetCachedJSONCommand.h"

namespace Vexlo::Lotto::Command {

GetCachedSpriteSheetCommand::GetCachedSpriteSheetCommand(
    std::shared_ptr<Data::CachedSpriteSheetVO> cachedSpriteSheetVO)
    : m_CachedSpriteSheetVO(std::move(cachedSpriteSheetVO)) {}

void GetCachedSpriteSheetCommand::ExecuteActual() {
    m_Sequence = Make<Tarsil::Command::SequentialCommand>();
    m_Sequence->AppendCommand(Make<GetCachedImageCommand>(m_CachedSpriteSheetVO->ImageVO));
    m_Sequence->AppendCommand(Make<GetCachedJSONCommand>(m_CachedSpriteSheetVO->JsonVO));
    // Attached before Execute, so a sequence that finishes inside Execute is still noticed.
    m_Sequence->OnComplete().Add(this, [this] {
        // Released before completing, so a disposal triggered by the completion finds no sequence
        // to dispose.
        m_Sequence.reset();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void GetCachedSpriteSheetCommand::DisposeSelf() {
    if (m_Sequence) m_Sequence->Dispose();
    m_Sequence.reset();
    m_CachedSpriteSheetVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
