/*
 * Builds three game nodes whose start does no more than log their REASON and take the error exit.
 */
#include "path/nodes/PathNodeKenoPathGames.h"

#include "engine/core/Log.h"
#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Lotto::Path {

PathNodeKenoCard::PathNodeKenoCard(std::shared_ptr<ViewPathGameInitData> initData,
                                   Data::PathNodeCacheVO cacheVO,
                                   std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO,
                                   const std::shared_ptr<IPathController>& pathController)
    : PathNodeAbstractGame(pathController, std::move(initData), std::move(cacheVO), std::move(trackingVO)) {}

// The base start is not called, so it never reaches CreateGameViewController or SubmitGame, which
// return null and do nothing in this class.
void PathNodeKenoCard::InternalStart() {
    Engine::Log::Error(REASON);
    DispatchOnErrorExit();
}

// The arguments come in a different order from PathNodeKenoCard, which takes the init data first
// and the controller last.
PathNodeSlotMachine::PathNodeSlotMachine(const std::shared_ptr<IPathController>& pathController,
                                         std::shared_ptr<ViewPathGameInitData> initData,
                                         Data::PathNodeCacheVO cacheVO,
                                         std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstractGame(pathController, std::move(initData), std::move(cacheVO), std::move(trackingVO)) {}

void PathNodeSlotMachine::InternalStart() {
    Engine::Log::Error(REASON);
    DispatchOnErrorExit();
}

// The node data is accepted but not kept, so a null one makes no difference.
PathNodeMiniPath::PathNodeMiniPath(const std::shared_ptr<Data::INodeData>&,
                                   const std::shared_ptr<IPathController>& pathController)
    : PathNodeAbstract(pathController) {}

void PathNodeMiniPath::InternalStart() {
    Engine::Log::Error(REASON);
    DispatchOnErrorExit();
}

}  // namespace Vexlo::Lotto::Path
