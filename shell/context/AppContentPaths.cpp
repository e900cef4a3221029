// The app context's tile paths, the keno path start and the ways back to the lobby.
#include <string>
#include <vector>

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/command/CallbackCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/path/KenoPathStarter.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathControllerTrackingEventVO.h"
#include "path/engine/PathDataVO.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "results/keno/KenoDidIWinPromptController.h"
#include "results/keno/KenoWinnersPromptController.h"
#include "results/keno/KenoWinnersPromptInitData.h"
#include "results/livedraw/PreviousLiveDrawingsPromptController.h"
#include "results/lotto/DidIWinPromptController.h"
#include "results/winners/ShowLottoWinnersCommand.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/prompts/SweepsPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptInitData.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

#include "lobby/ShowAppLobbyCommand.h"

namespace Vexlo::Lotto {

using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;

namespace {

// Passed to both the texture load and the contest modal in the exit handler; the two must use the
// same group for the modal to look where the image was put.
constexpr char CONTESTS_CACHE_GROUP[] = "CG_Contests";
constexpr char TILE_COMPLETED_EVENT[] = "TILE_COMPLETED_{TRACKING_NAME}";

// A function-local static is built on first use, so a factory can be registered even from another
// file's static initialiser without depending on initialisation order.
AppContent::AppLobbyCommandFactory& LobbyFactory() {
    static AppContent::AppLobbyCommandFactory factory;
    return factory;
}
AppContent::ContestModalCommandFactory& ContestFactory() {
    static AppContent::ContestModalCommandFactory factory;
    return factory;
}
// The factories are process-wide statics and would outlive an engine reset. Clearing them makes
// later calls fall back to the built-in commands until new factories are registered.
const Engine::OnEngineReset s_PathReset{[] {
    LobbyFactory() = nullptr;
    ContestFactory() = nullptr;
}};

}  // namespace

// Passing an empty factory brings back the built-in lobby command, because the factory is tested
// each time a command is made.
void AppContent::SetAppLobbyCommandFactory(AppLobbyCommandFactory factory) {
    LobbyFactory() = std::move(factory);
}

void AppContent::SetContestModalCommandFactory(ContestModalCommandFactory factory) {
    ContestFactory() = std::move(factory);
}

// The registered factory gets first refusal; an unset factory, or one that returns null, leads to
// the built-in command, so callers get a command either way. completeOn is a plain integer cast to
// CompleteCommandEvent, so the LOBBY_COMPLETE_ constants passed here must keep the same numeric
// values as that enum.
std::shared_ptr<ICommand> AppContent::MakeShowAppLobbyCommand(const std::vector<int32_t>& completedIds,
                                                              int32_t completeOn) {
    if (const auto& factory = LobbyFactory())
        if (auto command = factory(completedIds, completeOn)) return command;
    auto command = Make<AppLobby::ShowAppLobbyCommand>(completedIds);
    command->CompleteCommandOn(static_cast<AppLobby::ShowAppLobbyCommand::CompleteCommandEvent>(completeOn));
    return command;
}

void AppContent::RunAndForget(const std::shared_ptr<ICommand>& command) {
    // A running command keeps itself alive until it completes.
    command->Execute();
}

// --- Tile paths -------------------------------------------------------------------------------------

void AppContent::StartTilePath(const std::shared_ptr<Data::PathDataVO>& data) {
    Log("StartTilePath(); pathId='" + std::to_string(data ? data->PathId : 0) + "'");
    // When the override takes the path, nothing below runs: the current controller stays in place
    // and keeps its subscriptions.
    if (StartTilePathOverride(data)) return;
    auto check = std::make_shared<Path::NullCheckPathServiceProvider>();
    auto load = std::make_shared<Path::AppLobbyTileLoadPathServiceProvider>(data);
    Data::PathControllerTrackingEventVO tracking("startPathEventName", "exitPathEventName",
                                                 "completePathEventName");
    // Must come before m_CurrentPathController is replaced, since it works on the controller held
    // there. Otherwise the old one would stay subscribed and a late event from it could start a
    // path or open the lobby a second time.
    UnsubscribeFromPath();
    m_CurrentPathController = Make<Path::PathController>(data, check, load, AppLobbyTileProgressController,
                                                         m_MasterNodeProviderLookup, tracking);
    m_CurrentPathController->OnCompletePath().Add(this, &AppContent::HandleTilePathOnCompletePath);
    m_CurrentPathController->OnExitPath().Add(this, &AppContent::HandleTilePathOnExitPath);
    // The local copy keeps this controller alive for the whole of StartPath. A handler called
    // during the start may begin another path, which overwrites the member and could drop the last
    // other reference.
    auto controller = m_CurrentPathController;
    controller->StartPath();
}

void AppContent::UnsubscribeFromPath() {
    if (!m_CurrentPathController) return;
    m_CurrentPathController->OnCompletePath().Remove(this, &AppContent::HandleTilePathOnCompletePath);
    m_CurrentPathController->OnExitPath().Remove(this, &AppContent::HandleTilePathOnExitPath);
}

// Finishes a path: credits the bonus, wipes the memory cache, tracks the event, then either
// restarts a gift pack or opens the lobby. For example, an ordinary path with PathId 42 opens the
// lobby with {42} as its completed list, while a gift pack goes round again and the lobby is not
// shown.
void AppContent::HandleTilePathOnCompletePath(Engine::Object*, const Path::PathControllerEventArgs& args) {
    Log("You did it!");
    if (args.CompletionBonusData) AddTilePathCompletion(args.CompletionBonusData);
    if (m_MemoryCacheManager) m_MemoryCacheManager->WipeMemory();
    const auto& path = args.PathData;
    TrackEventForSet(TrackingEventName(TILE_COMPLETED_EVENT, path && path->PathName ? *path->PathName : ""),
                     nullptr, Data::TrackingConstants::SDK_LOTTO_SET);
    if (path && path->IsGiftPack) {
        // The same data object is reused for the restart, so the zeroed game id is seen by
        // everyone who holds this pointer.
        path->SetGameId(0);
        StartTilePath(path);
        m_IsGiftPackRestart = true;
        return;
    }
    m_IsGiftPackRestart = false;
    RunAndForget(MakeShowAppLobbyCommand({path ? path->PathId : 0}, LOBBY_COMPLETE_IMMEDIATE));
}

// Chooses between the lobby and another round of a gift pack. The lobby sequence is only assembled
// here and runs at the end, so its steps happen in the order they are appended.
void AppContent::HandleTilePathOnExitPath(Engine::Object* sender, const Path::PathControllerEventArgs& args) {
    // The cast gives null if the sender is not a path controller; both controller checks below
    // then count as false and the path data alone decides.
    auto* controller = dynamic_cast<Path::PathController*>(sender);
    auto lobby = MakeShowAppLobbyCommand({}, LOBBY_COMPLETE_IMMEDIATE);
    auto sequence = Make<SequentialCommand>();
    // Wiping comes before a restart or the error image load, so it does not hit what those bring
    // in.
    if (m_MemoryCacheManager) m_MemoryCacheManager->WipeMemory();
    const bool startError = controller && controller->HasStartPathError();
    if (startError) Engine::Log::Error("<color=#00FF00>[AppContent] - Start tile path has failed</color>");
    const auto& path = args.PathData;
    // A gift pack started again that ends before any of its nodes ran would only be started again:
    // a server that keeps answering an end status must not keep the app loading.
    const bool restartEndedAtOnce = m_IsGiftPackRestart && controller && !controller->HasStartedNode();
    if (restartEndedAtOnce) Log("The restarted gift pack ended before any node; back to the lobby.");
    // Only a gift pack with no start error, and not a restart that ended at once, is started
    // again. With m_IsGiftPackRestart true, a pack that ran at least one node restarts, while one
    // that ran none goes to the lobby.
    if (!path || !path->IsGiftPack || startError || restartEndedAtOnce) {
        // Cleared so that the next gift pack opened from the lobby is treated as a first run and
        // not as a restart.
        m_IsGiftPackRestart = false;
        // Both the InvalidTime reason and an image path are needed, as the modal has nothing to
        // show without the image. The texture load is appended before the modal so that the image
        // is requested first; without a texture manager the modal is still queued.
        if (args.ExitReason == Path::ExitReason::InvalidTime && !args.ErrorImagePath.empty()) {
            if (m_TextureManager)
                sequence->AppendCommand(
                    m_TextureManager->LoadTexture(args.ErrorImagePath, CONTESTS_CACHE_GROUP));
            std::shared_ptr<ICommand> modal;
            if (const auto& factory = ContestFactory())
                modal = factory(args.ErrorImagePath, CONTESTS_CACHE_GROUP, 0.0f);
            if (!modal)
                modal = Make<ShowContestModalCommand>(args.ErrorImagePath, CONTESTS_CACHE_GROUP, 0.0f);
            sequence->AppendCommand(modal);
        }
        // Appended last, so the lobby follows the contest modal when there is one.
        sequence->AppendCommand(lobby);
    } else {
        path->SetGameId(0);
        StartTilePath(path);
        m_IsGiftPackRestart = true;
    }
    RunAndForget(sequence);
}

void AppContent::ShowAppLobby() {
    Log("AppContent.ShowAppLobby");
    auto sequence = Make<SequentialCommand>();
    sequence->AppendCommand(Make<Command::ShowLoaderCommand>());
    // Completing on show, not immediately as the path handlers do, holds the sequence here until
    // the lobby is up; the loader would otherwise be hidden too early.
    sequence->AppendCommand(MakeShowAppLobbyCommand({}, LOBBY_COMPLETE_ON_SHOW_LOBBY));
    sequence->AppendCommand(Make<Command::HideLoaderCommand>());
    RunAndForget(sequence);
}

// --- Keno -------------------------------------------------------------------------------------------

void AppContent::StartKenoPath(bool debugAutoPlay) {
    if (StartKenoPathOverride()) return;
    if (!m_KenoController) {
        Log("StartKenoPath: there is no keno clock yet");
        return;
    }
    // Written on every start, so a plain start also clears an auto-play flag left by an earlier
    // debug one.
    m_KenoController->CheatModeAutoPlayPath = debugAutoPlay;
    Keno::KenoPathStarter::StartKenoPath(m_KenoController);
}

void AppContent::ShowKenoPreviousLiveDraw(const Tarsil::System::DateTime& drawingDate) {
    // Without a keno controller the draw is recorded as not being in cash time.
    const bool cash = m_KenoController && m_KenoController->IsCashTimeActive();
    auto record = Make<Data::KenoLiveDrawVO>(drawingDate, false, cash);
    // The message is the only output, so with no mediator the request is dropped without a log
    // line.
    if (m_KenoPathMediator)
        m_KenoPathMediator->DistributeMessage("SHOW_KENO_LIVE_DRAW_VIEW", Mediator::MessageData(record));
}

// --- Keno results prompts ------------------------------------------------------------------------

void AppContent::ShowKenoRecentWinners() {
    if (!ContentManager) {
        Log("ShowKenoRecentWinners: no content manager");
        return;
    }
    auto prompt = Make<UI::KenoWinnersPromptController>(std::make_shared<UI::KenoWinnersPromptInitData>());
    // Closing the prompt leads back to the lobby here, unlike HandleKenoWinners, which shows the
    // same prompt from the menu and adds no such step. The lambda captures this, so the context
    // has to outlive the prompt or remove the handler.
    prompt->OnPlayOutComplete.Add(this, [this] { ShowAppLobby(); });
    ContentManager->Show(prompt, false);
}

void AppContent::ShowKenoTokenLeaderboard() {
    if (!ContentManager) {
        Log("ShowKenoTokenLeaderboard: no content manager");
        return;
    }
    ContentManager->Show(
        Make<UI::TokenLeaderboardPromptController>(std::make_shared<UI::TokenLeaderboardPromptInitData>()),
        false);
}

void AppContent::HandleKenoWinners() {
    // The menu is hidden before the content manager is checked, so it closes even when no prompt
    // can be shown. The other menu handlers below keep this order.
    HideAppMenu();
    if (!ContentManager) {
        Log("HandleKenoWinners: no content manager");
        return;
    }
    ContentManager->Show(
        Make<UI::KenoWinnersPromptController>(std::make_shared<UI::KenoWinnersPromptInitData>()), false);
}

void AppContent::HandleKenoTokenLeaderboard() {
    HideAppMenu();
    // Shares the prompt code with the direct entry point, which makes its own content manager
    // check.
    ShowKenoTokenLeaderboard();
}

void AppContent::HandleKenoDidIWin() {
    HideAppMenu();
    if (!ContentManager) {
        Log("HandleKenoDidIWin: no content manager");
        return;
    }
    ContentManager->Show(Make<UI::KenoDidIWinPromptController>(), false);
}

void AppContent::HandleKenoWeeklyEntries() {
    HideAppMenu();
    if (!ContentManager) {
        Log("HandleKenoWeeklyEntries: no content manager");
        return;
    }
    ContentManager->Show(Make<UI::SweepsPromptController>(), false);
}

void AppContent::HandleKenoPreviousLiveDrawings() {
    HideAppMenu();
    if (!ContentManager) {
        Log("HandleKenoPreviousLiveDrawings: no content manager");
        return;
    }
    ContentManager->Show(Make<UI::PreviousLiveDrawingsPromptController>(), false);
}

void AppContent::HandleAppMenuDidIWin() {
    HideAppMenu();
    if (!ContentManager) {
        Log("HandleAppMenuDidIWin: no content manager");
        return;
    }
    ContentManager->Show(Make<UI::DidIWinPromptController>(), false);
}

// Needs no content manager check, since the work is handed to a command and not shown as a prompt
// from here.
void AppContent::HandleLottoWinners() {
    HideAppMenu();
    Make<Winners::ShowLottoWinnersCommand>()->Execute();
}

}  // namespace Vexlo::Lotto
