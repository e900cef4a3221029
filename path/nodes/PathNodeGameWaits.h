#pragma once

#include <memory>
#include <optional>
#include <string>

#include "path/engine/PathGameTrackingEventVO.h"
#include "path/engine/PathNodeAbstract.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Lotto::Path {

// Stands for a game node whose node data is missing or of the wrong kind: started, it logs why and
// leaves through the error exit, so the path moves on or ends instead of stalling. It keeps what its
// provider chose (cache record, tracking names).
class PathNodeGameWaits : public PathNodeAbstract {
public:
    PathNodeGameWaits(const std::shared_ptr<IPathController>& pathController, std::string gameNodeName,
                      std::string reason, std::optional<Data::PathNodeCacheVO> cacheVO = std::nullopt,
                      std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO = nullptr);

    // The node class it stands for.
    const std::string& GameNodeName() const { return m_GameNodeName; }
    const std::string& Reason() const { return m_Reason; }
    const std::optional<Data::PathNodeCacheVO>& PathNodeCache() const { return m_PathNodeCacheVO; }
    const std::shared_ptr<Data::PathGameTrackingEventVO>& PathGameTrackingEvent() const {
        return m_PathGameTrackingEventVO;
    }

    std::string ToString() const override { return "PathNodeGameWaits(" + m_GameNodeName + ")"; }

protected:
    void InternalStart() override;
    void InternalClose() override {}

private:
    std::string m_GameNodeName;
    std::string m_Reason;
    std::optional<Data::PathNodeCacheVO> m_PathNodeCacheVO;
    std::shared_ptr<Data::PathGameTrackingEventVO> m_PathGameTrackingEventVO;
};

}  // namespace Vexlo::Lotto::Path
