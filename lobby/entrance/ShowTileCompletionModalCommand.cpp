#include "lobby/entrance/ShowTileCompletionModalCommand.h"

#include "assets/management/AssetManager.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "lobby/entrance/EntranceScreens.h"
#include "path/engine/PathCompletionBonusVO.h"

namespace Vexlo::Lotto::AppLobby {

void ShowTileCompletionModalCommand::ExecuteActual() {
    const auto& factory = EntranceScreens::TileCompletionModal();
    auto modal = factory ? factory(m_PathCompletionBonusVO) : nullptr;
    if (!modal) {
        Engine::Log::Warning("ShowTileCompletionModalCommand: no tile completion modal is available");
        CompleteCommand();
        return;
    }
    m_Show = Make<ShowViewCommand>(modal, CallComplete::OnClose, false);
    // The next modal of the chain may be another completion modal: it is shown a frame later, once
    // the group has let this one go (a show of the same kind while one is up is ignored).
    m_Show->OnComplete().Add(this, [this] {
        m_Show.reset();
        auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
        if (!handle) {
            CompleteCommand();
            return;
        }
        m_CallId = handle->CallLaterFrames(1, Engine::Bound(this, [this] {
                                               m_CallId = 0;
                                               CompleteCommand();
                                           }));
    });
    m_Show->Execute();
}

void ShowTileCompletionModalCommand::DisposeSelf() {
    if (auto show = std::exchange(m_Show, nullptr)) show->Dispose();
    if (m_CallId)
        if (auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle())
            handle->CancelCall(m_CallId);
    m_CallId = 0;
    m_PathCompletionBonusVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
