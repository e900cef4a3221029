/*
 * Carries an instant-win node from its screen's submit event to the end of its exit flow.
 * InternalStart sums the prizes, HandleScreenSubmit leads on to SubmitGame, and the service's
 * answer reaches the success or the failure handler. On success the reply's status picks a flow of
 * commands, and the handler run at its end moves the path on or leaves the node. The prize sums,
 * the player's selection and the running service are members shared by these steps, so the prizes
 * must be summed before a flow asks about a cash win.
 */
#include "path/nodes/PathNodeAbstractInstantWinGame.h"

#include "engine/core/Log.h"
#include "framework/command/AbstractCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/locale/LocaleManager.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/data/ContestVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/PathScreens.h"
#include "path/engine/ShowPathScreenCommand.h"
#include "path/engine/UserSelectionVO.h"
#include "path/load/ViewPathGameInitData.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/net/services/PlayTileService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;
using PathStatus = Data::PlayTileServiceResponseVO::PathStatus;

namespace {

// False when the path, the app data or its config is absent, so such a play is tracked as an
// ordinary game.
bool IsBonusScratchPath(const std::shared_ptr<Data::PathDataVO>& path) {
    const auto& app = AppContent::Instance()->AppData;
    return path && app && app->Config && path->PathId == app->Config->BonusScratchTileId();
}

}  // namespace

PathNodeAbstractInstantWinGame::PathNodeAbstractInstantWinGame(
    const std::shared_ptr<IPathController>& pathController, std::shared_ptr<ViewPathGameInitData> initData,
    Data::PathNodeCacheVO cacheVO, std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstractGame(pathController, std::move(initData), std::move(cacheVO), std::move(trackingVO)) {}

// Falls back to the key itself when there is no locale manager, so a label still has some text.
std::string PathNodeAbstractInstantWinGame::Copy(const std::string& key) const {
    const auto& locale = LocaleManager();
    return locale ? locale->GetCopy(key) : key;
}

void PathNodeAbstractInstantWinGame::InternalStart() {
    PathNodeAbstractGame::InternalStart();
    std::string claimCodes;
    // An absent prize list counts as an empty one. The claim codes are dropped here, since the
    // game-over screen gathers them afresh.
    GetPrizeAmounts(
        m_PathGameInitData->Prizes.value_or(std::vector<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>>{}),
        m_TokensWon, m_CashWon, claimCodes);
    // Settled once at start. MaybeShowGameOverView relies on it later, and the fresh sums made for
    // the screen do not change it.
    m_HasCashWin = m_CashWon != 0;
}

void PathNodeAbstractInstantWinGame::HandleScreenSubmit() {
    PreGameSubmit(CreatePasswordMode::InstantWin);
}

void PathNodeAbstractInstantWinGame::SubmitGame() {
    Log("SubmitGame();");
    ShowSubmissionNotification();
    const auto& init = *m_PathGameInitData;
    // Disposes a service left from an earlier submit before replacing it, so the node holds one
    // request at a time.
    if (m_Service) m_Service->Dispose();
    m_Service = Make<Net::PlayTileService>(init.PathData, init.GameID, init.LoadDate.value_or(std::string()));
    m_Service->Call(
        Engine::Bound(this, [this](Engine::Object*,
                                   const Tarsil::Net::RESTServiceEventArgs&) { HandleSubmitGameSuccess(); }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleSubmitGameFailure();
        }));
}

void PathNodeAbstractInstantWinGame::HandleSubmitGameSuccess() {
    Log("HandleSubmitGameSuccess();");
    // Taking the service out of the member means a DisposeSelf reached from the calls below finds
    // nothing to dispose a second time. The local pointer keeps it alive until the end.
    auto service = std::exchange(m_Service, nullptr);
    auto response = service ? service->Response : nullptr;
    if (!response) {
        // The service is put back because the failure handler disposes whatever the member holds.
        // An answer without a response thus ends like a failed call.
        m_Service = service;
        HandleSubmitGameFailure();
        return;
    }
    // Only the three completed statuses count as a successful submit. A stale or invalid game also
    // arrives here as an answer, but is not tracked as a success.
    if (response->Status == PathStatus::GameComplete || response->Status == PathStatus::LoopComplete ||
        response->Status == PathStatus::TileComplete) {
        if (IsBonusScratchPath(m_PathGameInitData->PathData))
            TrackTimedScratchCardSubmitSuccess();
        else
            TrackGameSubmitSuccess();
    }
    // Contest entry is tracked whatever the status, as long as the reply has a contest marked as
    // entered.
    if (response->Contest && response->Contest->IsEntered) TrackContestEntered();
    // The subclass's hook runs for each reply that has a response, before progress is updated and
    // the exit flow starts.
    InternalHandleSubmitGameSuccess();
    if (auto controller = PathController()) controller->UpdateProgress(response->UnlockProgress);
    StartExitGameFlow(*response);
    service->Dispose();
}

// Reached when the call fails or brings no response. There is no status to choose a flow by, so
// the node goes out through the error exit.
void PathNodeAbstractInstantWinGame::HandleSubmitGameFailure() {
    Log("HandleSubmitGameFailure();");
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    TrackGameSubmitFailure();
    DispatchOnErrorExit();
}

// The completed statuses differ in their labels and in the handler run at the end. Game complete
// offers only a continue label, tile complete only a back label, and loop complete both. The other
// statuses skip FlowSteps and the game-over screen.
void PathNodeAbstractInstantWinGame::StartExitGameFlow(const Data::PlayTileServiceResponseVO& response) {
    Log(std::string("StartExitGameFlow(); pathStatus='") +
        Data::PlayTileServiceResponseVO::StatusName(response.Status) + "'");
    using C = Data::CopyConstants;
    switch (response.Status) {
        case PathStatus::GameComplete:
            Log("ExecuteGameCompleteFlow();");
            RunExitFlow(FlowSteps(response, std::string(), Copy(C::CP_INSTANT_WIN_CONTINUE_BTN)),
                        [this] { HandleGameCompleteFlowComplete(); });
            break;
        case PathStatus::LoopComplete:
            Log("ExecuteLoopCompleteFlow();");
            RunExitFlow(FlowSteps(response, Copy(C::CP_INSTANT_WIN_BACKHOME_BTN),
                                  Copy(C::CP_INSTANT_WIN_PLAYAGAIN_BTN)),
                        [this] { HandleLoopCompleteFlowComplete(); });
            break;
        case PathStatus::TileComplete:
            Log("ExecuteTileCompleteFlow();");
            // Stored before the steps are built and run, so the bonus is already in place when the
            // end handler completes the path.
            StorePathCompletionBonus(response);
            RunExitFlow(FlowSteps(response, Copy(C::CP_INSTANT_WIN_BACKHOME_BTN), std::string()),
                        [this] { HandleTileCompleteFlowComplete(); });
            break;
        case PathStatus::StaleGame:
            ExecuteStaleGameExitFlow();
            break;
        case PathStatus::InvalidGame:
            ExecuteErrorExitFlow();
            break;
        case PathStatus::InvalidTime:
            ExitTileInvalidTimeFlow(response);
            break;
        default:
            ExecuteUnrecognizedStatusExitFlow();
            break;
    }
}

// Builds the steps in playing order: path progress, removal of the game view, token bonuses, the
// game-over screen if due, then post-roll ads. A gift pack has no progress step. Building them
// also resets m_UserSelectionVO, through MaybeShowGameOverView.
std::vector<std::shared_ptr<ICommand>> PathNodeAbstractInstantWinGame::FlowSteps(
    const Data::PlayTileServiceResponseVO& response, const std::string& backLabel,
    const std::string& continueLabel) {
    std::vector<std::shared_ptr<ICommand>> steps;
    const auto& path = m_PathGameInitData->PathData;
    if (!(path && path->IsGiftPack)) steps.push_back(GetShowPathProgressCommand());
    steps.push_back(GetDisposeGameViewCommand());
    for (auto& c : GetShowTokenBonusCommands(response, Orientation()))
        steps.push_back(c);
    if (auto gameOver = MaybeShowGameOverView(backLabel, continueLabel)) steps.push_back(gameOver);
    for (auto& c : GetShowPostRollAdsCommands(Orientation()))
        steps.push_back(c);
    return steps;
}

std::shared_ptr<ICommand> PathNodeAbstractInstantWinGame::MaybeShowGameOverView(
    const std::string& backLabel, const std::string& continueLabel) {
    // A new selection for each flow, shared with the screen. The player's choice is written into
    // this object, and HandleExitOptions reads it once the flow has ended.
    m_UserSelectionVO = Make<Data::UserSelectionVO>(backLabel, continueLabel, false);
    // The screen is skipped only if no password is set and no cash was won. With no password and
    // cash 0 the selection becomes Continue and the flow gets no screen step; with cash 5, or with
    // a password set, the screen is shown. Without the preset, HandleExitOptions would find no
    // choice and take its error branch.
    if (!HasPasswordSet() && !m_HasCashWin) {
        m_UserSelectionVO->UserSelection = Data::UserSelection::Continue;
        return nullptr;
    }
    auto selection = m_UserSelectionVO;
    // A weak pointer, so that a waiting command does not keep the node alive. If the node is gone
    // when the command runs, no screen is made.
    std::weak_ptr<PathNodeAbstractInstantWinGame> self =
        std::static_pointer_cast<PathNodeAbstractInstantWinGame>(shared_from_this());
    return Make<ShowPathScreenCommand>([self, selection]() -> std::shared_ptr<IPathScreen> {
        auto node = self.lock();
        if (!node) return nullptr;
        // The sums are worked out again, as the screen is made.
        uint64_t tokens = 0, cash = 0;
        std::string claimCodes;
        const auto& init = *node->m_PathGameInitData;
        node->GetPrizeAmounts(
            init.Prizes.value_or(std::vector<std::shared_ptr<AppLobby::InstantWinGamePrizeVO>>{}), tokens,
            cash, claimCodes);
        // Keeps TokensWon and CashWon in step with what the screen is given.
        node->m_TokensWon = tokens;
        node->m_CashWon = cash;
        const std::string logo = init.LogoImagePath.value_or(std::string());
        const std::string group = node->m_PathNodeCacheVO.Group;
        if (init.PathData && init.PathData->IsGiftPack) {
            // The screen makers are hooks that may be unset, and calling an empty std::function
            // would throw.
            if (!PathGameScreens::GiftPackGameOverScreen) return nullptr;
            // The last flag is whether the player can continue, so the last game of a pack passes
            // false.
            return PathGameScreens::GiftPackGameOverScreen(selection, tokens, cash, logo, claimCodes, group,
                                                           !init.IsLastGame);
        }
        if (!PathGameScreens::InstantWinGameOverScreen) return nullptr;
        return PathGameScreens::InstantWinGameOverScreen(selection, tokens, cash, claimCodes, logo, group);
    });
}

void PathNodeAbstractInstantWinGame::HandleGameCompleteFlowComplete() {
    Log("HandleGameCompleteFlowComplete();");
    HandleExitOptions();
}

void PathNodeAbstractInstantWinGame::HandleLoopCompleteFlowComplete() {
    Log("HandleLoopCompleteFlowComplete();");
    HandleExitOptions();
}

void PathNodeAbstractInstantWinGame::HandleTileCompleteFlowComplete() {
    Log("HandleTileCompleteFlowComplete();");
    // The selection is not consulted here: a completed tile ends the path whatever the player
    // chose.
    if (auto controller = PathController()) controller->CompletePath(this);
}

// The standard error exit, with the completion logged before the node is left.
void PathNodeAbstractInstantWinGame::ExecuteErrorExitFlow() {
    Log("ExecuteErrorExitFlow();");
    // The error modal is the only step, and the node is left once it has finished.
    RunExitFlow({PathScreens::ErrorModalCommand()},
                [this] { HandleErrorExitFlowSequentialCommandOnComplete(); });
}

void PathNodeAbstractInstantWinGame::HandleErrorExitFlowSequentialCommandOnComplete() {
    Log("HandleErrorExitFlowSequentialCommandOnComplete();");
    if (auto controller = PathController()) controller->ExitNode(this);
}

// Shared by the game-complete and loop-complete flows. Does nothing once the controller is gone.
void PathNodeAbstractInstantWinGame::HandleExitOptions() {
    auto controller = PathController();
    if (!controller) return;
    const auto selection =
        m_UserSelectionVO ? m_UserSelectionVO->UserSelection : Data::UserSelection::Unspecified;
    switch (selection) {
        case Data::UserSelection::Continue:
            // The next node is requested before this one is reported complete; keep the two calls
            // in this order.
            controller->LoadNextNode();
            controller->CompleteNode(this);
            break;
        case Data::UserSelection::Back:
            controller->ExitNode(this);
            break;
        // Covers a flow that ended without a choice. It is logged as an error and treated like
        // Back, so the player is not left on the node.
        default:
            Engine::Log::Error("UserSelection.Unspecified");
            controller->ExitNode(this);
            break;
    }
}

void PathNodeAbstractInstantWinGame::DisposeSelf() {
    // A request still running is disposed before the base class takes down the rest of the node.
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    PathNodeAbstractGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
