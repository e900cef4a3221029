/*
 * Plays a mini path in three steps that share one selection object and one child node. The choices
 * step writes the chosen id into the selection, the start step plays nodes for that id until
 * something stops it, and the completion step reports to the server if the child node says the
 * path is finished. Steps don't call each other: each reads what the earlier ones left in the two
 * objects. A step that has nothing to do completes at once, so the sequence moves on in every such
 * case. Inner sequences are dropped with their listeners, so an abandoned one cannot complete its
 * owner.
 */
#include "games/keno/path/KenoMiniPathCommands.h"

#include <fmt/format.h>

#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/minipath/ViewMiniPathChoicesController.h"
#include "games/keno/minipath/ViewMiniPathChoicesInitData.h"
#include "games/keno/path/CloseViewCommand.h"
#include "games/keno/path/HandleNextKenoPathNodeCommand.h"
#include "games/keno/path/KenoMiniPathSelectionVO.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/KenoPathRegistrationModalController.h"
#include "games/keno/path/ShowKenoProgressCommand.h"
#include "games/keno/path/UpdateKenoPathProgressCommand.h"
#include "games/keno/path/WipeMemoryCommand.h"
#include "games/keno/records/CompleteKenoMiniPathSRVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "path/data/PathElementDataVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/CompleteKenoMiniPathService.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Keno {

using Lotto::Data::KenoMiniPathElementVO;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;
using Commands = std::vector<std::shared_ptr<ICommand>>;

namespace {
// Ends a sequence without its completion reaching the owner. The owner's pointer is emptied first,
// so code run by Dispose sees no sequence, while the local keeps the object alive until the end.
// Listeners are cleared before Dispose for the same reason. Null and already disposed sequences
// are accepted.
void DropSequence(std::shared_ptr<SequentialCommand>& sequence) {
    auto held = std::move(sequence);
    sequence.reset();
    if (!held) return;
    held->OnComplete().Clear();
    if (!held->IsDisposed()) held->Dispose();
}

bool IsExecuting(const Tarsil::Command::AbstractCommand& command) {
    return !command.IsDisposed() && command.State() == Tarsil::Command::CommandStateEnum::EXECUTING;
}
}  // namespace

// ---- The mini-path node ----------------------------------------------------------------------------

void KenoPathNodeMiniPathCommand::ExecuteActual() {
    Run(true);
}

// Builds the steps afresh with a new selection, whose id starts at 0. Without choices, the list
// holds just the start and completion steps.
void KenoPathNodeMiniPathCommand::Run(bool withChoices) {
    m_Selection = Make<KenoMiniPathSelectionVO>();
    // A child node that already exists, such as the one AutoPlayNode makes, is kept. Otherwise a
    // node named "Bonus" gets a child "MiniPath_Bonus". The parent link matters later: the choices
    // are read from the parent's data and the completion call takes its item id from there.
    if (!m_KenoPathNodeVO) {
        m_KenoPathNodeVO = Make<KenoPathNodeVO>(fmt::format("MiniPath_{}", m_PathNodeData->Name));
        m_KenoPathNodeVO->ParentNode = m_PathNodeData;
    }
    Commands commands;
    if (withChoices)
        commands.push_back(Make<ShowMiniPathChoicesCommand>(m_Selection, m_KenoPathNodeVO, m_KenoController));
    commands.push_back(Make<StartKenoMiniPathCommand>(m_Selection, m_KenoPathNodeVO, m_KenoController));
    commands.push_back(Make<CompleteKenoMiniPathCommand>(m_Selection, m_KenoPathNodeVO, m_KenoController));
    DropSequence(m_SequentialCommand);
    m_SequentialCommand = Make<SequentialCommand>(std::move(commands));
    m_SequentialCommand->OnComplete().Add(this, [this] {
        m_SequentialCommand.reset();
        CompleteCommand();
    });
    m_SequentialCommand->Execute();
}

// Goes by list order and skips null entries. With path 4 complete, 5 in progress and 6 not begun,
// the result is 5, as a path in progress is not complete either.
int32_t KenoPathNodeMiniPathCommand::GetNextAvailableMiniPathId() const {
    if (!m_PathNodeData || !m_PathNodeData->NodeData) return -1;
    for (const auto& path : m_PathNodeData->NodeData->MiniPaths())
        if (path && path->Status != KenoMiniPathElementVO::STATUS_COMPLETE) return path->Id;
    return -1;
}

void KenoPathNodeMiniPathCommand::AutoPlayNode() {
    m_KenoPathNodeVO = Make<KenoPathNodeVO>("AutoPlay");
    m_KenoPathNodeVO->ParentNode = m_PathNodeData;
    const int32_t id = GetNextAvailableMiniPathId();
    Run(false);
    if (m_Selection) m_Selection->SelectedMiniPathId = id;
}

void KenoPathNodeMiniPathCommand::DisposeSelf() {
    // The sequence goes before the node and selection that its steps share.
    DropSequence(m_SequentialCommand);
    m_KenoPathNodeVO.reset();
    m_Selection.reset();
    AbstractKenoPathNodeCommand::DisposeSelf();
}

// ---- Completion ------------------------------------------------------------------------------------

CompleteKenoMiniPathCommand::CompleteKenoMiniPathCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                                                         std::shared_ptr<KenoPathNodeVO> child,
                                                         std::shared_ptr<IKenoController> clock)
    : AbstractKenoPathCommand(std::move(clock)),
      m_MiniPathSelectionVO(std::move(selection)),
      m_PathNodeData(std::move(child)) {}

// A path that was left, ran out of time or was stopped by a draw normally has no IsPathComplete,
// so it ends here without a server call. A failed call also completes the command, but leaves the
// node's flags as they were.
void CompleteKenoMiniPathCommand::ExecuteActual() {
    if (!m_PathNodeData || !m_PathNodeData->IsPathComplete) return CompleteCommand();
    const auto& parent = m_PathNodeData->ParentNode;
    // The item id belongs to the parent, since the child was made locally; it is 0 when there is
    // no parent or the parent has no data.
    const int32_t itemId = parent && parent->NodeData ? parent->NodeData->ItemID() : 0;
    m_Service = Make<Lotto::Net::CompleteKenoMiniPathService>(Command::PlayerGMT(), itemId);
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { HandleSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { CompleteCommand(); }));
}

// The service is still held here, because its response is read from it; it is disposed only in
// DisposeSelf. The error flags are written before completing so that whoever continues after this
// command finds them set. Without a response no flag changes.
void CompleteKenoMiniPathCommand::HandleSuccess() {
    if (auto response = m_Service ? m_Service->ResponseVO : nullptr) {
        m_PathNodeData->SetHadMaintenanceError(response->HadMaintenanceError());
        m_PathNodeData->SetHadKenoLiveDrawError(response->HadLiveDrawError());
        m_PathNodeData->SetHadCheatingError(response->HadCheatingError());
        m_PathNodeData->IsPathComplete = true;
    }
    CompleteCommand();
}

void CompleteKenoMiniPathCommand::DisposeSelf() {
    if (auto service = std::move(m_Service)) service->Dispose();
    m_MiniPathSelectionVO.reset();
    m_PathNodeData.reset();
    AbstractKenoPathCommand::DisposeSelf();
}

// ---- The choices -----------------------------------------------------------------------------------

ShowMiniPathChoicesCommand::ShowMiniPathChoicesCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                                                       std::shared_ptr<KenoPathNodeVO> node,
                                                       std::shared_ptr<IKenoController> clock)
    : AbstractKenoPathNodeCommand(std::move(node), std::move(clock)),
      m_KenoMiniPathSelectionVO(std::move(selection)) {}

// The first path in progress wins: if path 12 is, the selection becomes 12 and the command
// completes before any subscription or screen is made. Without parent data there is nothing to
// resume, and the screen opens on empty element data.
void ShowMiniPathChoicesCommand::ExecuteActual() {
    const auto& parent = m_PathNodeData->ParentNode;
    const auto element = parent ? parent->NodeData : nullptr;
    if (element)
        for (const auto& path : element->MiniPaths())
            if (path && path->Status == KenoMiniPathElementVO::STATUS_IN_PROGRESS) {
                m_KenoMiniPathSelectionVO->SelectedMiniPathId = path->Id;
                return CompleteCommand();
            }
    SubscribeToDrawWarning();
    SubscribeToDraw();
    // The card index is passed one higher, so index 0 arrives as 1.
    auto init = Make<ViewMiniPathChoicesInitData>(
        element ? element : Make<Lotto::Data::PathElementDataVO>(), m_KenoController->GetTutorialController(),
        m_KenoMiniPathSelectionVO, m_KenoController->CardColor(), m_KenoController->CardIndex() + 1);
    init->KenoController = m_KenoController;
    m_ViewMiniPathChoicesController = Make<ViewMiniPathChoicesController>(init);
    m_ExitToken = m_ViewMiniPathChoicesController->OnExitToMainMenu.Add(this, [this] { HandleLeave(); });
    // The view step completes on load, not on close, so the loader can be hidden and the progress
    // shown while the screen is up. The wait then holds the sequence until a path is chosen, and
    // only after that is the screen closed, with the next step waiting for the close.
    m_Sequence = Make<SequentialCommand>(Commands{
        Make<Lotto::Command::ShowLoaderCommand>(Lotto::AppContent::LOADER_MESSAGE, nullptr),
        Make<Lotto::ShowViewCommand>(m_ViewMiniPathChoicesController, Lotto::CallComplete::OnLoad),
        Make<Lotto::Command::HideLoaderCommand>(),
        Make<UpdateKenoPathProgressCommand>(m_PathNodeData, m_KenoController),
        Make<ShowKenoProgressCommand>(),
        Make<WaitForKenoMiniPathSelectionCommand>(m_ViewMiniPathChoicesController),
        Make<CloseViewCommand>(m_ViewMiniPathChoicesController, CloseViewCommand::CompleteCondition::OnClose),
        Make<WipeMemoryCommand>()});
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

// An exit event that arrives after this command has completed or been disposed is ignored, so it
// cannot overwrite a choice already made.
void ShowMiniPathChoicesCommand::HandleLeave() {
    if (!IsExecuting(*this)) return;
    m_KenoMiniPathSelectionVO->SelectedMiniPathId = KenoMiniPathSelectionVO::LEFT;
    // Dropped before the view closes, so the remaining steps cannot react to the close and
    // complete this command a second time.
    DropSequence(m_Sequence);
    if (m_ViewMiniPathChoicesController && !m_ViewMiniPathChoicesController->IsDisposed())
        m_ViewMiniPathChoicesController->Close();
    // Set before completing, because completion lets the start step run, and that step checks this
    // same node first.
    m_PathNodeData->SetExitPath(true);
    CompleteCommand();
}

void ShowMiniPathChoicesCommand::DisposeSelf() {
    // A token of 0 means no listener is attached. Removal has to come before the controller is
    // released below.
    if (m_ViewMiniPathChoicesController && m_ExitToken)
        m_ViewMiniPathChoicesController->OnExitToMainMenu.Remove(m_ExitToken);
    m_ExitToken = 0;
    DropSequence(m_Sequence);
    m_ViewMiniPathChoicesController.reset();
    m_KenoMiniPathSelectionVO.reset();
    AbstractKenoPathNodeCommand::DisposeSelf();
}

// A choice made before this step starts would not raise the event again for it, so the state is
// checked before listening. A null view completes at once too, or the sequence would wait forever.
void WaitForKenoMiniPathSelectionCommand::ExecuteActual() {
    if (!m_ViewController || m_ViewController->IsPathChosen()) return CompleteCommand();
    m_Token = m_ViewController->OnPathChosen.Add(this, [this] {
        if (m_ViewController && m_Token) m_ViewController->OnPathChosen.Remove(m_Token);
        m_Token = 0;
        CompleteCommand();
    });
}

// Covers disposal while still waiting: the view may outlive this command, and its event must not
// call into it.
void WaitForKenoMiniPathSelectionCommand::DisposeSelf() {
    if (m_ViewController && m_Token) m_ViewController->OnPathChosen.Remove(m_Token);
    m_Token = 0;
    m_ViewController.reset();
    AbstractCommand::DisposeSelf();
}

// ---- Playing the mini path -------------------------------------------------------------------------

StartKenoMiniPathCommand::StartKenoMiniPathCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                                                   std::shared_ptr<KenoPathNodeVO> child,
                                                   std::shared_ptr<IKenoController> clock)
    : AbstractKenoPathCommand(std::move(clock)),
      m_KenoMiniPathSelectionVO(std::move(selection)),
      m_PathNodeData(std::move(child)) {}

void StartKenoMiniPathCommand::Drop(std::shared_ptr<SequentialCommand>& sequence) {
    DropSequence(sequence);
}

void StartKenoMiniPathCommand::ExecuteActual() {
    // A node that is already stopped ends the step before any registration prompt or round.
    if (EarlyOut(m_PathNodeData)) return CompleteCommand();
    Start();
}

// Missing user data counts as not registered, so the registration modal is shown in that case as
// well.
void StartKenoMiniPathCommand::Start() {
    const auto& user = Lotto::AppContent::Instance()->UserData();
    if (user && user->IsFullRegistered()) return NextNode();
    Drop(m_Sequence);
    m_Sequence = Make<SequentialCommand>(Commands{Make<Lotto::ShowViewCommand>(
        Make<KenoPathRegistrationModalController>(), Lotto::CallComplete::OnClose)});
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        // The user data is fetched again rather than reused, because registering may have changed
        // it while the modal was open.
        const auto& registered = Lotto::AppContent::Instance()->UserData();
        if (registered && registered->IsFullRegistered()) return NextNode();
        // Closed without registering: the player cannot play on, so the path is left.
        Engine::Log::Info("Keno Mini Path: registration closed, leaving the path");
        m_PathNodeData->SetExitPath(true);
        CompleteCommand();
    });
    m_Sequence->Execute();
}

// A missing selection yields -1, the same value as LEFT, so both end the step without a round.
void StartKenoMiniPathCommand::NextNode() {
    const int32_t id = m_KenoMiniPathSelectionVO ? m_KenoMiniPathSelectionVO->SelectedMiniPathId : -1;
    if (id == KenoMiniPathSelectionVO::LEFT) return CompleteCommand();
    // Counts rounds started, not finished. With mini path 7 chosen, the first node is requested
    // with id 7 and makes the count 1; if time remains afterwards, the next is requested with 7
    // again and makes it 2.
    ++m_Rounds;
    Drop(m_Sequence);
    // Every round uses the same child node, so the checks after it see what that round loaded and
    // played.
    m_Sequence = Make<SequentialCommand>(
        Commands{Make<HandleNextKenoPathNodeCommand>(id, m_PathNodeData, m_KenoController)});
    m_Sequence->OnComplete().Add(this, [this] { HandleNodeComplete(); });
    m_Sequence->Execute();
}

// Decides after each node whether to go on. All the stops complete the command in the same way, so
// their order only settles which line is logged when several flags are set. The time check comes
// last, as it matters only when nothing else has ended the path.
void StartKenoMiniPathCommand::HandleNodeComplete() {
    if (m_Sequence) m_Sequence->OnComplete().Clear();
    m_Sequence.reset();
    const auto& node = *m_PathNodeData;
    if (node.HadKenoLiveDrawError()) {
        Engine::Log::Info("Keno Mini Path Live Draw");
        return CompleteCommand();
    }
    if (node.GoToPreLiveDraw() || node.ExitPath()) {
        Engine::Log::Info("Keno Path Live Draw");
        return CompleteCommand();
    }
    if (node.IsPathComplete) {
        Engine::Log::Info("Keno Mini Path Complete");
        return CompleteCommand();
    }
    if (HasTimeForNextNode()) return NextNode();
    Engine::Log::Info("Keno Mini Path Time's Up");
    CompleteCommand();
}

void StartKenoMiniPathCommand::DisposeSelf() {
    // Comes first, since the sequence's listeners use the node released below.
    Drop(m_Sequence);
    m_KenoMiniPathSelectionVO.reset();
    m_PathNodeData.reset();
    AbstractKenoPathCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
