/*
 * Waits on a shared fetch through a completion listener, choosing by the fetch's state whether to
 * start it too.
 */
#include "assets/caching/AwaitCachedImageCommand.h"

namespace Vexlo::Lotto::Command {

using Tarsil::Command::CommandStateEnum;

// The base is initialised before m_Fetch, so fetch is read before it is moved from; it must not be
// null.
AwaitCachedImageCommand::AwaitCachedImageCommand(std::shared_ptr<GetCachedImageCommand> fetch)
    : GetCachedImageCommand(fetch->CachedImageVO()), m_Fetch(std::move(fetch)) {}

void AwaitCachedImageCommand::ExecuteActual() {
    const CommandStateEnum state = m_Fetch->State();
    if (state == CommandStateEnum::COMPLETE || state == CommandStateEnum::DISPOSED) {
        CompleteNextFrame();
        return;
    }
    m_FetchToken = m_Fetch->OnComplete().Add(this, [this] {
        m_FetchToken = 0;
        m_Fetch.reset();
        CompleteCommand();
    });
    // Started only after the listener is added, so a completion during Execute is still heard.
    if (state == CommandStateEnum::IDLE) m_Fetch->Execute();
}

void AwaitCachedImageCommand::DisposeSelf() {
    if (m_Fetch && m_FetchToken) m_Fetch->OnComplete().Remove(m_FetchToken);
    m_FetchToken = 0;
    m_Fetch.reset();
    GetCachedImageCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
