/*
 * Runs slot-machine and scratch-card nodes as lists of commands executed in order. Each
 * ExecuteActual creates the view controller and its list, and Play runs that list as
 * m_PathNodeSequence, whose end completes the node. A draw warning stops the sequence without
 * completing the node; PostDrawNotificationActions then supplies the list for what remains, ending
 * with the same ExitCommands as normal play. The scratch card also keeps two flags, set while the
 * sequence runs, so that this second list leaves out steps already begun.
 */
#include "games/keno/path/KenoPathNodeInstantWinCommands.h"

#include "assets/services/CallComplete.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/data/SerializationUtil.h"
#include "framework/data/Value.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/ViewSlotMachineController.h"
#include "games/instantwin/slots/ViewSlotMachineInitData.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/CloseViewCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/ReleaseTexturesCommand.h"
#include "games/keno/path/RevealScratchCardCommand.h"
#include "games/keno/path/ShowKenoProgressCommand.h"
#include "games/keno/path/ShowKenoScratchCardRewardCommand.h"
#include "games/keno/path/SubmitKenoScratchCardCommand.h"
#include "games/keno/path/UpdateKenoPathProgressCommand.h"
#include "games/keno/path/WaitForPathGameSubmitReadyCommand.h"
#include "games/keno/path/WaitForSlotMachineCommands.h"
#include "games/keno/path/WaitForViewPlayInCompleteCommand.h"
#include "games/keno/path/WipeMemoryCommand.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Keno {

using Tarsil::Command::ExecuteActionCommand;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;
using Commands = std::vector<std::shared_ptr<ICommand>>;

namespace {
// Sends an event with the game's name as its one parameter. Without a tracking manager it returns
// quietly, so play never depends on tracking.
void TrackGame(const std::string& event, const std::string& name) {
    const auto& tracking = Lotto::AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)["Game"] = Tarsil::Data::Value(name);
    tracking->TrackEvent(event, parameters, Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
}

// Lets optional node and configuration fields go to commands and init data that take plain
// strings.
std::string OrEmpty(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}
}  // namespace

// ---- Shared ----------------------------------------------------------------------------------------

std::string KenoPathNodeInstantWinCommand::NodeName() const {
    // Both levels are checked because Play and HandlePlaySequenceComplete ask for the name without
    // looking at the node data themselves.
    return m_PathNodeData && m_PathNodeData->NodeData ? OrEmpty(m_PathNodeData->NodeData->Name())
                                                      : std::string();
}

std::string KenoPathNodeInstantWinCommand::BannerPath() const {
    return m_PathNodeData && m_PathNodeData->NodeData
               ? OrEmpty(m_PathNodeData->NodeData->ContestBannerImagePath())
               : std::string();
}

// Common entry for normal play and AutoPlayNode. It overwrites m_PathNodeSequence without stopping
// an earlier one, so a caller that may have one running calls StopPlaySequence first.
void KenoPathNodeInstantWinCommand::Play(Commands commands) {
    TrackGame("KENO_IWE_START", NodeName());
    SubscribeToDrawWarning();
    SubscribeToDraw();
    m_PathNodeSequence = Make<SequentialCommand>(std::move(commands));
    // The listener is added before Execute, because a sequence whose commands all finish at once
    // would complete inside that call and the node would otherwise miss it.
    m_PathNodeSequence->OnComplete().Add(this, [this] { HandlePlaySequenceComplete(); });
    m_PathNodeSequence->Execute();
}

// Reached only when a sequence runs to its end: StopPlaySequence clears this listener, so an
// interrupted game sends no KENO_IWE_COMPLETE from here.
void KenoPathNodeInstantWinCommand::HandlePlaySequenceComplete() {
    if (m_PathNodeSequence) m_PathNodeSequence->OnComplete().Clear();
    // Emptied before CompleteCommand, so a disposal that follows the completion finds no sequence
    // left to stop.
    m_PathNodeSequence.reset();
    TrackGame("KENO_IWE_COMPLETE", NodeName());
    CompleteCommand();
}

// Ends the sequence without completing the node. The member is emptied first, so a second call,
// such as the one from the base class's DisposeSelf, returns at once.
void KenoPathNodeInstantWinCommand::StopPlaySequence() {
    auto held = std::move(m_PathNodeSequence);
    if (!held) return;
    // Listeners go before Dispose so that nothing raised while disposing can reach
    // HandlePlaySequenceComplete.
    held->OnComplete().Clear();
    if (!held->IsDisposed()) held->Dispose();
}

// Only play stops here; the view controller stays, because the actions after the draw notification
// still need it to finish and close the screen.
void KenoPathNodeInstantWinCommand::InternalHandleDrawWarning() {
    StopPlaySequence();
}

void KenoPathNodeInstantWinCommand::DisposeSelf() {
    StopPlaySequence();
    AbstractKenoPathNodeCommand::DisposeSelf();
}

// ---- Slot machine ----------------------------------------------------------------------------------

void KenoPathNodeSlotMachineCommand::ExecuteActual() {
    const auto& d = m_PathNodeData->NodeData;
    const auto& machine = d->SlotMachine();
    if (!machine) {
        // Nothing to play: the screen cannot be made without its machine.
        Engine::Log::Error("KenoPathNodeSlotMachineCommand: the node has no slot machine; it is skipped");
        // Returns before Play, so a skipped node sends neither the start nor the complete event
        // and does not listen to the clock.
        return CompleteCommand();
    }
    auto init = std::make_shared<Lotto::Game::SlotMachine::ViewSlotMachineInitData>(
        d->GameID(), d->ItemID(), CACHE_GROUP, machine, d->SlotMachineNumberOfSpins(), false, m_PathNodeData,
        d->RulesURL(), d->FactsURL());
    // Kept as a member because the commands below, ExitCommands and PostDrawNotificationActions
    // must all work on this same controller.
    m_ViewController = Make<Lotto::Game::SlotMachine::ViewSlotMachineController>(init);
    const std::string banner = BannerPath();
    // The loader covers the texture loads and is hidden only after the view's command has
    // finished; the banner then waits for the play-in. The list has no submit command of its own,
    // unlike the scratch card's: it waits for the machine to complete and then shows the progress.
    Play(Commands{
        Make<Lotto::Command::ShowLoaderCommand>(Lotto::AppContent::LOADER_MESSAGE, nullptr),
        GetLoadTextureCommand(banner, CONTEST_CACHE_GROUP),
        GetLoadTextureCommand(machine ? machine->BackgroundPath : std::string(), CACHE_GROUP),
        GetLoadTextureCommand(machine ? machine->LogoPath : std::string(), CACHE_GROUP),
        Make<Lotto::ShowViewCommand>(m_ViewController, Lotto::CallComplete::OnLoad),
        Make<Lotto::Command::HideLoaderCommand>(), WaitForViewPlayInCompleteCommand::Create(m_ViewController),
        Make<Lotto::ShowContestModalCommand>(banner, CONTEST_CACHE_GROUP, 0.0f),
        Make<WaitForSlotMachineCompleteCommand>(m_ViewController), Make<ShowKenoProgressCommand>()});
    // Play creates the sequence, so the exit commands can be appended only now. The check is
    // needed because a sequence that already ended inside Play has emptied the member.
    if (m_PathNodeSequence)
        for (auto& command : ExitCommands())
            m_PathNodeSequence->AppendCommand(command);
}

// Builds new commands on each call, so the play sequence and the list after the draw notification
// do not share instances. The view closes before its textures are released, since it would
// otherwise still be showing them, and the memory wipe comes last. The released paths must match
// those loaded in ExecuteActual: banner, background and logo.
std::vector<std::shared_ptr<ICommand>> KenoPathNodeSlotMachineCommand::ExitCommands() {
    const auto& machine = m_PathNodeData->NodeData->SlotMachine();
    return {Make<CloseViewCommand>(m_ViewController, CloseViewCommand::CompleteCondition::OnClose),
            Make<ReleaseTexturesCommand>(
                std::vector<std::string>{BannerPath(), machine ? machine->BackgroundPath : std::string(),
                                         machine ? machine->LogoPath : std::string()}),
            Make<WipeMemoryCommand>()};
}

// Waits on the controller that ExecuteActual made, first until it is ready to close and then until
// the machine is complete. Banner and progress are left out, and the list goes straight to the
// exit commands.
std::vector<std::shared_ptr<ICommand>> KenoPathNodeSlotMachineCommand::PostDrawNotificationActions() {
    Commands commands{Make<WaitForSlotCloseReadyCommand>(m_ViewController),
                      Make<WaitForSlotMachineCompleteCommand>(m_ViewController)};
    for (auto& command : ExitCommands())
        commands.push_back(command);
    return commands;
}

void KenoPathNodeSlotMachineCommand::AutoPlayNode() {
    const auto& d = m_PathNodeData->NodeData;
    const auto& machine = d->SlotMachine();
    // Play would replace a running sequence without stopping it, and both could then complete the
    // node.
    StopPlaySequence();
    Play(
        Commands{Make<SubmitKenoSlotMachineCommand>(machine ? machine->Id : 0, d->ItemID(), m_PathNodeData)});
}

void KenoPathNodeSlotMachineCommand::DisposeSelf() {
    // The sequence's commands hold the controller too, so they are dropped before this reference
    // is released. The base class's own stop then has nothing to do.
    StopPlaySequence();
    m_ViewController.reset();
    KenoPathNodeInstantWinCommand::DisposeSelf();
}

// ---- Scratch card ----------------------------------------------------------------------------------

void KenoPathNodeScratchCardCommand::ExecuteActual() {
    const auto& d = m_PathNodeData->NodeData;
    // Kept beyond this method because ExitCommands reads the same texture paths again to release
    // them.
    m_ConfigVO = d->DeserializeConfigData<Lotto::Data::ScratchCardConfigVO>();
    auto init = std::make_shared<Lotto::Scratch::ViewScratchCardInitData>(d->GameID(), d->ItemID(),
                                                                          CACHE_GROUP, true);
    init->IsWinner = d->IsWinner();
    init->ConfigVO = m_ConfigVO;
    init->Prizes = d->Prizes();
    init->Prize = d->Prize();
    init->WasAutoClaimed = d->AutoClaim();
    init->TrackingName = OrEmpty(d->LeanplumTrackingName());
    init->AssetBundleData = OrEmpty(d->AssetBundleData());
    init->AssetBundlePrefix = OrEmpty(d->AssetBundlePrefix());
    init->IWEPrizeVO = d->IWEPrizeVO();
    init->SubmissionURL = PLAY_URL;
    init->RulesURL = d->RulesURL();
    init->FactsURL = d->FactsURL();
    // The result can be null, which the branch below handles; the textures are loaded either way.
    m_ViewController = Lotto::Scratch::ViewScratchCardControllerNew::GetGame(init);
    const std::string banner = BannerPath();
    const auto& c = *m_ConfigVO;
    Commands commands{Make<Lotto::Command::ShowLoaderCommand>(Lotto::AppContent::LOADER_MESSAGE, nullptr),
                      GetLoadTextureCommand(OrEmpty(c.CardBackgroundPath), CACHE_GROUP),
                      GetLoadTextureCommand(OrEmpty(c.CardLogoPath), CACHE_GROUP),
                      GetLoadTextureCommand(OrEmpty(c.ScratchBackgroundPath), CACHE_GROUP),
                      GetLoadTextureCommand(OrEmpty(c.ScratchForegroundPath), CACHE_GROUP),
                      GetLoadTextureCommand(banner, CONTEST_CACHE_GROUP)};
    if (m_ViewController) {
        // With a view the order is show, hide the loader, play in, banner, then wait until the
        // card is ready to submit. That last wait keeps the submit below from running before the
        // player is done.
        commands.push_back(Make<Lotto::ShowViewCommand>(m_ViewController, Lotto::CallComplete::OnLoad));
        commands.push_back(Make<Lotto::Command::HideLoaderCommand>());
        commands.push_back(WaitForViewPlayInCompleteCommand::Create(m_ViewController));
        commands.push_back(Make<Lotto::ShowContestModalCommand>(banner, CONTEST_CACHE_GROUP, 0.0f));
        commands.push_back(Make<WaitForPathGameSubmitReadyCommand>(m_ViewController));
    } else {
        Engine::Log::Error("KenoPathNodeScratchCardCommand: no scratch card of the configuration's type");
        // Without a view there is nothing to wait for, but the loader must still go. The steps
        // below run all the same, so the card is submitted and its reward step reached without a
        // screen.
        commands.push_back(Make<Lotto::Command::HideLoaderCommand>());
    }
    // Submit stands before Reward, so within this sequence a set m_WasRewardShown means that
    // m_WasSubmitted is set as well.
    commands.push_back(Submit());
    commands.push_back(Make<UpdateKenoPathProgressCommand>(m_PathNodeData, m_KenoController));
    commands.push_back(Reward());
    commands.push_back(Make<ShowKenoProgressCommand>());
    // The list is complete before Play starts it, so even a sequence that ends at once includes
    // the close and the texture release.
    for (auto& command : ExitCommands())
        commands.push_back(command);
    Play(std::move(commands));
}

// The flag is set by a command, not when this method is called, because the list is built long
// before the card is played. It is set just before the request, so it means "submit started", not
// "answered": a stop during the request does not lead to a second one.
std::shared_ptr<ICommand> KenoPathNodeScratchCardCommand::Submit() {
    auto submit = Make<SequentialCommand>(
        Commands{Make<ExecuteActionCommand>(Engine::Bound(this, [this] { m_WasSubmitted = true; })),
                 Make<SubmitKenoScratchCardCommand>(m_PathNodeData)});
    return submit;
}

// Works like Submit: the flag turns true as the reward step begins, so a reward cut off by the
// draw warning is not shown again.
std::shared_ptr<ICommand> KenoPathNodeScratchCardCommand::Reward() {
    return Make<SequentialCommand>(
        Commands{Make<ExecuteActionCommand>(Engine::Bound(this, [this] { m_WasRewardShown = true; })),
                 Make<ShowKenoScratchCardRewardCommand>(m_PathNodeData)});
}

std::vector<std::shared_ptr<ICommand>> KenoPathNodeScratchCardCommand::ExitCommands() {
    const auto& c = *m_ConfigVO;
    Commands commands;
    // A card without a view has nothing to close, but its textures were loaded anyway and are
    // released below.
    if (m_ViewController)
        commands.push_back(
            Make<CloseViewCommand>(m_ViewController, CloseViewCommand::CompleteCondition::OnClose));
    commands.push_back(Make<ReleaseTexturesCommand>(
        std::vector<std::string>{BannerPath(), OrEmpty(c.CardBackgroundPath), OrEmpty(c.CardLogoPath),
                                 OrEmpty(c.ScratchBackgroundPath), OrEmpty(c.ScratchForegroundPath)}));
    commands.push_back(Make<WipeMemoryCommand>());
    return commands;
}

// The flags are read when this list is built, so it must be built after the play sequence has
// stopped. Stopped while the player is scratching, both are false and the list is reveal, submit,
// reward, exit. Stopped between submit and reward, it is reveal, reward, exit. Stopped during the
// reward or later, only reveal and exit remain.
std::vector<std::shared_ptr<ICommand>> KenoPathNodeScratchCardCommand::PostDrawNotificationActions() {
    Commands commands;
    if (m_ViewController) commands.push_back(Make<RevealScratchCardCommand>(m_ViewController));
    // A card the play sequence already played is neither played nor rewarded twice.
    if (!m_WasSubmitted) commands.push_back(Submit());
    if (!m_WasRewardShown) commands.push_back(Reward());
    for (auto& command : ExitCommands())
        commands.push_back(command);
    return commands;
}

void KenoPathNodeScratchCardCommand::AutoPlayNode() {
    StopPlaySequence();
    // ExitCommands dereferences the configuration, so a node played this way without ExecuteActual
    // gets an empty one, whose paths it can still read.
    if (!m_ConfigVO) m_ConfigVO = Make<Lotto::Data::ScratchCardConfigVO>();
    Play(Commands{Make<SubmitKenoScratchCardCommand>(m_PathNodeData)});
}

void KenoPathNodeScratchCardCommand::DisposeSelf() {
    // Stopped first, while the controller and configuration that the sequence was built from are
    // still held.
    StopPlaySequence();
    m_ViewController.reset();
    m_ConfigVO.reset();
    KenoPathNodeInstantWinCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
