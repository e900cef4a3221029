/*
 * Drives a whole keno run as a loop of path nodes with several ways out. After a registration gate
 * and a path check, HandleNextPathNode runs one node and HandlePathNodeComplete either starts the
 * next or picks an exit: plain end, live drawing, time-waster or maintenance prompt. Each stage is
 * a sequence held in a member, and its completion handler takes the next decision. The exits all
 * lead to CompleteCommand, some after another sequence has finished.
 */
#include "games/keno/path/StartKenoPathCommand.h"

#include <fmt/format.h>

#include "assets/services/ShowErrorModalCommand.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Subscriber.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"
#include "games/keno/path/KenoMaintenancePromptController.h"
#include "games/keno/path/KenoPathAlerts.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/KenoPathRegistrationModalController.h"
#include "games/keno/path/ShowKenoLiveDrawCommand.h"
#include "games/keno/path/ShowKenoTimeWasterCommand.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Tarsil::Command::ExecuteActionCommand;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;

namespace {
// Issued on the two ends that come before any node has run: an unregistered player and a run with
// no cards played. The other exits just complete the command.
constexpr char APP_LOBBY_ENABLE[] = "AppLobbyEnable";
}

StartKenoPathCommand::StartKenoPathCommand(int32_t pathId, std::shared_ptr<IKenoController> kenoController)
    : AbstractKenoPathCommand(std::move(kenoController)), m_PathId(pathId) {}

void StartKenoPathCommand::ExecuteActual() {
    Engine::Log::Info("StartKenoPathCommand - START");
    auto app = Lotto::AppContent::Instance();
    if (!app->UserData() || !app->UserData()->IsFullRegistered()) {
        // The run does not wait for the modal; the lobby takes taps again.
        if (app->ContentManager) app->ContentManager->Show(Make<KenoPathRegistrationModalController>());
        Tarsil::Util::Subscriber::Instance()->Issue(APP_LOBBY_ENABLE);
        CompleteCommand();
        return;
    }
    // The state is read in the last step because CheckPath must have finished first; the loader
    // shown in the first step is still up when the sequence ends.
    m_CheckKenoPathSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<ExecuteActionCommand>([] { Lotto::AppContent::Instance()->ShowViewLottoLoader(); }),
        m_KenoController->CheckPath(), Make<ExecuteActionCommand>(Engine::Bound(this, [this] {
            m_KenoPathState = m_KenoController->GetCurrentPathState();
        }))});
    m_CheckKenoPathSequence->OnComplete().Add(this, [this] { HandleCheckKenoPathComplete(); });
    m_CheckKenoPathSequence->Execute();
}

// The order sets the priority. Cheating ends the run even if time is left. Time for a node comes
// next; without it, a CardIndex of 1 or more leads to the drawing, while 0 means no card was
// played and gives the player a modal instead.
void StartKenoPathCommand::HandleCheckKenoPathComplete() {
    m_CheckKenoPathSequence.reset();
    // A missed draw needs no test of its own here: a drawing under way answers 312, which routes
    // to the drawing through the node's flags.
    if (m_KenoController->HadCheatingError()) return HandleExitPath();
    if (m_KenoController->HasTimeForNextNode()) return HandleNextPathNode();
    if (m_KenoController->CardIndex() > 0) return HandleExitToKenoDraw();
    Lotto::AppContent::Instance()->HideViewLottoLoader();
    HandleExitNoCardsPlayed();
}

// Each round gets a new node, so flags from the last one cannot steer this one. The name uses m_Id
// before it is raised: at 3 the node is "Path_3" and the following one "Path_4".
void StartKenoPathCommand::HandleNextPathNode() {
    Engine::Log::Info("HandleNextPathNode");
    m_KenoPathNodeVO = Make<KenoPathNodeVO>(fmt::format("Path_{}", m_Id));
    ++m_Id;
    DisposeSequence(m_PathNodeSequence);
    m_PathNodeSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<HandleNextKenoPathNodeCommand>(m_PathId, m_KenoPathNodeVO, m_KenoController)});
    m_PathNodeSequence->OnComplete().Add(this, [this] { HandlePathNodeComplete(); });
    m_PathNodeSequence->Execute();
}

// The first matching flag wins, so the order is part of the behaviour: maintenance goes before the
// drawing exits, and errors go before path completion. A node that is complete but also reports
// cheating ends the run without the time-waster. The clock is consulted only when no flag is set.
void StartKenoPathCommand::HandlePathNodeComplete() {
    if (m_PathNodeSequence) m_PathNodeSequence->OnComplete().Clear();
    m_PathNodeSequence.reset();
    // A reference into m_KenoPathNodeVO, which HandleNextPathNode replaces; it must not be read
    // after that call.
    const auto& node = *m_KenoPathNodeVO;
    if (node.HadMaintenanceError()) {
        Engine::Log::Info("Keno Path Live Draw");
        return HandleExitPathMaintenance();
    }
    if (node.HadKenoLiveDrawError()) {
        Engine::Log::Info("Keno Path Live Draw");
        return HandleExitToKenoDraw();
    }
    if (node.HadCheatingError()) {
        Engine::Log::Info("Keno Path Cheating Detected");
        return HandleExitPath();
    }
    if (node.GoToPreLiveDraw()) {
        Engine::Log::Info("Keno Path Live Draw");
        return HandleExitToKenoDraw();
    }
    if (node.ExitPath()) {
        Engine::Log::Info("Keno Path Live Draw");
        return HandleExitPath();
    }
    if (node.IsPathComplete) {
        Engine::Log::Info("Keno Path Complete");
        return HandleExitToTimeWaster();
    }
    // The loop's one way back: a further node starts while the clock allows it, otherwise the run
    // moves on to the drawing.
    if (m_KenoController->HasTimeForNextNode()) return HandleNextPathNode();
    Engine::Log::Info("Keno Path Time's Up");
    HandleExitToKenoDraw();
}

void StartKenoPathCommand::HandleExitPath() {
    Engine::Log::Info("HandleExitPath");
    CompleteCommand();
}

// Reached from the path check, from a node's flags, when time runs out and after the time-waster.
// It clears m_LiveDrawSequence first because the time-waster uses the same member.
void StartKenoPathCommand::HandleExitToKenoDraw() {
    Engine::Log::Info("HandleExitToKenoDraw");
    DisposeSequence(m_LiveDrawSequence);
    m_LiveDrawSequence = Make<SequentialCommand>(
        std::vector<std::shared_ptr<ICommand>>{Make<ShowKenoLiveDrawCommand>(m_KenoController)});
    m_LiveDrawSequence->OnComplete().Add(this, [this] {
        m_LiveDrawSequence.reset();
        CompleteCommand();
    });
    m_LiveDrawSequence->Execute();
}

// A player who has finished the path plays here and then goes on to the drawing, so this exit does
// not complete the command itself.
void StartKenoPathCommand::HandleExitToTimeWaster() {
    DisposeSequence(m_LiveDrawSequence);
    m_LiveDrawSequence =
        Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{Make<ShowKenoTimeWasterCommand>()});
    m_LiveDrawSequence->OnComplete().Add(this, [this] {
        // Must be emptied before HandleExitToKenoDraw, which would otherwise dispose the very
        // sequence whose completion is being handled.
        m_LiveDrawSequence.reset();
        HandleExitToKenoDraw();
    });
    m_LiveDrawSequence->Execute();
}

void StartKenoPathCommand::DebugTimeWaster() {
    HandleExitToTimeWaster();
}

void StartKenoPathCommand::HandleExitPathMaintenance() {
    Engine::Log::Info("HandleExitPathMaintenance");
    // The run's loader is still up and would sit over the prompt, taking its taps.
    Lotto::AppContent::Instance()->HideViewLottoLoader();
    DisposeSequence(m_MaintenanceSequence);
    // Waits for the prompt to close, not just to open, so the run does not end while the player is
    // still reading it.
    m_MaintenanceSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<Lotto::ShowViewCommand>(Make<KenoMaintenancePromptController>(), Lotto::CallComplete::OnClose)});
    m_MaintenanceSequence->OnComplete().Add(this, [this] {
        m_MaintenanceSequence.reset();
        CompleteCommand();
    });
    m_MaintenanceSequence->Execute();
}

void StartKenoPathCommand::HandleExitNoCardsPlayed() {
    Engine::Log::Info("HandleExitNoCardsPlayed");
    m_NoCardsSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Make<Lotto::ShowErrorModalCommand>(KenoPathAlerts::CreateNoCardsPlayed(nullptr))});
    m_NoCardsSequence->OnComplete().Add(this, [this] { HandleShowModalComplete(); });
    m_NoCardsSequence->Execute();
}

// Runs when the player has dealt with the modal.
void StartKenoPathCommand::HandleShowModalComplete() {
    Engine::Log::Error("HandleShowModalComplete after HandleExitNoCardsPlayed");
    Tarsil::Util::Subscriber::Instance()->Issue(APP_LOBBY_ENABLE);
    // The run ends here too, so the lobby comes back and a later start is the only run.
    CompleteCommand();
}

// Takes the member by reference and empties it before disposing, so code that runs during
// Dispose() finds null there. Clearing the listeners first keeps a stopped sequence from starting
// the next stage of the run. A null sequence is accepted, which lets callers use this without a
// check.
void StartKenoPathCommand::DisposeSequence(std::shared_ptr<SequentialCommand>& sequence) {
    auto held = std::move(sequence);
    sequence.reset();
    if (!held) return;
    held->OnComplete().Clear();
    held->Dispose();
}

// The sequences go before the node and state they work with, and the base class clean-up comes
// last.
void StartKenoPathCommand::DisposeSelf() {
    DisposeSequence(m_PathNodeSequence);
    DisposeSequence(m_LiveDrawSequence);
    DisposeSequence(m_NoCardsSequence);
    DisposeSequence(m_MaintenanceSequence);
    if (m_CheckKenoPathSequence) m_CheckKenoPathSequence->OnComplete().Clear();
    m_CheckKenoPathSequence.reset();
    m_KenoPathNodeVO.reset();
    m_KenoPathState.reset();
    AbstractKenoPathCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
