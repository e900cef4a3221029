#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "path/engine/IPathNodeProvider.h"
#include "path/engine/PathGameTrackingEventVO.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Lotto::Path {

// What the providers share: the cache record and tracking names they give their game nodes, and
// the provider of a node type whose game this build does not show yet. That provider checks the
// node data's record type as the real one would and makes a node that leaves through the path's
// error exit, saying whether the game waits or the data was of the wrong kind.
class PathNodeProviderGameWaits : public IPathNodeProvider {
public:
    using DataCheck = std::function<bool(const Data::INodeData&)>;

    static Data::PathNodeCacheVO CacheRecord(const std::string& group);
    static std::shared_ptr<Data::PathGameTrackingEventVO> GameTracking();
    static std::shared_ptr<Data::PathGameTrackingEventVO> TodoTracking();

    // group empty: a node without cache record or tracking names. check empty: any node data.
    PathNodeProviderGameWaits(std::string nodeName, std::string dataName, std::string group,
                              bool todoTracking, DataCheck check);

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;

private:
    std::string m_NodeName;
    std::string m_DataName;
    std::string m_Group;
    bool m_TodoTracking;
    DataCheck m_Check;
};

// A provider whose node needs node data of record type T.
template <typename T>
PathNodeProviderGameWaits::DataCheck RequiresData() {
    return [](const Data::INodeData& data) { return dynamic_cast<const T*>(&data) != nullptr; };
}

}  // namespace Vexlo::Lotto::Path
