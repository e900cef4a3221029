#include "lobby/entrance/ShowTileCompletionModalCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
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
    m_Show->OnComplete().Add(this, [this] {
        m_Show.reset();
        CompleteCommand();
    });
    m_Show->Execute();
}

void ShowTileCompletionModalCommand::DisposeSelf() {
    if (auto show = std::exchange(m_Show, nullptr)) show->Dispose();
    m_PathCompletionBonusVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
