/*
 * Runs the scratch card step of a tile path from image loading to closing. Loading queues the
 * card's images, starting checks that the template has a card, and the screen made for it submits
 * the game through its first submit event. Closing takes the listener off and releases the images
 * that Images() lists. The Duz udu Dira node changes the card and the image list and leaves this
 * flow as it is.
 */
#include "path/nodes/PathNodeScratchCard.h"

#include "assets/caching/MemoryCacheManager.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/scratch/ViewScratchCardKinds.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/engine/PathDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

std::function<std::shared_ptr<ViewPathGameController>(
    const std::string&, const std::shared_ptr<Scratch::ViewScratchCardInitData>&)>
    PathNodeScratchCard::CreateScreen =
        [](const std::string& templateName, const std::shared_ptr<Scratch::ViewScratchCardInitData>& data)
    -> std::shared_ptr<ViewPathGameController> {
    return Scratch::ViewScratchCardKinds::ForTemplate(templateName, data);
};

namespace {
// Has to stay below the definition of CreateScreen: statics of one file are initialised from top
// to bottom, and this one needs the default already in place.
const Engine::RestoredOnReset s_Restored{PathNodeScratchCard::CreateScreen};
}

// The base gets a copy of the pointer and the member takes the original by move; bases are
// initialised first, so the move cannot empty it too early.
PathNodeScratchCard::PathNodeScratchCard(const std::shared_ptr<IPathController>& pathController,
                                         std::shared_ptr<Scratch::ViewScratchCardInitData> initData,
                                         Data::PathNodeCacheVO cacheVO,
                                         std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstractInstantWinGame(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_ScratchInitData(std::move(initData)) {}

std::string PathNodeScratchCard::CardTemplate() const {
    return m_ScratchInitData ? m_ScratchInitData->Template : std::string();
}

// InternalLoad and InternalClose both walk this list, so it must give the same entries at both
// times or loads and releases no longer pair up. Without a configuration it is empty.
std::vector<std::optional<std::string>> PathNodeScratchCard::Images() const {
    const auto& config = m_ScratchInitData ? m_ScratchInitData->ConfigVO : nullptr;
    if (!config) return {};
    return {config->CardBackgroundPath, config->CardLogoPath, config->ScratchBackgroundPath,
            config->ScratchForegroundPath};
}

std::string PathNodeDuzUduDiraCard::CardTemplate() const {
    return Scratch::ViewScratchCardKinds::DUZ_UDU_DIRA;
}

// The splash goes to the front, so it is the first of the images to be queued.
std::vector<std::optional<std::string>> PathNodeDuzUduDiraCard::Images() const {
    auto images = PathNodeScratchCard::Images();
    if (m_ScratchInitData && m_ScratchInitData->ConfigVO)
        images.insert(images.begin(), m_ScratchInitData->ConfigVO->SplashImagePath);
    return images;
}

void PathNodeScratchCard::InternalLoad(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) {
    PathNodeAbstractInstantWinGame::InternalLoad(loadingSequence);
    for (const auto& url : Images())
        LoadTexture(loadingSequence, url, m_PathNodeCacheVO.Group);
}

void PathNodeScratchCard::InternalStart() {
    const std::string card = CardTemplate();
    // Checked before the base starts, so a node without a card leaves through the error exit with
    // no screen made and no event tracked.
    if (!CreateScreen || !m_ScratchInitData || !Scratch::ViewScratchCardKinds::HasCard(card)) {
        Log("The template '" + card + "' names no scratch card; the node ends.");
        DispatchOnErrorExit();
        return;
    }
    PathNodeAbstractInstantWinGame::InternalStart();
    const auto& app = AppContent::Instance();
    const auto& path = m_ScratchInitData->PathData;
    // Only the tile set up as the bonus scratch tile sends these two events.
    if (SendsTimedScratchEvents() && path && app->AppData && app->AppData->Config &&
        path->PathId == app->AppData->Config->BonusScratchTileId())
        if (const auto& tracking = TrackingManager()) {
            tracking->TrackEvent(Data::TrackingConstants::TIMED_SCRATCH_CARD_START, nullptr,
                                 Data::TrackingConstants::SDK_LOTTO_SET);
            tracking->TrackEvent(Data::TrackingConstants::MAINMENU_SCRATCH_CARDS, nullptr,
                                 Data::TrackingConstants::SDK_LOTTO_SET);
        }
}

std::shared_ptr<ViewPathGameController> PathNodeScratchCard::CreateGameViewController() {
    auto screen = CreateScreen ? CreateScreen(CardTemplate(), m_ScratchInitData) : nullptr;
    if (!screen) return nullptr;
    // The listener captures this node, so it must be off the screen before the node goes away;
    // close and dispose both see to that.
    m_SubmitToken = screen->OnSubmitReady.Add(this, [this] {
        // Only the first hand-over submits: a later reveal raises it again.
        UnhookScreen();
        HandleScreenSubmit();
    });
    return screen;
}

// A zero token means that nothing is hooked, so submit, close and dispose can each call this in
// turn.
void PathNodeScratchCard::UnhookScreen() {
    if (m_GameViewController && m_SubmitToken) m_GameViewController->OnSubmitReady.Remove(m_SubmitToken);
    m_SubmitToken = 0;
}

void PathNodeScratchCard::InternalHandleSubmitGameSuccess() {
    AppContent::Instance()->TrackCatchAllScratchCardComplete();
}

void PathNodeScratchCard::InternalClose() {
    // Comes before the base's close because it reaches the screen through m_GameViewController.
    UnhookScreen();
    PathNodeAbstractInstantWinGame::InternalClose();
    for (const auto& url : Images())
        ReleaseTexture(url);
    if (WipesMemoryCache())
        if (const auto& cache = AppContent::Instance()->MemoryCacheManager()) cache->WipeMemory();
}

void PathNodeScratchCard::DisposeSelf() {
    UnhookScreen();
    PathNodeAbstractInstantWinGame::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
