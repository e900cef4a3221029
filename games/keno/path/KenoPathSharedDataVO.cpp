/*
 * Keeps the last load response and copies two fields of its node into plain strings.
 */
#include "games/keno/path/KenoPathSharedDataVO.h"

#include "games/keno/records/LoadKenoPathSRVO.h"
#include "path/data/PathElementDataVO.h"

namespace Vexlo::Keno {

void KenoPathSharedDataVO::SetLoadPathResponse(std::shared_ptr<Lotto::Data::LoadKenoPathSRVO> response) {
    m_LoadKenoPathSRVO = std::move(response);
    // Without a node the response is still replaced, but Type and the banner path keep their
    // earlier values.
    if (!m_LoadKenoPathSRVO || !m_LoadKenoPathSRVO->Node) return;
    const auto& node = *m_LoadKenoPathSRVO->Node;
    Type = node.Type().value_or(std::string());
    ContestBannerImagePath = node.ContestBannerImagePath().value_or(std::string());
}

}  // namespace Vexlo::Keno
