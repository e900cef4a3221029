/*
 * Carries a play from its submit to the end of the exit flow for the card nodes built on it.
 * SendPlay parks the call in m_Service, and the reply handler of the derived node is expected to
 * fetch it through TakeAnswer, which empties the member again. Failures of the call and replies
 * without an answer meet in HandleSubmitGameFailure, which leaves the path with an error. The rest
 * builds the exit steps and loads or releases the card's pictures.
 */
#include "path/nodes/PathNodePlayTileGame.h"

#include "assets/caching/MemoryCacheManager.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/data/ContestVO.h"
#include "path/engine/IPathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/engine/ShowPathScreenCommand.h"
#include "path/engine/UserSelectionVO.h"
#include "path/load/ViewPathGameInitData.h"
#include "server/net/services/PlayTileService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

// The service is stored before Call, so a reply handler finds it in m_Service however early it
// runs. The member holds one call at a time, and a second send replaces the first.
void PathNodePlayTileGame::SendPlay(std::shared_ptr<Net::PlayTileService> service,
                                    std::function<void()> onReply, bool trackFailure) {
    m_Service = std::move(service);
    m_Service->Call(
        Engine::Bound(this, [onReply = std::move(onReply)](
                                Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) { onReply(); }),
        Engine::Bound(this, [this, trackFailure](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
            HandleSubmitGameFailure(trackFailure);
        }));
}

// Must run after SendPlay, once per reply: the exchange empties m_Service, so a second call finds
// no service and takes the failure path.
void PathNodePlayTileGame::TakeAnswer(
    const std::function<void(const Data::PlayTileServiceResponseVO&)>& onAnswer, bool trackFailure) {
    auto service = std::exchange(m_Service, nullptr);
    auto response = service ? service->Response : nullptr;
    if (!response) {
        HandleSubmitGameFailure(trackFailure);
        return;
    }
    // The member is already empty here, so onAnswer may send another play without this one being
    // disposed in its place. The local pointer keeps the response alive until the callback
    // returns.
    onAnswer(*response);
    service->Dispose();
}

// The two checks are independent: an answer without a success status still tracks an entered
// contest.
void PathNodePlayTileGame::TrackAnswer(const Data::PlayTileServiceResponseVO& response) {
    if (response.IsSuccessStatus()) TrackGameSubmitSuccess();
    if (response.Contest && response.Contest->IsEntered) TrackContestEntered();
}

void PathNodePlayTileGame::TrackCardAnswer(const Data::PlayTileServiceResponseVO& response) {
    if (auto controller = PathController()) controller->UpdateProgress(response.UnlockProgress);
    TrackAnswer(response);
    AppContent::Instance()->TrackCatchAllLottoCardComplete();
}

// Taking the service out of the member first means it is disposed once, even if the dispatch below
// leads to DisposeSelf. The error exit is dispatched with or without tracking.
void PathNodePlayTileGame::HandleSubmitGameFailure(bool track) {
    Log("HandleSubmitGameFailure();");
    if (auto service = std::exchange(m_Service, nullptr)) service->Dispose();
    if (track) TrackGameSubmitFailure();
    DispatchOnErrorExit();
}

// All commands are created here, before the first one runs, so they are built from the state at
// this moment. With the next load asked for, two bonus commands, a game-over step and one ad, the
// list holds 2 + 1 + 2 + 1 + 1 = 7 steps.
void PathNodePlayTileGame::RunCardExitFlow(const Data::PlayTileServiceResponseVO& response,
                                           bool loadNextFirst, const std::function<Step()>& gameOver,
                                           std::function<void()> onDone) {
    std::vector<Step> steps{GetShowPathProgressCommand(), GetDisposeGameViewCommand()};
    if (loadNextFirst) steps.push_back(GetLoadNextNodeCommand());
    for (auto& c : GetShowTokenBonusCommands(response, Orientation()))
        steps.push_back(c);
    if (gameOver) steps.push_back(gameOver());
    for (auto& c : GetShowPostRollAdsCommands(Orientation()))
        steps.push_back(c);
    RunExitFlow(steps, std::move(onDone));
}

PathNodePlayTileGame::Step PathNodePlayTileGame::GameOverCommand(
    const ViewPathGameInitData& initData, std::shared_ptr<Data::UserSelectionVO> selection, bool showContinue,
    std::string layout) {
    // An empty path logo counts as missing: a path logo of "" and a game logo of "b.png" give
    // "b.png", and with neither the logo is an empty string.
    const auto& path = initData.PathData;
    std::string logo = path && path->LogoImagePath && !path->LogoImagePath->empty()
                           ? *path->LogoImagePath
                           : initData.LogoImagePath.value_or(std::string());
    // The captures own their values because the command runs later, when initData may be gone. The
    // screen factory is looked up at that time too, and an unset one yields no screen.
    return Make<ShowPathScreenCommand>([logo, selection = std::move(selection), showContinue,
                                        layout = std::move(layout)]() -> std::shared_ptr<IPathScreen> {
        if (!PathGameScreens::LottoGameOverScreen) return nullptr;
        return PathGameScreens::LottoGameOverScreen(logo, selection, showContinue, layout);
    });
}

namespace {
// One list serves both loading and releasing, so a picture added here is covered by both. The
// entries are pointers to the config's own fields, which avoids copying the paths; unset ones are
// passed on as well.
template <typename Each>
void ForEachCardTexture(const std::shared_ptr<Data::LottoCardDSConfigVO>& config, const Each& each) {
    if (!config) return;
    for (const auto* path : {&config->SplashImagePath, &config->Banner1ImagePath, &config->Banner2ImagePath,
                             &config->SelectedNumberImagePath})
        each(*path);
}
}  // namespace

void PathNodePlayTileGame::LoadCardTextures(
    const std::shared_ptr<Data::LottoCardDSConfigVO>& config,
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) {
    ForEachCardTexture(config, [&](const std::optional<std::string>& url) {
        LoadTexture(loadingSequence, url, m_PathNodeCacheVO.Group);
    });
}

// The wipe comes after the releases and also runs without a config, as long as there is a memory
// cache.
void PathNodePlayTileGame::ReleaseCardTextures(const std::shared_ptr<Data::LottoCardDSConfigVO>& config) {
    ForEachCardTexture(config, [&](const std::optional<std::string>& url) { ReleaseTexture(url); });
    if (const auto& cache = AppContent::Instance()->MemoryCacheManager()) cache->WipeMemory();
}

// A call still pending when the node goes away is disposed here, ahead of the base class's own
// disposal.
void PathNodePlayTileGame::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    m_Service.reset();
    PathNodeAbstractGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
