/*
 * Keeps the cache record and tracking it is handed and, once started, does nothing but log its
 * reason and take the error exit.
 */
#include "path/nodes/PathNodeGameWaits.h"

#include "engine/core/Log.h"

namespace Vexlo::Lotto::Path {

PathNodeGameWaits::PathNodeGameWaits(const std::shared_ptr<IPathController>& pathController,
                                     std::string gameNodeName, std::string reason,
                                     std::optional<Data::PathNodeCacheVO> cacheVO,
                                     std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO)
    : PathNodeAbstract(pathController),
      m_GameNodeName(std::move(gameNodeName)),
      m_Reason(std::move(reason)),
      m_PathNodeCacheVO(std::move(cacheVO)),
      m_PathGameTrackingEventVO(std::move(trackingVO)) {}

void PathNodeGameWaits::InternalStart() {
    // The name PathNodeSlotMachine with the reason "the node has no node data" logs as
    // "PathNodeSlotMachine: the node has no node data".
    Engine::Log::Error(m_GameNodeName + ": " + m_Reason);
    DispatchOnErrorExit();
}

}  // namespace Vexlo::Lotto::Path
