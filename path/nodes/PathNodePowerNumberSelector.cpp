/*
 * Runs the power-number step of a path: it opens the picker screen, keeps the submitted picks,
 * sends them to the play-tile service and leaves the node according to the status in the answer.
 * HandleSubmit stores the picks in m_SentNumbers, SubmitGame reads them from there, and
 * HandleSubmitGameSuccess passes the answer to StartExitFlow. The screen's listeners are added in
 * CreateGameViewController and taken off through UnhookScreen on menu exit, closing and disposal.
 */
#include "path/nodes/PathNodePowerNumberSelector.h"

#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/engine/IPathController.h"
#include "path/load/ViewPathGameController.h"
#include "path/nodes/LottoGameScreenLinks.h"
#include "server/net/services/PlayTileService.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::ICommand;
using PathStatus = Data::PlayTileServiceResponseVO::PathStatus;

// The base is initialised before m_InitData, so it is handed initData while the pointer is still
// unmoved.
PathNodePowerNumberSelector::PathNodePowerNumberSelector(
    const std::shared_ptr<IPathController>& pathController,
    std::shared_ptr<Cards::PowerNumberPickerInitData> initData, Data::PathNodeCacheVO cacheVO,
    std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodePlayTileGame(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_InitData(std::move(initData)) {}

std::shared_ptr<ViewPathGameController> PathNodePowerNumberSelector::CreateGameViewController() {
    // With an empty CreateScreen link or a null screen no listener is added and m_HasScreenHooks
    // is not set.
    if (!PowerNumberScreenLink::CreateScreen) return nullptr;
    auto screen = PowerNumberScreenLink::CreateScreen(m_InitData);
    if (!screen) return nullptr;
    m_ExitToken = screen->OnPathGameExitToMainMenu.Add(this, [this] { HandleGameExitToMainMenu(); });
    if (auto* submit = PowerNumberScreenLink::OnSubmit ? PowerNumberScreenLink::OnSubmit(*screen) : nullptr)
        m_SubmitToken = submit->Add(this, &PathNodePowerNumberSelector::HandleSubmit);
    m_HasScreenHooks = true;
    return screen;
}

void PathNodePowerNumberSelector::UnhookScreen() {
    if (!m_HasScreenHooks) return;
    // Clearing the flag first makes a second call, such as DisposeSelf after InternalClose, return
    // at once instead of removing the tokens again.
    m_HasScreenHooks = false;
    if (!m_GameViewController) return;
    m_GameViewController->OnPathGameExitToMainMenu.Remove(m_ExitToken);
    if (auto* submit = PowerNumberScreenLink::OnSubmit
                           ? PowerNumberScreenLink::OnSubmit(*m_GameViewController)
                           : nullptr)
        submit->Remove(m_SubmitToken);
}

void PathNodePowerNumberSelector::HandleSubmit(Engine::Object*,
                                               const Cards::LottoCardSubmitGameEventArgs& picks) {
    // The submit listener comes off at the first submit, so a later submit event from the same
    // screen does not start another play; the exit listener stays on.
    if (m_GameViewController && PowerNumberScreenLink::OnSubmit)
        if (auto* submit = PowerNumberScreenLink::OnSubmit(*m_GameViewController))
            submit->Remove(m_SubmitToken);
    // The picks must be stored before PreGameSubmit, because SubmitGame takes no arguments and
    // reads them from m_SentNumbers.
    m_SentNumbers = picks;
    PreGameSubmit(CreatePasswordMode::LottoCard);
}

void PathNodePowerNumberSelector::SubmitGame() {
    Log("SubmitGame();");
    ShowSubmissionNotification();
    // Without a stored submit both lists go out empty; a submit that has no secondary numbers
    // sends Numbers() and an empty second list.
    const auto picks = m_SentNumbers ? m_SentNumbers->Numbers() : std::vector<int32_t>{};
    const auto secondary = m_SentNumbers ? m_SentNumbers->SecondaryNumbers().value_or(std::vector<int32_t>{})
                                         : std::vector<int32_t>{};
    SendPlay(Make<Net::PlayTileService>(m_InitData->PathData, m_InitData->GameID,
                                        m_InitData->LoadDate.value_or(std::string()), picks, secondary),
             [this] { HandleSubmitGameSuccess(); });
}

void PathNodePowerNumberSelector::HandleSubmitGameSuccess() {
    Log("HandleSubmitGameSuccess();");
    // The answer is tracked before StartExitFlow, since that call may leave the node.
    TakeAnswer([this](const Data::PlayTileServiceResponseVO& response) {
        Log(std::string("pathStatus='") + Data::PlayTileServiceResponseVO::StatusName(response.Status) + "'");
        TrackAnswer(response);
        StartExitFlow(response);
    });
}

void PathNodePowerNumberSelector::StartExitFlow(const Data::PlayTileServiceResponseVO& response) {
    Log(std::string("StartExitFlow(); pathStatus='") +
        Data::PlayTileServiceResponseVO::StatusName(response.Status) + "'");
    switch (response.Status) {
        case PathStatus::GameComplete:
        case PathStatus::LoopComplete: {
            Log("ExecuteGameCompleteFlow();");
            // The next node loads while the ads show.
            if (auto controller = PathController()) controller->LoadNextNode();
            // CompleteNode waits until the exit flow has run. The controller is fetched and
            // checked again there, not carried over from the LoadNextNode call.
            RunExitFlow(GetShowPostRollAdsCommands(Orientation()), [this] {
                Log("HandleGameCompleteFlowComplete();");
                if (auto controller = PathController()) controller->CompleteNode(this);
            });
            break;
        }
        case PathStatus::TileComplete:
            ExitNode();
            break;
        case PathStatus::InvalidGame:
            ExecuteErrorExitFlow();
            break;
        default:
            ExecuteUnrecognizedStatusExitFlow();
            break;
    }
}

void PathNodePowerNumberSelector::HandleGameExitToMainMenu() {
    UnhookScreen();
    ExitNode();
}

void PathNodePowerNumberSelector::ExitNode() {
    if (auto controller = PathController()) controller->ExitNode(this);
}

void PathNodePowerNumberSelector::InternalClose() {
    // UnhookScreen reaches the events through m_GameViewController, so it runs before the base
    // class does its own closing.
    UnhookScreen();
    PathNodePlayTileGame::InternalClose();
}

void PathNodePowerNumberSelector::DisposeSelf() {
    UnhookScreen();
    PathNodePlayTileGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
