/*
 * Marks the path as complete, then completes the node after a delay, or at once when no delayed
 * call could be scheduled. The pending call's ID is kept so that disposal can cancel it.
 */
#include "games/keno/path/KenoPathNodePathCompleteCommand.h"

#include "assets/management/AssetManager.h"
#include "framework/core/UpdateHandle.h"
#include "games/keno/path/KenoPathNodeVO.h"

namespace Vexlo::Keno {

void KenoPathNodePathCompleteCommand::ExecuteActual() {
    // Set before the delay, so it can already be read while the node waits.
    m_PathNodeData->IsPathComplete = true;
    auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
    m_CompleteCallID =
        handle ? handle->CallLaterSeconds(COMPLETE_DELAY_SECONDS, Engine::Bound(this,
                                                                                [this] {
                                                                                    // The call has fired, so the ID is cleared before a
                                                                                    // disposal could try to cancel it.
                                                                                    m_CompleteCallID = 0;
                                                                                    CompleteCommand();
                                                                                }))
               : 0;
    if (!m_CompleteCallID) CompleteCommand();
}

void KenoPathNodePathCompleteCommand::DisposeSelf() {
    if (m_CompleteCallID) {
        // Asks only for an existing manager, so that disposal during teardown does not create a
        // new one.
        if (auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance())
            if (auto handle = manager->UpdateHandle()) handle->CancelCall(m_CompleteCallID);
    }
    m_CompleteCallID = 0;
    AbstractKenoPathNodeCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
