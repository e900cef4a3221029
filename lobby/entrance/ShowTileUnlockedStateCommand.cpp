/*
 * Announces one tile's unlock by a message that carries the tile's name, then waits on a timer
 * rather than on the animation itself.
 */
#include "lobby/entrance/ShowTileUnlockedStateCommand.h"

#include "assets/management/AssetManager.h"
#include "framework/core/Subscriber.h"
#include "framework/core/UpdateHandle.h"
#include "lobby/records/UnlockProgressVO.h"

namespace Vexlo::Lotto::AppLobby {

void ShowTileUnlockedStateCommand::ExecuteActual() {
    if (!m_UnlockProgressVO) {
        CompleteCommand();
        return;
    }
    m_UnlockProgressVO->MarkClean();
    // The name is part of the message: a record named "A" issues "UnlockProgressComplete_A", so
    // listeners must build the same string.
    Tarsil::Util::Subscriber::Instance()->Issue(UNLOCK_MESSAGE_PREFIX + m_UnlockProgressVO->Name());
    m_UnlockProgressVO->MarkShowUnlockClean();
    auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
    if (!handle) {
        CompleteCommand();
        return;
    }
    m_CallId = handle->CallLaterSeconds(UNLOCK_SECONDS, Engine::Bound(this, [this] {
                                            m_CallId = 0;
                                            CompleteCommand();
                                        }));
}

void ShowTileUnlockedStateCommand::DisposeSelf() {
    // A zero id means no timer is waiting, either because none was started or because it has
    // already run.
    if (m_CallId)
        if (auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle())
            handle->CancelCall(m_CallId);
    m_CallId = 0;
    m_UnlockProgressVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
