#include "path/engine/PathNodeExecuteAction.h"

#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::Path {

void PathNodeExecuteAction::Start() {
    // The action may end the path and with it this node's life: hold it to the end.
    auto self = SharedAs<PathNodeExecuteAction>();
    if (m_Action) m_Action();
    Dispatch(m_OnNodeSubmitComplete, this);
    Dispatch(m_OnNodeComplete, this);
}

void PathNodeExecuteAction::DisposeSelf() {
    m_Action = nullptr;
    m_OnNodeSubmitComplete.Clear();
    m_OnNodeComplete.Clear();
    m_OnNodeErrorExit.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
