/*
 * Plays a card that takes two service calls: the first sends the picks, the second, sent when the
 * screen reports completion, sends none. Both replies go through StartExitGameFlow, so the status
 * of either one can end the node, but only the first is tracked with TrackCardAnswer and only the
 * second updates unlock progress here. The screen and its submit and complete events come through
 * MegaMultiplierScreenLink, whose members may be unset. The tokens for four hooks live in this
 * node, and UnhookScreen removes them while m_GameViewController is still set. m_UserSelectionVO
 * links the game-over command to the loop handler.
 */
#include "path/nodes/PathNodeMegaMultiplierCard.h"

#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/UserSelectionVO.h"
#include "path/load/ViewPathGameController.h"
#include "path/nodes/LottoCardScreenLink.h"
#include "path/nodes/LottoGameScreenLinks.h"
#include "server/net/services/PlayTileService.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;
using PathStatus = Data::PlayTileServiceResponseVO::PathStatus;

namespace {
constexpr char CONTESTS_CACHE_GROUP[] = "CG_Contests";
}

PathNodeMegaMultiplierCard::PathNodeMegaMultiplierCard(
    const std::shared_ptr<IPathController>& pathController,
    std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData> initData, Data::PathNodeCacheVO cacheVO,
    std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodePlayTileGame(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_InitData(std::move(initData)) {}

void PathNodeMegaMultiplierCard::InternalLoad(const std::shared_ptr<SequentialCommand>& loadingSequence) {
    PathNodePlayTileGame::InternalLoad(loadingSequence);
    LoadCardTextures(m_InitData ? m_InitData->ConfigVO : nullptr, loadingSequence);
}

std::shared_ptr<ViewPathGameController> PathNodeMegaMultiplierCard::CreateGameViewController() {
    // Without a link, or when the link yields no screen, the caller gets null and no hooks are
    // made.
    if (!MegaMultiplierScreenLink::CreateScreen) return nullptr;
    auto screen = MegaMultiplierScreenLink::CreateScreen(m_InitData);
    if (!screen) return nullptr;
    m_ExitToken = screen->OnPathGameExitToMainMenu.Add(this, [this] { HandleGameExitToMainMenu(); });
    m_PlayInToken = screen->OnPlayInComplete.Add(this, [this] { HandlePlayInComplete(); });
    // OnSubmit and OnComplete are found through optional accessors that may be unset or return
    // null; then that event is left without a hook.
    if (auto* submit =
            MegaMultiplierScreenLink::OnSubmit ? MegaMultiplierScreenLink::OnSubmit(*screen) : nullptr)
        m_SubmitToken = submit->Add(this, &PathNodeMegaMultiplierCard::HandleSubmit);
    if (auto* complete =
            MegaMultiplierScreenLink::OnComplete ? MegaMultiplierScreenLink::OnComplete(*screen) : nullptr)
        m_CompleteToken = complete->Add(this, [this] { HandleComplete(); });
    m_HasScreenHooks = true;
    return screen;
}

void PathNodeMegaMultiplierCard::UnhookScreen() {
    if (!m_HasScreenHooks) return;
    // Lowered before anything else so repeated calls from exit, close and dispose do their work
    // once.
    m_HasScreenHooks = false;
    if (!m_GameViewController) return;
    auto& screen = *m_GameViewController;
    screen.OnPathGameExitToMainMenu.Remove(m_ExitToken);
    screen.OnPlayInComplete.Remove(m_PlayInToken);
    if (auto* submit =
            MegaMultiplierScreenLink::OnSubmit ? MegaMultiplierScreenLink::OnSubmit(screen) : nullptr)
        submit->Remove(m_SubmitToken);
    if (auto* complete =
            MegaMultiplierScreenLink::OnComplete ? MegaMultiplierScreenLink::OnComplete(screen) : nullptr)
        complete->Remove(m_CompleteToken);
}

void PathNodeMegaMultiplierCard::HandlePlayInComplete() {
    const auto banner = m_InitData->ContestBannerImagePath.value_or(std::string());
    // An empty banner shows nothing; the node does not wait for the modal.
    if (banner.empty()) return;
    // Runs on its own: the command is not stored, so neither close nor dispose reaches it.
    Make<ShowContestModalCommand>(banner, CONTESTS_CACHE_GROUP, 0.0f)->Execute();
}

// ---- The picks -------------------------------------------------------------------------------

void PathNodeMegaMultiplierCard::HandleSubmit(Engine::Object*,
                                              const Cards::MegaMultiplierSubmitGameEventArgs& picks) {
    // The hook is removed at the first submit, so later submits cannot overwrite the picks.
    // UnhookScreen will offer the same token for removal again.
    if (m_GameViewController && MegaMultiplierScreenLink::OnSubmit)
        if (auto* submit = MegaMultiplierScreenLink::OnSubmit(*m_GameViewController))
            submit->Remove(m_SubmitToken);
    m_SentNumbers = picks;
    PreGameSubmit(CreatePasswordMode::LottoCard);
}

void PathNodeMegaMultiplierCard::SubmitGame() {
    Log("SubmitGame();");
    // Without stored picks an empty list is sent. Only one list goes out; the lotto card node adds
    // a second one for secondary numbers.
    const auto picks = m_SentNumbers ? m_SentNumbers->Numbers() : std::vector<int32_t>{};
    SendPlay(Make<Net::PlayTileService>(m_InitData->PathData, m_InitData->GameID,
                                        m_InitData->LoadDate.value_or(std::string()), picks),
             [this] { HandleSubmitGameSuccess(); });
}

void PathNodeMegaMultiplierCard::HandleSubmitGameSuccess() {
    Log("HandleSubmitGameSuccess();");
    TakeAnswer([this](const Data::PlayTileServiceResponseVO& response) {
        TrackCardAnswer(response);
        StartExitGameFlow(response);
    });
}

// ---- The reveal ------------------------------------------------------------------------------

void PathNodeMegaMultiplierCard::HandleComplete() {
    // Taken off before the second call is sent, so a repeated completion event cannot send it
    // again.
    if (m_GameViewController && MegaMultiplierScreenLink::OnComplete)
        if (auto* complete = MegaMultiplierScreenLink::OnComplete(*m_GameViewController))
            complete->Remove(m_CompleteToken);
    SubmitMultiplier();
}

// Repeats the game ID and load date of SubmitGame but leaves out the picks argument, which is what
// sets this call apart.
void PathNodeMegaMultiplierCard::SubmitMultiplier() {
    Log("SubmitMultiplier();");
    // The reveal's failure is not tracked as a failed play.
    SendPlay(
        Make<Net::PlayTileService>(m_InitData->PathData, m_InitData->GameID,
                                   m_InitData->LoadDate.value_or(std::string())),
        [this] { HandleMultiplierSubmitGameSuccess(); }, false);
}

void PathNodeMegaMultiplierCard::HandleMultiplierSubmitGameSuccess() {
    Log("HandleMultiplierSubmitGameSuccess();");
    TakeAnswer(
        [this](const Data::PlayTileServiceResponseVO& response) {
            // Progress goes to the controller before the exit flow, which may finish by completing
            // or leaving this node.
            if (auto controller = PathController()) controller->UpdateProgress(response.UnlockProgress);
            StartExitGameFlow(response);
        },
        false);
}

// ---- Exit flows ------------------------------------------------------------------------------

void PathNodeMegaMultiplierCard::StartExitGameFlow(const Data::PlayTileServiceResponseVO& response) {
    Log(std::string("StartExitGameFlow(); pathStatus='") +
        Data::PlayTileServiceResponseVO::StatusName(response.Status) + "'");
    // For example LoopComplete makes a game-over command with showContinue true and ends in
    // HandleLoopCompleteFlowComplete, whereas TileComplete passes false and ends in CompletePath
    // without reading the choice. GameComplete has no game-over command at all.
    switch (response.Status) {
        case PathStatus::GameComplete:
            Log("ExecuteGameCompleteFlow();");
            RunCardExitFlow(response, true, nullptr, [this] { HandleGameCompleteFlowComplete(); });
            break;
        case PathStatus::LoopComplete:
            Log("ExecuteLoopCompleteFlow();");
            RunCardExitFlow(
                response, false, [this] { return GetGameOverCommand(true); },
                [this] { HandleLoopCompleteFlowComplete(); });
            break;
        case PathStatus::TileComplete:
            Log("ExecuteTileCompleteFlow();");
            StorePathCompletionBonus(response);
            RunCardExitFlow(
                response, false, [this] { return GetGameOverCommand(false); },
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

std::shared_ptr<ICommand> PathNodeMegaMultiplierCard::GetGameOverCommand(bool showContinue) {
    // Replaced for each game-over screen so that the loop handler reads the choice made on this
    // one. The command is handed this same record.
    m_UserSelectionVO = Make<Data::UserSelectionVO>(std::string(), std::string(), false);
    // Every orientation uses the landscape layout.
    return GameOverCommand(*m_InitData, m_UserSelectionVO, showContinue,
                           LottoCardScreenLink::GAME_OVER_LAYOUT);
}

void PathNodeMegaMultiplierCard::HandleGameCompleteFlowComplete() {
    Log("HandleGameCompleteFlowComplete();");
    if (auto controller = PathController()) controller->CompleteNode(this);
}

void PathNodeMegaMultiplierCard::HandleLoopCompleteFlowComplete() {
    Log("HandleLoopCompleteFlowComplete();");
    const auto selection =
        m_UserSelectionVO ? m_UserSelectionVO->UserSelection : Data::UserSelection::Unspecified;
    // The controller may be gone; then each branch does nothing beyond the log in the default
    // case.
    auto controller = PathController();
    switch (selection) {
        case Data::UserSelection::Continue:
            if (controller) {
                // Requested before CompleteNode, as in the lotto card node, so the path has been
                // asked for its next node when this one ends.
                controller->LoadNextNode();
                controller->CompleteNode(this);
            }
            break;
        case Data::UserSelection::Back:
            if (controller) controller->ExitNode(this);
            break;
        default:
            // The game-over screen went without a choice: leave rather than stall the path.
            Engine::Log::Error("UserSelection.Unspecified");
            if (controller) controller->ExitNode(this);
            break;
    }
}

void PathNodeMegaMultiplierCard::HandleTileCompleteFlowComplete() {
    Log("HandleTileCompleteFlowComplete();");
    if (auto controller = PathController()) controller->CompletePath(this);
}

void PathNodeMegaMultiplierCard::HandleGameExitToMainMenu() {
    Log("HandleGameExitToMainMenu();");
    // The hooks come off before ExitNode, so the screen cannot raise another event into a node
    // that is leaving.
    UnhookScreen();
    if (auto controller = PathController()) controller->ExitNode(this);
}

void PathNodeMegaMultiplierCard::InternalClose() {
    // Must precede the base close, since the hooks are reached through m_GameViewController. The
    // textures InternalLoad asked for are released last.
    UnhookScreen();
    PathNodePlayTileGame::InternalClose();
    ReleaseCardTextures(m_InitData ? m_InitData->ConfigVO : nullptr);
}

void PathNodeMegaMultiplierCard::DisposeSelf() {
    // Needed when the node is disposed without a close; otherwise the flag is already down.
    UnhookScreen();
    PathNodePlayTileGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
