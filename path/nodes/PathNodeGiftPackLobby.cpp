/*
 * Builds the gift pack lobby screen and runs one command sequence that loads the card images,
 * shows the intro when due, opens the lobby and then triggers its follow-up steps. Events drive
 * the rest: a screen finishing its play-in hides the loader, a launch passes the chosen game to
 * the path, and an exit hides the navbar. The node holds the sequence, the intro command and the
 * lobby controller through shared pointers. Handlers are bound to this node, which is why teardown
 * removes handlers before dropping the screens.
 */
#include "path/nodes/PathNodeGiftPackLobby.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/system/DateTime.h"
#include "lobby/giftpack/GiftPackGameEventArgs.h"
#include "lobby/giftpack/ShowGiftPackIntroModalCommand.h"
#include "lobby/giftpack/ViewGiftPackLobbyController.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroController.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathDataVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/LocalUserVO.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

using Tarsil::Command::ExecuteActionCommand;
using Tarsil::Command::SequentialCommand;

// A null lobbyData is replaced by a newly made record, so the other methods read m_LobbyDataVO
// without a null check.
PathNodeGiftPackLobby::PathNodeGiftPackLobby(std::shared_ptr<AppLobby::GiftPackLobbyDataVO> lobbyData,
                                             const std::shared_ptr<IPathController>& pathController,
                                             std::shared_ptr<Data::PathDataVO> pathData)
    : PathNodeAbstract(pathController),
      m_PathData(std::move(pathData)),
      m_LobbyDataVO(lobbyData ? std::move(lobbyData) : Make<AppLobby::GiftPackLobbyDataVO>()) {
    if (const auto& name = m_LobbyDataVO->LeanplumTrackingName()) SetLeanplumTrackingName(*name);
}

void PathNodeGiftPackLobby::InternalStartBeforeLoadComplete() {
    Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr)->Execute();
}

void PathNodeGiftPackLobby::InternalStart() {
    auto app = AppContent::Instance();
    // Counted only when the path came from a deep link; m_PathData may be null, which counts as no
    // deep link here and below.
    if (m_PathData && m_PathData->IsDeepLink && TrackingManager())
        TrackingManager()->TrackEvent(TRACK_GIFTEE_PLAY);

    m_GiftPackLobbyController = Make<GiftPack::ViewGiftPackLobbyController>(m_LobbyDataVO);
    // Hooked before the sequence runs, so a play-in that ends during Execute is not missed.
    m_GiftPackLobbyController->OnPlayInComplete.Add(this, &PathNodeGiftPackLobby::HandleScreenPlayInComplete);
    m_GiftPackLobbyController->OnLaunchGame.Add(this, &PathNodeGiftPackLobby::HandleLaunchGame);
    m_GiftPackLobbyController->OnExit.Add(this, &PathNodeGiftPackLobby::HandleLobbyExit);

    m_Sequence = Make<SequentialCommand>();
    app->ShowViewLottoLoader();
    // Image loads are queued ahead of the lobby, so ShowViewCommand comes after them in the
    // sequence; null cards and cards without an image path are skipped.
    for (const auto& card : m_LobbyDataVO->TileDefinitions)
        if (card && !card->TileImagePath.empty()) LoadTexture(m_Sequence, card->TileImagePath, CACHE_GROUP);

    m_IntroCommand = Make<GiftPack::ShowGiftPackIntroModalCommand>();
    m_IntroCommand->Controller->OnPlayInComplete.Add(this, &PathNodeGiftPackLobby::HandleIntroPlayInComplete);
    const auto& local = app->PendingLocalLoadUserData;
    const auto today = Tarsil::System::DateTime::Today();
    // Calendar dates are compared, not elapsed hours: an intro seen at 23:50 is stored as that day
    // and is due again at 00:10. With no local user data it is not shown.
    if (local && local->LastSeenIntro.Date() != today) {
        // The date is set before the save command and before the intro plays, so an intro cut
        // short does not return the same day.
        local->LastSeenIntro = today;
        Make<Command::SaveLocalUserDataCommand>()->Execute();
        m_Sequence->AppendCommand(m_IntroCommand);
    } else {
        // Seen today: the intro screen is never shown, so it goes with its command.
        Unhook(m_IntroCommand);
        if (auto intro = std::exchange(m_IntroCommand, nullptr)) {
            if (intro->Controller) intro->Controller->Dispose();
            intro->Dispose();
        }
    }

    m_Sequence->AppendCommand(Make<ShowViewCommand>(m_GiftPackLobbyController, CallComplete::OnOpen, true));
    // The steps below hold the screen weakly, so they add no ownership and do nothing if it is
    // already gone.
    std::weak_ptr<GiftPack::ViewGiftPackLobbyController> lobby = m_GiftPackLobbyController;
    m_Sequence->AppendCommand(Make<ExecuteActionCommand>([lobby] {
        if (auto screen = lobby.lock()) screen->IntroReadyForLobby();
    }));
    if (m_PathData && m_PathData->IsDeepLink)
        m_Sequence->AppendCommand(Make<ExecuteActionCommand>([lobby] {
            if (auto screen = lobby.lock()) screen->ValidateTokens();
        }));
    m_Sequence->AppendCommand(Make<ExecuteActionCommand>([lobby] {
        if (auto screen = lobby.lock()) screen->CheckForCardCompletion();
    }));
    m_Sequence->OnComplete().Add(this, [this] { m_Sequence.reset(); });
    m_Sequence->Execute();
}

void PathNodeGiftPackLobby::HandleScreenPlayInComplete() {
    if (m_GiftPackLobbyController)
        m_GiftPackLobbyController->OnPlayInComplete.Remove(
            this, &PathNodeGiftPackLobby::HandleScreenPlayInComplete);
    AppContent::Instance()->HideViewLottoLoader();
}

void PathNodeGiftPackLobby::HandleIntroPlayInComplete() {
    Unhook(m_IntroCommand);
    AppContent::Instance()->HideViewLottoLoader();
}

void PathNodeGiftPackLobby::Unhook(const std::shared_ptr<GiftPack::ShowGiftPackIntroModalCommand>& intro) {
    if (intro && intro->Controller)
        intro->Controller->OnPlayInComplete.Remove(this, &PathNodeGiftPackLobby::HandleIntroPlayInComplete);
}

void PathNodeGiftPackLobby::HandleLaunchGame(Engine::Object*, const AppLobby::GiftPackGameEventArgs& args) {
    // The game is set before LoadNextNode, so the next node is loaded for the card just chosen,
    // and that load is asked for before this node completes.
    if (m_PathData) m_PathData->SetGameId(args.GameId);
    if (auto controller = PathController()) {
        controller->LoadNextNode();
        controller->CompleteNode(this);
    }
    AppContent::Instance()->HideNavbar();
}

void PathNodeGiftPackLobby::HandleLobbyExit() {
    if (m_GiftPackLobbyController)
        m_GiftPackLobbyController->OnExit.Remove(this, &PathNodeGiftPackLobby::HandleLobbyExit);
    AppContent::Instance()->HideNavbar();
}

void PathNodeGiftPackLobby::InternalClose() {
    if (auto screen = m_GiftPackLobbyController) {
        screen->OnPlayInComplete.Remove(this, &PathNodeGiftPackLobby::HandleScreenPlayInComplete);
        screen->OnLaunchGame.Remove(this, &PathNodeGiftPackLobby::HandleLaunchGame);
        screen->Close();
        m_GiftPackLobbyController.reset();
    }
}

void PathNodeGiftPackLobby::DisposeSelf() {
    // std::exchange empties the member before its object is disposed, so a callback that comes
    // back here finds null.
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    Unhook(m_IntroCommand);
    // The sequence above may hold this same command, so it is disposed only if that has not
    // happened yet.
    if (auto intro = std::exchange(m_IntroCommand, nullptr); intro && !intro->IsDisposed()) intro->Dispose();
    if (auto screen = std::exchange(m_GiftPackLobbyController, nullptr)) {
        screen->OnPlayInComplete.Remove(this, &PathNodeGiftPackLobby::HandleScreenPlayInComplete);
        screen->OnLaunchGame.Remove(this, &PathNodeGiftPackLobby::HandleLaunchGame);
        screen->OnExit.Remove(this, &PathNodeGiftPackLobby::HandleLobbyExit);
    }
    m_LobbyDataVO.reset();
    m_PathData.reset();
    PathNodeAbstract::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
