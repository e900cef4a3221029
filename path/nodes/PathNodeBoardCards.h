/*
 * Declares a common base for scratch-board nodes and three nodes built on it. The base fixes the
 * order of loading, hooking, submitting and closing, and calls virtual methods for what differs:
 * which images to use, whether to wipe the memory cache and how to make the board. Each node keeps
 * its init data in its own type to answer those calls.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/nodes/PathNodeAbstractInstantWinGame.h"

namespace Vexlo::Lotto::Scratch {
// Declarations are enough here because the header only holds shared pointers to these classes. The
// constructors convert them to the base init data, which needs the full definitions.
class DorovedarOredInitData;
class ViewRadAreVaInitData;
class ViewVoravAveviInitData;
}  // namespace Vexlo::Lotto::Scratch

namespace Vexlo::Lotto::Path {

// What the three board nodes share: the board's images loaded into the node's cache group and
// released on close, one hand-over from the board's submit event, the scratch-card catch-all
// after a successful play.
class PathNodeBoardCard : public PathNodeAbstractInstantWinGame {
protected:
    using PathNodeAbstractInstantWinGame::PathNodeAbstractInstantWinGame;

    // Image paths to load before play; an entry may be absent. It must cope with missing init
    // data, as it is called on both load and close.
    virtual std::vector<std::optional<std::string>> Images() const = 0;
    // By default what was loaded is released. Override it when the board uses further textures.
    virtual std::vector<std::optional<std::string>> ReleasedImages() const { return Images(); }
    // Asks for the app's whole memory cache to be wiped on close, so it stays off unless a node
    // overrides it.
    virtual bool WipesMemoryCache() const { return false; }
    // The board, its submit event hooked to HandleBoardSubmit, and how to unhook it.
    virtual std::shared_ptr<ViewPathGameController> CreateBoard(std::function<void()>& unhook) = 0;

    // Accepts one submit for each hooked board, since it removes the hook before passing the event
    // on.
    void HandleBoardSubmit();

    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    // Reports the completed scratch card to the app's tracking, whatever status the reply carries.
    void InternalHandleSubmitGameSuccess() override;
    void InternalClose() override;
    void DisposeSelf() override;

private:
    void Unhook();

    // Empty while no board is hooked. CreateBoard fills it and Unhook empties it.
    std::function<void()> m_Unhook;
};

// Loads and releases a single splash image, taken from the config in its init data.
class PathNodeTicTacToeCard : public PathNodeBoardCard {
public:
    PathNodeTicTacToeCard(const std::shared_ptr<IPathController>& pathController,
                          std::shared_ptr<Scratch::ViewRadAreVaInitData> initData,
                          Data::PathNodeCacheVO cacheVO,
                          std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);
    std::string ToString() const override { return "PathNodeTicTacToeCard"; }

protected:
    std::vector<std::optional<std::string>> Images() const override;
    std::shared_ptr<ViewPathGameController> CreateBoard(std::function<void()>& unhook) override;

private:
    // The same object the base class received, kept in its own type so the config can be read
    // without a cast.
    std::shared_ptr<Scratch::ViewRadAreVaInitData> m_BoardInitData;
};

// The one node of the three that wipes the memory cache on close and releases more images than it
// loads.
class PathNodeDorovedarOred : public PathNodeBoardCard {
public:
    PathNodeDorovedarOred(const std::shared_ptr<IPathController>& pathController,
                          std::shared_ptr<Scratch::DorovedarOredInitData> initData,
                          Data::PathNodeCacheVO cacheVO,
                          std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);
    std::string ToString() const override { return "PathNodeDorovedarOred"; }

protected:
    std::vector<std::optional<std::string>> Images() const override;
    // The logo too, which the board's help shows from the texture manager.
    std::vector<std::optional<std::string>> ReleasedImages() const override;
    bool WipesMemoryCache() const override { return true; }
    std::shared_ptr<ViewPathGameController> CreateBoard(std::function<void()>& unhook) override;

private:
    // Its game data supplies the image paths, and without that data no board is made.
    std::shared_ptr<Scratch::DorovedarOredInitData> m_BoardInitData;
};

// Follows the tic-tac-toe node's pattern with another board and init data type: one splash image,
// released by the default rule.
class PathNodeBingoCard : public PathNodeBoardCard {
public:
    PathNodeBingoCard(const std::shared_ptr<IPathController>& pathController,
                      std::shared_ptr<Scratch::ViewVoravAveviInitData> initData,
                      Data::PathNodeCacheVO cacheVO,
                      std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);
    std::string ToString() const override { return "PathNodeBingoCard"; }

protected:
    std::vector<std::optional<std::string>> Images() const override;
    std::shared_ptr<ViewPathGameController> CreateBoard(std::function<void()>& unhook) override;

private:
    std::shared_ptr<Scratch::ViewVoravAveviInitData> m_BoardInitData;
};

}  // namespace Vexlo::Lotto::Path
