#include "path/nodes/PathNodeProviderGameWaits.h"

#include <limits>

#include "assets/caching/CachingConstants.h"
#include "path/data/GameDataVO.h"
#include "path/load/ViewPathGameInitData.h"
#include "path/nodes/PathNodeGameWaits.h"

namespace Vexlo::Lotto::Path {

Data::PathNodeCacheVO PathNodeProviderGameWaits::CacheRecord(const std::string& group) {
    return Data::PathNodeCacheVO(group, std::numeric_limits<int64_t>::max(),
                                 Tarsil::Caching::CachingConstants::EXPIRY_PATH_GAME_ASSETS(), false);
}

std::shared_ptr<Data::PathGameTrackingEventVO> PathNodeProviderGameWaits::GameTracking() {
    return Make<Data::PathGameTrackingEventVO>("Gameplay_CatchAll_Start", "Gameplay_{TRACKING_NAME}_Start",
                                               "Gameplay_{TRACKING_NAME}_Submit_success",
                                               "Gameplay_{TRACKING_NAME}_Submit_fail",
                                               "Gameplay_{TRACKING_NAME}_Sweeps_entered");
}

std::shared_ptr<Data::PathGameTrackingEventVO> PathNodeProviderGameWaits::TodoTracking() {
    return Make<Data::PathGameTrackingEventVO>("TODO", "TODO", "TODO", "TODO", "TODO");
}

PathNodeProviderGameWaits::PathNodeProviderGameWaits(std::string nodeName, std::string dataName,
                                                     std::string group, bool todoTracking, DataCheck check)
    : m_NodeName(std::move(nodeName)),
      m_DataName(std::move(dataName)),
      m_Group(std::move(group)),
      m_TodoTracking(todoTracking),
      m_Check(std::move(check)) {}

std::shared_ptr<IPathNode> PathNodeProviderGameWaits::Create(
    const std::shared_ptr<IPathController>& controller, const std::shared_ptr<Data::PathDataVO>& pathData,
    const std::shared_ptr<Data::INodeData>& nodeData) {
    std::optional<Data::PathNodeCacheVO> cache;
    std::shared_ptr<Data::PathGameTrackingEventVO> tracking;
    if (!m_Group.empty()) {
        cache = CacheRecord(m_Group);
        tracking = m_TodoTracking ? TodoTracking() : GameTracking();
    }
    if (!nodeData || (m_Check && !m_Check(*nodeData)))
        return Make<PathNodeGameWaits>(controller, m_NodeName, "the node data is not a " + m_DataName, cache,
                                       tracking);
    std::shared_ptr<ViewPathGameInitData> initData;
    if (cache && std::dynamic_pointer_cast<AppLobby::GameDataVO>(nodeData))
        initData = std::make_shared<ViewPathGameInitData>(pathData, nodeData, cache->Group, true);
    return Make<PathNodeGameWaits>(controller, m_NodeName, "its game is not part of this build yet", cache,
                                   tracking, initData);
}

}  // namespace Vexlo::Lotto::Path
