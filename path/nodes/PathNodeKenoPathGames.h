#pragma once

#include <memory>
#include <string>

#include "path/engine/PathNodeAbstract.h"
#include "path/engine/PathNodeAbstractGame.h"

namespace Vexlo::Lotto::Data {
class INodeData;
}

namespace Vexlo::Lotto::Path {

// The nodes of the keno path's games, which a tile path can name but not play: the keno card, the
// slot machine and the mini path. Each loads as its base does and, at its start, logs why and
// leaves through the path's error exit, before any start tracking or ads, so the path ends instead
// of waiting on a screen that never comes.
class PathNodeKenoCard : public PathNodeAbstractGame {
public:
    static constexpr char REASON[] = "PathNodeKenoCard: a keno card does not play in a tile path";

    PathNodeKenoCard(std::shared_ptr<ViewPathGameInitData> initData, Data::PathNodeCacheVO cacheVO,
                     std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO,
                     const std::shared_ptr<IPathController>& pathController);
    std::string ToString() const override { return "PathNodeKenoCard"; }

protected:
    void InternalStart() override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override { return nullptr; }
    void SubmitGame() override {}
};

class PathNodeSlotMachine : public PathNodeAbstractGame {
public:
    static constexpr char REASON[] = "PathNodeSlotMachine: a slot machine does not play in a tile path";

    PathNodeSlotMachine(const std::shared_ptr<IPathController>& pathController,
                        std::shared_ptr<ViewPathGameInitData> initData, Data::PathNodeCacheVO cacheVO,
                        std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);
    std::string ToString() const override { return "PathNodeSlotMachine"; }

protected:
    void InternalStart() override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override { return nullptr; }
    void SubmitGame() override {}
};

class PathNodeMiniPath : public PathNodeAbstract {
public:
    static constexpr char REASON[] = "PathNodeMiniPath: a mini path does not run in a tile path";

    PathNodeMiniPath(const std::shared_ptr<Data::INodeData>& nodeData,
                     const std::shared_ptr<IPathController>& pathController);
    std::string ToString() const override { return "PathNodeMiniPath"; }

protected:
    void InternalStart() override;
    void InternalClose() override {}
};

}  // namespace Vexlo::Lotto::Path
