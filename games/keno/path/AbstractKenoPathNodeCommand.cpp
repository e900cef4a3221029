/*
 * Turns the clock's warning and draw events into a single ending for the running node. A warning
 * opens an alert, whose answer sets a flag on the node and starts a follow-up sequence that
 * completes the command when it is done. The draw and the automatic return skip that sequence and
 * complete directly. The handlers share one guard, an executing command with no follow-up sequence
 * yet, so the first answer stands and later events are ignored.
 */
#include "games/keno/path/AbstractKenoPathNodeCommand.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/UpdateHandle.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoPathAlerts.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Tarsil::Command::SequentialCommand;

AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand(std::shared_ptr<KenoPathNodeVO> node,
                                                         std::shared_ptr<IKenoController> kenoController)
    : AbstractKenoPathCommand(std::move(kenoController)), m_PathNodeData(std::move(node)) {}

std::shared_ptr<Tarsil::Command::ICommand> AbstractKenoPathNodeCommand::GetLoadTextureCommand(
    const std::string& path, const std::string& cacheGroup) {
    auto textures = Lotto::AppContent::Instance()->TextureManager();
    // A missing texture manager is treated like an empty path, so the caller gets a command to run
    // in either case.
    if (path.empty() || !textures) {
        return Make<Tarsil::Command::ExecuteActionCommand>([] { Engine::Log::Info("No Contest"); });
    }
    return textures->LoadTexture(path, cacheGroup);
}

bool AbstractKenoPathNodeCommand::IsPlaying() const {
    return !IsDisposed() && State() == Tarsil::Command::CommandStateEnum::EXECUTING;
}

void AbstractKenoPathNodeCommand::SubscribeToDrawWarning() {
    // A non-zero token means the listener is already hooked, so a second call adds no duplicate.
    if (!m_KenoController || m_DrawWarningToken) return;
    m_DrawWarningToken = m_KenoController->OnDrawWarning().Add(this, [this] { HandleOnDrawWarning(); });
}

void AbstractKenoPathNodeCommand::SubscribeToDraw() {
    if (!m_KenoController || m_DrawToken) return;
    m_DrawToken = m_KenoController->OnDraw().Add(this, [this] { HandleOnDraw(); });
}

void AbstractKenoPathNodeCommand::HandleOnDrawWarning() {
    if (!IsPlaying() || m_PostDrawSequence) return;
    InternalHandleDrawWarning();
    // The hook above may have completed or disposed this command, in which case no alert may be
    // opened any more.
    if (!IsPlaying()) return;
    auto app = Lotto::AppContent::Instance();
    // At index 0 the player gets the lobby-only alert with the timer; from index 1 on, the alert
    // with two answers and no timer.
    if (m_KenoController->CardIndex() < 1) {
        m_GenericErrorModal =
            KenoPathAlerts::CreateNoCardsPlayed(Engine::Bound(this, [this] { HandleLobbyAnswer(); }));
        app->ShowGenericError(m_GenericErrorModal, std::nullopt);
        if (auto handle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle()) {
            m_DelayedAutoDirect = handle->CallLaterSeconds(
                AUTO_RETURN_SECONDS, Engine::Bound(this, [this] { HandleAutoReturn(); }));
        }
        return;
    }
    m_GenericErrorModal =
        KenoPathAlerts::CreateDrawingSoon(Engine::Bound(this, [this] { HandleLobbyAnswer(); }),
                                          Engine::Bound(this, [this] { HandleLetsGoAnswer(); }));
    app->ShowGenericError(m_GenericErrorModal,
                          std::string(Lotto::Data::UIConstants::LAYER_UGUI_KENO_NOTIFICATION));
    KenoPathAlerts::Track("KENO_LIVEDRAW_POPUP_DISPLAYED");
}

void AbstractKenoPathNodeCommand::HandleLobbyAnswer() {
    if (!IsPlaying() || m_PostDrawSequence) return;
    KenoPathAlerts::Track("KENO_LIVEDRAW_POPUP_SELECT", "No");
    KenoPathAlerts::Track("KENO_LIVEDRAW_SKIP");
    // The dialog closes itself with this button.
    m_GenericErrorModal.reset();
    // Only the alert for no cards played starts this timer; after the other alert the call finds
    // token 0 and does nothing.
    CancelAutoReturn();
    m_PathNodeData->SetExitPath(true);
    RunPostDrawNotificationActions();
}

void AbstractKenoPathNodeCommand::HandleLetsGoAnswer() {
    if (!IsPlaying() || m_PostDrawSequence) return;
    // Dropped without CloseGenericError(), so the clean-up in CompleteCommand() finds no alert
    // left to close.
    m_GenericErrorModal.reset();
    KenoPathAlerts::Track("KENO_LIVEDRAW_POPUP_SELECT", "Yes");
    m_PathNodeData->SetGoToPreLiveDraw(true);
    RunPostDrawNotificationActions();
}

void AbstractKenoPathNodeCommand::HandleAutoReturn() {
    // The call has already fired, so its token is cleared first; otherwise CompleteCommand() would
    // try to cancel a spent call.
    m_DelayedAutoDirect = 0;
    if (!IsPlaying() || m_PostDrawSequence) return;
    m_PathNodeData->SetExitPath(true);
    CompleteCommand();
}

void AbstractKenoPathNodeCommand::HandleOnDraw() {
    if (!IsPlaying() || m_PostDrawSequence) return;
    InternalHandleDraw();
    // InternalHandleDraw() may have ended the node itself; going on would set a flag and complete
    // a second time.
    if (!IsPlaying()) return;
    // Index 0 leaves the path, while index 3, for example, leads to the pre-live draw.
    if (m_KenoController->CardIndex() < 1)
        m_PathNodeData->SetExitPath(true);
    else
        m_PathNodeData->SetGoToPreLiveDraw(true);
    CompleteCommand();
}

void AbstractKenoPathNodeCommand::RunPostDrawNotificationActions() {
    // Setting this member is what shuts out further events: a draw that arrives while the sequence
    // runs is ignored by HandleOnDraw().
    m_PostDrawSequence = Make<SequentialCommand>(PostDrawNotificationActions());
    // Hooked before Execute(), so a sequence that finishes within that call is still noticed.
    m_PostDrawSequence->OnComplete().Add(this, [this] {
        if (IsPlaying()) CompleteCommand();
    });
    m_PostDrawSequence->Execute();
}

void AbstractKenoPathNodeCommand::CancelAutoReturn() {
    if (!m_DelayedAutoDirect) return;
    // With no existing manager there is nothing to cancel the call on, and only the token is
    // cleared.
    if (auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance()) {
        if (auto handle = manager->UpdateHandle()) handle->CancelCall(m_DelayedAutoDirect);
    }
    m_DelayedAutoDirect = 0;
}

void AbstractKenoPathNodeCommand::SafeClearGenericErrorModal() {
    // Moving the pointer out empties the member before the close call, so a nested call to this
    // method would find nothing to close again.
    if (auto modal = std::move(m_GenericErrorModal)) Lotto::AppContent::Instance()->CloseGenericError(modal);
    m_GenericErrorModal.reset();
}

void AbstractKenoPathNodeCommand::Unhook() {
    if (m_KenoController) {
        m_KenoController->OnDrawWarning().Remove(m_DrawWarningToken);
        m_KenoController->OnDraw().Remove(m_DrawToken);
    }
    // Zeroed tokens mean not subscribed, which lets the Subscribe methods hook in again.
    m_DrawWarningToken = 0;
    m_DrawToken = 0;
}

void AbstractKenoPathNodeCommand::CompleteCommand() {
    // However the node ends, nothing of its alert may outlive it.
    Unhook();
    SafeClearGenericErrorModal();
    CancelAutoReturn();
    // Comes last, so whatever completion sets off finds the listeners, alert and timer already
    // gone.
    AbstractKenoPathCommand::CompleteCommand();
}

void AbstractKenoPathNodeCommand::DisposeSelf() {
    // Must run before the base DisposeSelf(), which drops the clock that Unhook() needs to remove
    // its listeners.
    Unhook();
    SafeClearGenericErrorModal();
    CancelAutoReturn();
    // Ends a follow-up sequence that may still be running when the node is disposed from outside.
    if (auto sequence = std::move(m_PostDrawSequence)) sequence->Dispose();
    m_PathNodeData.reset();
    AbstractKenoPathCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
