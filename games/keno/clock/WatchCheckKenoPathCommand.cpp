#include "games/keno/clock/WatchCheckKenoPathCommand.h"

#include "games/keno/clock/CheckKenoPathCommand.h"

namespace Vexlo::Keno {

WatchCheckKenoPathCommand::WatchCheckKenoPathCommand(std::shared_ptr<CheckKenoPathCommand> watched)
    : m_Watched(std::move(watched)) {}

void WatchCheckKenoPathCommand::ExecuteActual() {
    // A check disposed before it answered will never complete: nothing is left to wait for.
    if (!m_Watched || m_Watched->IsComplete() || m_Watched->IsDisposed()) {
        Unhook();
        CompleteCommand();
        return;
    }
    m_Token = m_Watched->OnComplete().Add(this, [this] {
        Unhook();
        CompleteCommand();
    });
}

void WatchCheckKenoPathCommand::Unhook() {
    if (m_Watched && m_Token) m_Watched->OnComplete().Remove(m_Token);
    m_Token = 0;
    m_Watched.reset();
}

void WatchCheckKenoPathCommand::DisposeSelf() {
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
