/*
 * Runs a lotto card from texture loading to the hand-over to the path controller. The screen comes
 * from LottoCardScreenLink and its submit event stores the picks in m_SentNumbers, which
 * SubmitGame later turns into a PlayTileService call. The reply's status picks an exit flow, and
 * the completion handlers of the card flows tell the controller to complete the node, complete the
 * path or leave. m_UserSelectionVO carries the player's choice from the game-over command to the
 * loop handler. The screen hooks must come off while m_GameViewController is still set, so
 * UnhookScreen runs before the base class closes or disposes.
 */
#include "path/nodes/PathNodeLottoCard.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/command/AbstractCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "games/lotto/card/ViewLottoCardsInitData.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/UserSelectionVO.h"
#include "path/load/ViewPathGameController.h"
#include "path/nodes/LottoCardScreenLink.h"
#include "server/net/services/PlayTileService.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;
using PathStatus = Data::PlayTileServiceResponseVO::PathStatus;

// The base gets a copy of the pointer before the member takes the original, so both refer to the
// same init data.
PathNodeLottoCard::PathNodeLottoCard(const std::shared_ptr<IPathController>& pathController,
                                     std::shared_ptr<ViewLottoCardsInitData> initData,
                                     Data::PathNodeCacheVO cacheVO,
                                     std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodePlayTileGame(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_InitData(std::move(initData)) {}

void PathNodeLottoCard::InternalLoad(const std::shared_ptr<SequentialCommand>& loadingSequence) {
    PathNodePlayTileGame::InternalLoad(loadingSequence);
    LoadCardTextures(m_InitData ? m_InitData->ConfigVO : nullptr, loadingSequence);
}

void PathNodeLottoCard::InternalStart() {
    // CreateGameViewController calls CreateScreen without testing it, so an unset link has to be
    // caught here, before the base start.
    if (!LottoCardScreenLink::CreateScreen) {
        Log("The lotto card screen is not part of this build; the card waits for it.");
        DispatchOnErrorExit();
        return;
    }
    PathNodePlayTileGame::InternalStart();
    Engine::Screen::SetOrientation(IsPortrait() ? Engine::ScreenOrientation::Portrait
                                                : Engine::ScreenOrientation::LandscapeLeft);
}

std::shared_ptr<ViewPathGameController> PathNodeLottoCard::CreateGameViewController() {
    auto screen = LottoCardScreenLink::CreateScreen(
        m_InitData, IsPortrait() ? LottoCardScreenLink::LAYOUT_PORTRAIT : LottoCardScreenLink::LAYOUT);
    // No hooks exist yet, so m_HasScreenHooks stays false and UnhookScreen does nothing.
    if (!screen) return nullptr;
    m_ExitToken = screen->OnPathGameExitToMainMenu.Add(this, [this] { HandleGameExitToMainMenu(); });
    if (auto* submit = LottoCardScreenLink::OnSubmit ? LottoCardScreenLink::OnSubmit(*screen) : nullptr)
        m_SubmitToken = submit->Add(this, &PathNodeLottoCard::HandleSubmit);
    m_HasScreenHooks = true;
    return screen;
}

void PathNodeLottoCard::UnhookScreen() {
    if (!m_HasScreenHooks) return;
    // Cleared first so that exit, close and dispose can each call this and only the first call
    // removes anything.
    m_HasScreenHooks = false;
    if (!m_GameViewController) return;
    m_GameViewController->OnPathGameExitToMainMenu.Remove(m_ExitToken);
    if (auto* submit =
            LottoCardScreenLink::OnSubmit ? LottoCardScreenLink::OnSubmit(*m_GameViewController) : nullptr)
        submit->Remove(m_SubmitToken);
}

void PathNodeLottoCard::HandleSubmit(Engine::Object*, const Cards::LottoCardSubmitGameEventArgs& picks) {
    // One submit per screen: the hook goes before the picks are stored, so a second submit cannot
    // replace them while the play is under way.
    if (m_GameViewController && LottoCardScreenLink::OnSubmit)
        if (auto* submit = LottoCardScreenLink::OnSubmit(*m_GameViewController))
            submit->Remove(m_SubmitToken);
    m_SentNumbers = picks;
    PreGameSubmit(CreatePasswordMode::LottoCard);
}

void PathNodeLottoCard::SubmitGame() {
    Log("SubmitGame();");
    ShowSubmissionNotification();
    // The conditional yields a temporary vector, a copy of the picks or an empty one, and the
    // const reference keeps it alive to the end of the method.
    const auto& picks = m_SentNumbers ? m_SentNumbers->Numbers() : std::vector<int32_t>{};
    const auto secondary = m_SentNumbers ? m_SentNumbers->SecondaryNumbers().value_or(std::vector<int32_t>{})
                                         : std::vector<int32_t>{};
    SendPlay(Make<Net::PlayTileService>(m_InitData->PathData, m_InitData->GameID,
                                        m_InitData->LoadDate.value_or(std::string()), picks, secondary),
             [this] { HandleSubmitGameSuccess(); });
}

void PathNodeLottoCard::HandleSubmitGameSuccess() {
    Log("HandleSubmitGameSuccess();");
    // Tracking comes first because the exit flow can end with this node completed.
    TakeAnswer([this](const Data::PlayTileServiceResponseVO& response) {
        TrackCardAnswer(response);
        StartExitGameFlow(response);
    });
}

void PathNodeLottoCard::StartExitGameFlow(const Data::PlayTileServiceResponseVO& response) {
    Log(std::string("StartExitGameFlow(); pathStatus='") +
        Data::PlayTileServiceResponseVO::StatusName(response.Status) + "'");
    switch (response.Status) {
        case PathStatus::GameComplete:
            ExecuteGameCompleteFlow(response);
            break;
        case PathStatus::LoopComplete:
            ExecuteLoopCompleteFlow(response);
            break;
        case PathStatus::TileComplete:
            ExecuteTileCompleteFlow(response);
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
        // A status with no case above, including one added to the enum later, ends here.
        default:
            ExecuteUnrecognizedStatusExitFlow();
            break;
    }
}

void PathNodeLottoCard::ExecuteGameCompleteFlow(const Data::PlayTileServiceResponseVO& response) {
    Log("ExecuteGameCompleteFlow();");
    RunCardExitFlow(response, true, nullptr, [this] { HandleGameCompleteFlowComplete(); });
}

void PathNodeLottoCard::ExecuteLoopCompleteFlow(const Data::PlayTileServiceResponseVO& response) {
    Log("ExecuteLoopCompleteFlow();");
    // The game-over command is passed as a function, so it and its selection record are made when
    // the flow asks for them.
    RunCardExitFlow(
        response, false, [this] { return GetGameOverCommand(true); },
        [this] { HandleLoopCompleteFlowComplete(); });
}

void PathNodeLottoCard::ExecuteTileCompleteFlow(const Data::PlayTileServiceResponseVO& response) {
    Log("ExecuteTileCompleteFlow();");
    // Stored before the flow starts, hence ahead of the game-over command the flow creates.
    StorePathCompletionBonus(response);
    RunCardExitFlow(
        response, false, [this] { return GetGameOverCommand(false); },
        [this] { HandleTileCompleteFlowComplete(); });
}

std::shared_ptr<ICommand> PathNodeLottoCard::GetGameOverCommand(bool showContinue) {
    // A fresh record each time, so a choice from an earlier screen cannot be read as this one's.
    m_UserSelectionVO = Make<Data::UserSelectionVO>(std::string(), std::string(), false);
    return GameOverCommand(*m_InitData, m_UserSelectionVO, showContinue,
                           IsPortrait() ? LottoCardScreenLink::GAME_OVER_LAYOUT_PORTRAIT
                                        : LottoCardScreenLink::GAME_OVER_LAYOUT);
}

void PathNodeLottoCard::HandleGameCompleteFlowComplete() {
    Log("HandleGameCompleteFlowComplete();");
    if (auto controller = PathController()) controller->CompleteNode(this);
}

void PathNodeLottoCard::HandleLoopCompleteFlowComplete() {
    Log("HandleLoopCompleteFlowComplete();");
    const auto selection =
        m_UserSelectionVO ? m_UserSelectionVO->UserSelection : Data::UserSelection::Unspecified;
    switch (selection) {
        case Data::UserSelection::Continue:
            if (auto controller = PathController()) {
                // The next node is requested before this one completes. For example LoopComplete,
                // then Continue, gives LoadNextNode and CompleteNode, while Back gives landscape
                // and the controller's ExitNode.
                controller->LoadNextNode();
                controller->CompleteNode(this);
            }
            break;
        case Data::UserSelection::Back:
            ExitNode();
            break;
        default:
            // The game-over screen went without a choice: leave rather than stall the path.
            Engine::Log::Error("UserSelection.Unspecified");
            ExitNode();
            break;
    }
}

void PathNodeLottoCard::HandleTileCompleteFlowComplete() {
    Log("HandleTileCompleteFlowComplete();");
    // The card may have turned the screen to portrait, and the path ends here, so landscape is
    // restored first.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    if (auto controller = PathController()) controller->CompletePath(this);
}

void PathNodeLottoCard::HandleGameExitToMainMenu() {
    Log("HandleGameExitToMainMenu();");
    UnhookScreen();
    ExitNode();
}

void PathNodeLottoCard::ExitNode() {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    if (auto controller = PathController()) controller->ExitNode(this);
}

void PathNodeLottoCard::InternalClose() {
    // UnhookScreen needs m_GameViewController, so it runs before the base close. Textures go last,
    // named by the same config that InternalLoad loaded them with.
    UnhookScreen();
    PathNodePlayTileGame::InternalClose();
    ReleaseCardTextures(m_InitData ? m_InitData->ConfigVO : nullptr);
}

void PathNodeLottoCard::DisposeSelf() {
    // Covers a node disposed without being closed; after a close the flag is already false.
    UnhookScreen();
    PathNodePlayTileGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
