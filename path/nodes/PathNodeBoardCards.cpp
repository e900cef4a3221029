/*
 * Runs the three scratch-board nodes on top of the instant-win flow. Images are queued for loading
 * first, then CreateBoard makes the board and hooks its submit event, and the first submit removes
 * the hook and enters the shared submit path. Closing releases the images again. The hook is the
 * state that ties these steps together, and creating, submitting, closing and disposing all go
 * through Unhook.
 */
#include "path/nodes/PathNodeBoardCards.h"

#include "assets/caching/MemoryCacheManager.h"
#include "framework/command/SequentialCommand.h"
#include "games/instantwin/boards/ViewDorovedarOredController.h"
#include "games/instantwin/boards/ViewScratchRadAreVaController.h"
#include "games/instantwin/boards/ViewScratchVoravAveviController.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/VoravAveviConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

void PathNodeBoardCard::InternalLoad(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) {
    // The base class adds its own loading steps first; the board's images join the same sequence
    // after them.
    PathNodeAbstractInstantWinGame::InternalLoad(loadingSequence);
    for (const auto& url : Images())
        LoadTexture(loadingSequence, url, m_PathNodeCacheVO.Group);
}

std::shared_ptr<ViewPathGameController> PathNodeBoardCard::CreateGameViewController() {
    // Drops the hook to any earlier board. If CreateBoard then returns null, m_Unhook stays empty
    // and later Unhook calls do nothing.
    Unhook();
    return CreateBoard(m_Unhook);
}

void PathNodeBoardCard::HandleBoardSubmit() {
    // The hook goes before the submit starts, so a second submit event from the same board cannot
    // send the game twice.
    Unhook();
    HandleScreenSubmit();
}

void PathNodeBoardCard::Unhook() {
    // The member is emptied before the call, which makes Unhook harmless to repeat: InternalClose
    // and DisposeSelf may both run it, and only the first has an effect.
    if (auto unhook = std::exchange(m_Unhook, nullptr)) unhook();
}

void PathNodeBoardCard::InternalHandleSubmitGameSuccess() {
    AppContent::Instance()->TrackCatchAllScratchCardComplete();
}

void PathNodeBoardCard::InternalClose() {
    // Unhooking comes first, so a board closing down can no longer submit. The textures are
    // released only after the base class has closed.
    Unhook();
    PathNodeAbstractInstantWinGame::InternalClose();
    for (const auto& url : ReleasedImages())
        ReleaseTexture(url);
    // Wiping comes after the releases and reaches the app's shared memory cache, not just this
    // node's group.
    if (WipesMemoryCache())
        if (const auto& cache = AppContent::Instance()->MemoryCacheManager()) cache->WipeMemory();
}

void PathNodeBoardCard::DisposeSelf() {
    // Covers a node disposed without having been closed. The board's handler holds a bare pointer
    // to the node and must not outlive it.
    Unhook();
    PathNodeAbstractInstantWinGame::DisposeSelf();
}

namespace {

// Hooks the board's submit event to the node; the returned call unhooks it while the board lives.
template <typename Board, typename Handler>
std::function<void()> Hook(const std::shared_ptr<Board>& board, Engine::Object* owner, Handler handler) {
    const auto token = board->OnSubmit.Add(owner, std::move(handler));
    // Held weakly, because the node stores the returned call and would otherwise keep the board
    // alive through it.
    std::weak_ptr<Board> weak = board;
    return [weak, token] {
        if (auto b = weak.lock()) b->OnSubmit.Remove(token);
    };
}

}  // namespace

// ---- Tic-tac-toe -----------------------------------------------------------------------------

PathNodeTicTacToeCard::PathNodeTicTacToeCard(const std::shared_ptr<IPathController>& pathController,
                                             std::shared_ptr<Scratch::ViewRadAreVaInitData> initData,
                                             Data::PathNodeCacheVO cacheVO,
                                             std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeBoardCard(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_BoardInitData(std::move(initData)) {}

// Without init data or a config there is nothing to load, and the same empty list then serves for
// release.
std::vector<std::optional<std::string>> PathNodeTicTacToeCard::Images() const {
    if (!m_BoardInitData || !m_BoardInitData->ConfigVO) return {};
    return {m_BoardInitData->ConfigVO->SplashImagePath};
}

std::shared_ptr<ViewPathGameController> PathNodeTicTacToeCard::CreateBoard(std::function<void()>& unhook) {
    if (!m_BoardInitData) return nullptr;
    auto board = Make<Scratch::ViewScratchRadAreVaController>(m_BoardInitData);
    // The event's data is not read.
    unhook = Hook(board, this,
                  [this](Engine::Object*, const Scratch::RadAreVaEventArgs&) { HandleBoardSubmit(); });
    return board;
}

// ---- Crossword -------------------------------------------------------------------------------

PathNodeDorovedarOred::PathNodeDorovedarOred(const std::shared_ptr<IPathController>& pathController,
                                             std::shared_ptr<Scratch::DorovedarOredInitData> initData,
                                             Data::PathNodeCacheVO cacheVO,
                                             std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeBoardCard(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_BoardInitData(std::move(initData)) {}

std::vector<std::optional<std::string>> PathNodeDorovedarOred::Images() const {
    if (!m_BoardInitData || !m_BoardInitData->GameDataVO) return {};
    const auto& g = *m_BoardInitData->GameDataVO;
    // The logo is not among the images loaded here, though ReleasedImages lists it: three are
    // loaded and four released.
    return {g.SplashImagePath, g.GameBackgroundImagePath, g.ScratchForegroundImagePath};
}

std::vector<std::optional<std::string>> PathNodeDorovedarOred::ReleasedImages() const {
    if (!m_BoardInitData || !m_BoardInitData->GameDataVO) return {};
    const auto& g = *m_BoardInitData->GameDataVO;
    return {g.LogoImagePath, g.SplashImagePath, g.GameBackgroundImagePath, g.ScratchForegroundImagePath};
}

std::shared_ptr<ViewPathGameController> PathNodeDorovedarOred::CreateBoard(std::function<void()>& unhook) {
    // This board needs its game data as well as its init data; the other two check only the init
    // data.
    if (!m_BoardInitData || !m_BoardInitData->GameDataVO) return nullptr;
    auto board = Make<Scratch::ViewDorovedarOredController>(m_BoardInitData);
    // This handler takes no arguments, unlike the tic-tac-toe one, which receives the event's
    // data.
    unhook = Hook(board, this, [this] { HandleBoardSubmit(); });
    return board;
}

// ---- Bingo -----------------------------------------------------------------------------------

PathNodeBingoCard::PathNodeBingoCard(const std::shared_ptr<IPathController>& pathController,
                                     std::shared_ptr<Scratch::ViewVoravAveviInitData> initData,
                                     Data::PathNodeCacheVO cacheVO,
                                     std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeBoardCard(pathController, initData, std::move(cacheVO), std::move(trackingVO)),
      m_BoardInitData(std::move(initData)) {}

std::vector<std::optional<std::string>> PathNodeBingoCard::Images() const {
    if (!m_BoardInitData || !m_BoardInitData->ConfigVO) return {};
    return {m_BoardInitData->ConfigVO->SplashImagePath};
}

std::shared_ptr<ViewPathGameController> PathNodeBingoCard::CreateBoard(std::function<void()>& unhook) {
    if (!m_BoardInitData) return nullptr;
    auto board = Make<Scratch::ViewScratchVoravAveviController>(m_BoardInitData);
    // The hook is written to the caller's variable, which is the base class's m_Unhook, so the
    // base can remove it without knowing the board's type.
    unhook = Hook(board, this, [this] { HandleBoardSubmit(); });
    return board;
}

}  // namespace Vexlo::Lotto::Path
